#pragma once
// The tags a screen or the control panel gives the pop-up it opens, so that anyone can ask whether one
// is open.

// The more-games list.
inline constexpr int kMoreGamesListTag = 1001;
// A dialog: the exit dialog, the social dialog, or the title's own more-games list.
inline constexpr int kDialogTag = 1005;
