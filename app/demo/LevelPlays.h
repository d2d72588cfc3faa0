#pragma once
// The demo's plays, one a screen: each reads every place from the screen's own nodes (through the play
// tests' robots), plays the screen to its end as a player would, shoots it at entry and at its end, and
// leaves through the screen's own way on.
#include "app/demo/DemoRun.h"

namespace veil_demo {

// The launch, the title with its exit dialog opened and closed, play.
void playTitle(DemoRun& run);
// The level map (its first-visit hint on the first visit), then the card of the level.
void enterFromLevelMap(DemoRun& run, int level, const char* screenClass);
// The nine levels; each ends on its Next (the dress-up on its camera).
void playFaceSpa(DemoRun& run);
void playHairSpa(DemoRun& run);
void playLimbSpa(DemoRun& run, const char* name, bool wipeTowel, int firstStrip, int oilTarget,
                 const char* nextScreen);
void playHennaPaste(DemoRun& run);
void playHennaDesign(DemoRun& run);
void playHennaApplication(DemoRun& run);
void playMakeup(DemoRun& run);
void playDressup(DemoRun& run);
// The last screen with the bride's picture, and its home button to the level map.
void playLastScreen(DemoRun& run);
void playDecor(DemoRun& run, const char* name, const char* nextScreen);

// Taps the control panel's Next (or another panel button) once it shows, and waits for the next screen.
void leaveThrough(DemoRun& run, const eng::Node* button, const char* nextScreen, double maxSeconds = 8);

} // namespace veil_demo
