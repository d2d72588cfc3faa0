/*
 * Decides whether a link may be opened, by length, characters, scheme and host in turn.
 */
#include "game/shell/java/LinkCheck.h"

#include <cctype>

namespace {
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // The prefix must be lower case, as only text is folded; the cast keeps bytes above 0x7f from
    // reaching tolower as negative values.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
} // namespace

bool isOpenableLink(std::string_view link) {
    if (link.empty() || link.size() > kMaxLinkLength) return false;
    for (char c : link) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    std::string_view rest;
    if (startsWithNoCase(link, "https://"))
        rest = link.substr(8);
    else if (startsWithNoCase(link, "http://"))
        rest = link.substr(7);
    else
        return false;
    // A host must follow the scheme.
    std::size_t hostEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, hostEnd);
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    return !authority.empty() && authority[0] != ':';
}
