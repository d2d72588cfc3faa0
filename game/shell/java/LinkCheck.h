#pragma once
// Links that reach the Java side's "open this" come partly from downloaded documents: only absolute
// http(s) links of a sane length with a host and no spaces or control characters are passed on.
#include <string_view>

inline constexpr std::size_t kMaxLinkLength = 2048;

bool isOpenableLink(std::string_view link);
