/*
 * Checks a URL from left to right: length and bytes, scheme, then the authority up to the first
 * '/', '?' or '#'. The parts are written only after every check has passed, so a refused URL
 * leaves the caller's struct untouched.
 */
#include "engine/platform/http/HttpUrl.h"

#include <cctype>

namespace eng {

namespace {
// The prefix must be lower case, since only s is folded.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
} // namespace

bool parseHttpUrl(std::string_view url, std::size_t maxLength, HttpUrlParts* parts) {
    if (url.empty() || url.size() > maxLength) return false;
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    std::string_view scheme;
    if (startsWithNoCase(url, "https://"))
        scheme = "https";
    else if (startsWithNoCase(url, "http://"))
        scheme = "http";
    else
        return false;
    // The 3 skips "://".
    std::string_view afterScheme = url.substr(scheme.size() + 3);
    std::size_t end = afterScheme.find_first_of("/?#");
    std::string_view authority = afterScheme.substr(0, end);
    std::string_view hostPort =
        authority.substr(authority.find('@') == std::string_view::npos ? 0 : authority.rfind('@') + 1);
    // A port, if present, is 1..65535 after the last ':' that follows any IPv6 bracket.
    std::size_t bracket = hostPort.rfind(']');
    std::size_t colon = hostPort.rfind(':');
    std::string_view host = hostPort;
    // In "[::1]:8080" the last colon follows the bracket, so 8080 is the port; in "[::1]" it lies
    // inside, so there is none.
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        std::string_view port = hostPort.substr(colon + 1);
        // Five digits at most keep value below 100000, so it cannot overflow; 65536 gets this far
        // and fails the range test.
        if (port.empty() || port.size() > 5) return false;
        long value = 0;
        for (char c : port) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) return false;
        host = hostPort.substr(0, colon);
    }
    if (host.empty()) return false;
    if (parts) {
        parts->scheme = std::string(scheme);
        parts->authority = std::string(authority);
        parts->rest = end == std::string_view::npos ? std::string() : std::string(afterScheme.substr(end));
    }
    return true;
}

} // namespace eng
