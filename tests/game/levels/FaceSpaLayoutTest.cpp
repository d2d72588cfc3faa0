// The face spa's tray layout with the real asset sizes: no tool that can be pickable while the Next
// panel shows has a box over the panel or over the towel's resting place, so one touch can never both
// pick a tool and change the phase or take the towel.
#include "game/levels/spa/FaceSpaTables.h"

#include "tests/support/TrayLayoutTest.h"

namespace {

using namespace face_spa;

class FaceSpaLayout : public veil_test::TrayLayoutTest {};

TEST_P(FaceSpaLayout, ToolBoxesStayClearOfTheNextPanelAndTheTowel) {
    expectToolsClearOfPanelAndTowel(kAnchorK, {715, 200}, {670, 635}, kTools,
                                    [](const TrayItem& tool) { return tool.scale; });
}

INSTANTIATE_TEST_SUITE_P(Screens, FaceSpaLayout,
                         testing::Values(veil_test::LayoutScreen{768, 1024},
                                         veil_test::LayoutScreen{1080, 1920}));

} // namespace
