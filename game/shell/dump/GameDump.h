#pragma once
// What the `veil` program's dump command writes about the game: every global, every settings key, the
// running layer's class, the control panel's buttons, and the logs of audio, Java calls, links opened
// and message boxes since the start.
void registerGameDump();
