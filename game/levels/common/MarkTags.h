#pragma once
// The tags a level gives a node to mark how far a step has worked on it: a rubbed spot, a cut tip, a
// killed louse, a waxed patch is done; a target a new round opens again is reopened.
namespace mark_tag {

inline constexpr int kDone = 10;
inline constexpr int kReopened = 9;

} // namespace mark_tag
