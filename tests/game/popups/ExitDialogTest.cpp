// The exit dialog on a bare opener: what each variant builds, what each button does when tapped alone,
// that the backdrop and the picture's blank area do nothing, and that a closing dialog is deaf.
#include "engine/core/TransitionFade.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/popups/RingAlertExtra.h"
#include "game/screens/LevelSelect.h"
#include "game/shell/state/BuildSettings.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/FrontWorld.h"

#include <gtest/gtest.h>

using veil_test::FrontWorld;
using namespace veil_test;

namespace {

// A scene whose one layer opens the exit dialog as the openers do: the selector, then tag 1005, z 101.
RingAlertExtra* openExitDialog(FrontWorld& world, int scene) {
    auto* root = eng::Scene::create();
    auto* opener = eng::Layer::create();
    root->addChild(opener);
    world.start(root);
    // Both globals are set before create(), so the dialog finds them whenever it reads them while
    // being built. The tap tests rely on 51 staying in AlertIndexEx while the dialog is open and
    // on 0 replacing it once a closing button is tapped.
    indexScene = scene;
    AlertIndexEx = 51;
    auto* dialog = RingAlertExtra::create();
    opener->addChild(dialog, 101, 1005);
    world.frames(1);
    // The pointer is not retained here: the opener keeps the dialog alive, so a test that lets it
    // close must hold its own reference first.
    return dialog;
}

const DialogPicture& pictureFor(int scene) {
    // Any value but 0 means the level picture, so scene 7 gets the same one as scene 1.
    return scene == 0 ? kTitleExitPicture : kLevelExitPicture;
}

// The dialog once its pop is over, held so that it can be looked at after it has gone.
eng::RefPtr<RingAlertExtra> settledExitDialog(FrontWorld& world, int scene) {
    eng::RefPtr<RingAlertExtra> dialog(openExitDialog(world, scene));
    // until() takes a point on the world's clock, not a duration. The pop lasts 0.2 + 0.2 = 0.4 s,
    // so 0.5 s leaves a few frames to spare.
    world.until(0.5f);
    return dialog;
}

// Matches the operation name and ignores its arguments, which suits calls such as stopAllEffects
// that name no sound file.
int count(const FrontWorld& world, const std::string& op) {
    int n = 0;
    for (const auto& call : world.audio().calls())
        n += call.op == op;
    return n;
}

std::string pictureOf(const eng::Node* node) {
    // The cast is unchecked, so the node passed in must really be a sprite.
    return static_cast<const eng::Sprite*>(node)->getTextureFileName();
}

} // namespace

TEST(ExitDialog, EachVariantBuildsItsPictureAndButtonsAndPopsOnce) {
    struct Button {
        std::string file;
        eng::Vec2 at;
    };
    struct Variant {
        // Hides the global of the same name inside the struct; openExitDialog copies it into the
        // global.
        int indexScene;
        DialogPicture picture;
        std::vector<Button> buttons; // first, second, rate
    };
    const std::vector<Variant> variants = {
        {0, kTitleExitPicture, {{"BT_no.png", kNo}, {"BT_yes.png", kYes}}},
        {1,
         kLevelExitPicture,
         {{"BT_close.png", kLevelClose}, {"BT_Exit_No_now.png", kNotNow}, {"BT_Exit_Rateus.png", kRate}}},
        {7,
         kLevelExitPicture,
         {{"BT_close.png", kLevelClose}, {"BT_Exit_No_now.png", kNotNow}, {"BT_Exit_Rateus.png", kRate}}},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.indexScene);
        FrontWorld world(1080, 1920, veil_test::offline());
        // The capture has to exist before the dialog is opened, or the two init lines would be
        // missed.
        eng::LogCapture log;
        RingAlertExtra* dialog = openExitDialog(world, v.indexScene);
        EXPECT_TRUE(log.contains("ex-init1"));
        EXPECT_TRUE(log.contains("ex-init2"));
        EXPECT_EQ(dialog->getTag(), 1005);
        EXPECT_EQ(dialog->getLocalZOrder(), 101);

        eng::Sprite* backdrop = dialog->backdrop();
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(backdrop->getTextureFileName(), "black_screen.png");
        EXPECT_EQ(backdrop->getOpacity(), 180);
        // The design is 768 x 1024, so at 1080 x 1920 the factors are 1.40625 and 1.875. The
        // backdrop takes both and is stretched to cover the screen, while the picture below takes
        // the smaller one and keeps its proportions.
        EXPECT_FLOAT_EQ(backdrop->getScaleX(), scaleX);
        EXPECT_FLOAT_EQ(backdrop->getScaleY(), scaleY);

        eng::Sprite* picture = dialog->dialogPicture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getTextureFileName(), v.picture.file);
        // The middle of the design, which lands on (540, 960) here.
        EXPECT_EQ(picture->getPosition(), eng::Vec2(384 * scaleX, 512 * scaleY));
        EXPECT_EQ(picture->getContentSize(), eng::Size(v.picture.width, v.picture.height));

        const std::vector<eng::Sprite*> built = {dialog->firstButton(), dialog->secondButton(),
                                                 dialog->rateButton()};
        for (std::size_t i = 0; i < built.size(); ++i) {
            // The title variant lists two buttons, so at i = 2 the rate button must be null rather
            // than merely hidden.
            if (i >= v.buttons.size()) {
                EXPECT_EQ(built[i], nullptr);
                continue;
            }
            ASSERT_NE(built[i], nullptr);
            EXPECT_EQ(built[i]->getParent(), picture);
            EXPECT_EQ(pictureOf(built[i]), v.buttons[i].file);
            EXPECT_EQ(built[i]->getPosition(), v.buttons[i].at);
        }

        // The pop: 0.2 s up to 1.1 times the smaller factor, 0.2 s back.
        world.until(0.2f + 1.0f / 60);
        // This looks about one frame after the peak. On the way back the scale loses roughly 0.1 *
        // 1.406 / 12 = 0.012 a frame, which the tolerance of 0.02 absorbs.
        EXPECT_NEAR(picture->getScale(), 1.1f * minscale, 0.02f);
        world.until(0.45f);
        EXPECT_FLOAT_EQ(picture->getScale(), minscale);
    }
}

