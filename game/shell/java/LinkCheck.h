#pragma once
// Links that reach the Java side's "open this" come partly from downloaded documents: only absolute
// http(s) links of a sane length are passed on, by the engine's one check of such links (a host, a
// valid port if any, no spaces or control characters).
#include "engine/platform/http/HttpUrl.h"

#include <cstddef>
#include <string_view>

inline constexpr std::size_t kMaxLinkLength = 2048;

inline bool isOpenableLink(std::string_view link) {
    return eng::parseHttpUrl(link, kMaxLinkLength);
}
