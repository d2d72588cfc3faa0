#pragma once
// Whole-file writes that a reader never sees half done: the bytes go to a temporary name beside the
// target, are flushed to disk, and the temporary is renamed over the target.
#include <string>
#include <string_view>

namespace eng {

// Returns what went wrong, empty on success. On failure the target is left as it was.
std::string writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace eng