TEST(ExitDialog, EveryButtonActsAloneAndBackdropOrBlankPictureDoNothing) {
    enum class Effect { Nothing, Closes, EndsTheGame, LeavesForTheMap, OpensTheStore };
    struct Case {
        const char* name;
        int indexScene;
        eng::Vec2 at; // screen point, worked out at tap time
        // True when the point is given in the picture's terms and must go through onDialog; false
        // when it is already a screen point.
        bool onPicture;
        Effect effect;
    };
    const std::vector<Case> cases = {
        {"title no", 0, kNo, true, Effect::Closes},
        {"title yes", 0, kYes, true, Effect::EndsTheGame},
        {"title blank", 0, kBlankOfPicture, true, Effect::Nothing},
        {"title backdrop", 0, {40, 40}, false, Effect::Nothing},
        {"level close", 1, kLevelClose, true, Effect::Closes},
        {"level not now", 1, kNotNow, true, Effect::LeavesForTheMap},
        {"level rate", 1, kRate, true, Effect::OpensTheStore},
        {"level blank", 1, kBlankOfPicture, true, Effect::Nothing},
        {"level backdrop", 1, {40, 40}, false, Effect::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontWorld world(1080, 1920, veil_test::offline());
        const eng::RefPtr<RingAlertExtra> dialog = settledExitDialog(world, c.indexScene);
        const eng::Vec2 at = c.onPicture ? onDialog(pictureFor(c.indexScene), c.at) : c.at;
        // Drops what opening the dialog recorded, so the audio calls counted below belong to the
        // tap.
        world.audio().clearCalls();
        const float tappedAt = world.now();
        world.tap(at);

        // Opening the store leaves the dialog up; the other three effects count as closing it.
        const bool closing = c.effect != Effect::Nothing && c.effect != Effect::OpensTheStore;
        EXPECT_EQ(world.count("button.mp3"), c.effect == Effect::Nothing ? 0 : 1);
        // The index is cleared by the tap itself, not by the removal 0.25 s later.
        EXPECT_EQ(AlertIndexEx, closing ? 0 : 51);
        EXPECT_EQ(count(world, "stopAllEffects"),
                  c.effect == Effect::EndsTheGame || c.effect == Effect::LeavesForTheMap ? 1 : 0);
        EXPECT_EQ(eng::Director::getInstance()->isEnding(), c.effect == Effect::EndsTheGame);
        EXPECT_EQ(world.calls("showMoreApps"), c.effect == Effect::OpensTheStore ? 1 : 0);
        if (c.effect == Effect::OpensTheStore) {
            // Looks at the last recorded call, so nothing may call the activity after the store
            // request.
            EXPECT_EQ(world.activity().calls().back().args, std::vector<std::string>{kAppStoreLink});
        }
        if (c.effect == Effect::EndsTheGame) continue; // the engine stops here

        // During a fade the transition is itself the running scene; with no fade the cast gives
        // null.
        auto* fade = dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene());
        EXPECT_EQ(fade != nullptr, c.effect == Effect::LeavesForTheMap);
        if (c.effect == Effect::LeavesForTheMap) {
            EXPECT_FLOAT_EQ(fade->getDuration(), 1.5f);
            EXPECT_EQ(dialog->getPosition(), eng::Vec2(50000, 50000)) << "out of sight at once";
        }
        // Frame by frame: the close comes 0.25 s after the tap, and reports itself on the way out.
        while (dialog->getParent() && world.now() < tappedAt + 0.5f)
            world.frames(1);
        // The loop above stops at 0.5 s, so cases that keep the dialog end too, with its parent
        // still set. The held reference keeps the pointer valid after removal.
        EXPECT_EQ(dialog->getParent() == nullptr, closing);
        if (closing) {
            EXPECT_NEAR(world.now(), tappedAt + 0.25f, 1.0f / 60 + 1e-3f);
        }
        if (c.effect == Effect::Closes) {
            // The bare opener does not consume the report, so the value stays readable; in the map
            // case below it is back at 0.
            EXPECT_EQ(RingIndex, 20);
        }
        if (c.effect == Effect::LeavesForTheMap) {
            // The fading-in level map takes the report as its own: its touch comes on, hint or not.
            world.frames(1);
            auto* map = world.top<LevelSelect>();
            ASSERT_NE(map, nullptr);
            EXPECT_EQ(RingIndex, 0);
            EXPECT_TRUE(map->isTouchEnabled());
        }
        if (c.effect == Effect::LeavesForTheMap) {
            EXPECT_TRUE(eng::Director::getInstance()->isInTransition()) << "removed while the fade runs";
            // Some 0.27 s have passed since the tap, so 1.3 s more makes about 1.57 s, just beyond
            // the 1.5 s fade.
            world.advance(1.3f);
            EXPECT_EQ(world.topClass(), "LevelSelect");
        }
    }
}

