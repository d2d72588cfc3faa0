#pragma once
// The one check of "an absolute http or https URL" shared by the HTTP client, the URL opener and the
// web-service base setting.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

struct HttpUrlParts {
    std::string scheme;    // "http" or "https", lower case
    std::string authority; // host, optionally ":port"
    std::string rest;      // path, query and fragment, possibly empty
};

// True for "http://host..." or "https://host..." (scheme in any letter case) of at most maxLength
// bytes, with a non-empty host, a valid port if any, and no spaces or control bytes anywhere.
bool parseHttpUrl(std::string_view url, std::size_t maxLength, HttpUrlParts* parts = nullptr);

} // namespace eng
