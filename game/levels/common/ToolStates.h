#pragma once
// A care level's tray tool shows by its opacity where it stands: pickable, waiting or used, or shown but
// not yet usable. The levels' own namespaces take these names in.
namespace tool_state {

inline constexpr int kPickable = 255;
inline constexpr int kUsed = 254;
inline constexpr int kNotYet = 150;

} // namespace tool_state