TEST(ExitDialog, ASecondTapWhileClosingDoesNothing) {
    struct Case {
        int indexScene;
        eng::Vec2 first, second;
    };
    // Closed by no or close, then the other buttons within the 0.25 s.
    const std::vector<Case> cases = {{0, kNo, kYes}, {1, kLevelClose, kRate}, {1, kLevelClose, kNotNow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.indexScene);
        FrontWorld world(768, 1024, veil_test::offline());
        const eng::RefPtr<RingAlertExtra> dialog = settledExitDialog(world, c.indexScene);
        const DialogPicture& picture = pictureFor(c.indexScene);
        world.tap(onDialog(picture, c.first));
        world.tap(onDialog(picture, c.second));
        // The first button is tapped again as well, since a repeat on the same spot must be
        // ignored like a tap on another button.
        world.tap(onDialog(picture, c.first));
        EXPECT_EQ(world.count("button.mp3"), 1);
        EXPECT_FALSE(eng::Director::getInstance()->isEnding());
        EXPECT_FALSE(eng::Director::getInstance()->isInTransition());
        EXPECT_EQ(world.calls("showMoreApps"), 0);
        // Longer than the 0.25 s close, to show that the extra taps neither cancel nor prolong it.
        world.advance(0.3f);
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

TEST(ExitDialog, YesWithAnInterstitialTellsTheActivityAndWaitsInert) {
    DesktopActivity::Options activity = veil_test::offline();
    activity.missing = {"loadAdmob"}; // an activity that never answers: the dialog just waits
    FrontWorld world(768, 1024, activity);
    const eng::RefPtr<RingAlertExtra> dialog = settledExitDialog(world, 0);
    // Set once the dialog has settled; the tap on yes must use the flag up, and it decides that
    // the activity is told instead of the game ending.
    isAvail = true;
    world.tap(onDialog(kTitleExitPicture, kYes));
    EXPECT_FALSE(isAvail);
    EXPECT_EQ(world.calls("setValueForCheckScreen"), 1);
    EXPECT_EQ(world.activity().calls().back().args, std::vector<std::string>{"closeApp"});
    EXPECT_FALSE(eng::Director::getInstance()->isEnding());
    // Nothing is live any more, and nothing reports a close.
    world.tap(onDialog(kTitleExitPicture, kNo));
    world.tap(onDialog(kTitleExitPicture, kYes));
    // Twice the normal closing time, so a close wrongly under way would have finished and shown in
    // the checks below.
    world.advance(0.5f);
    EXPECT_EQ(world.count("button.mp3"), 1);
    EXPECT_EQ(world.calls("setValueForCheckScreen"), 1);
    EXPECT_NE(dialog->getParent(), nullptr);
    EXPECT_EQ(RingIndex, 0);
    // The listener stays enabled, so the deafness has to come from the dialog's own state and not
    // from switching touches off.
    EXPECT_TRUE(dialog->touchListener()->isEnabled());
}
