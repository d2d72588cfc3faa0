// The social dialog, opened on the title screen as its info item opens it: the 1.3 s entry, the links
// that hold all of the app's input off for 0.5 s, the 1.9 s close, and a dialog taken away while it
// holds the input off.
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/scene/Sprite.h"
#include "game/popups/RingAlertExtra.h"
#include "game/screens/LevelSelect.h"
#include "game/screens/MainScreen.h"
#include "tests/support/DialogLayout.h"
#include "tests/support/FrontWorld.h"

#include <gtest/gtest.h>

using veil_test::FrontWorld;
using namespace veil_test;

namespace {

// Compared as a whole string with the last address opened. The privacy link is the one button in
// the link test's table that expects a page.
const char* const kPrivacyPage = "https://www.quillfern.example/privacy-policy";

class SocialDialog : public testing::Test {
protected:
    // The order matters: the title screen must be running and past its own choreography before
    // onSocial adds the dialog, which is then found by its tag, 1005. A failed ASSERT here ends
    // the test before its body, so the bodies use screen and dialog without a null check.
    void SetUp() override {
        world.start(MainScreen::scene());
        screen = world.top<MainScreen>();
        ASSERT_NE(screen, nullptr);
        world.until(3.5f); // the title's own choreography is over
        screen->onSocial(nullptr);
        dialog = dynamic_cast<RingAlertExtra*>(screen->getChildByTag(1005));
        ASSERT_NE(dialog, nullptr);
        // Holds a reference of its own, since the tests still ask the dialog for its parent and
        // running state after it has left the screen.
        keep = dialog;
        // Taken before any frame runs, so the entry's times count from here.
        openedAt = world.now();
        // Hears every key the dispatcher delivers.
        auto* keys = eng::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](eng::KeyCode, eng::Event*) { ++keysHeard; };
        // A fixed priority ties the listener to no node, so it still counts keys after the last
        // test has replaced the title screen.
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
    }
    bool dispatchOn() const { return eng::Director::getInstance()->getEventDispatcher()->isEnabled(); }
    // The point is in the picture's own coordinates, the same constants the buttons' positions are
    // checked against.
    void tapAt(eng::Vec2 local) { world.tap(onDialog(kSocialPicture, local)); }
    // The entry ends at 1.3 s and may run one frame over (about 1.317 s), so 1.35 s is just past
    // it.
    void waitUntilLive() { world.until(openedAt + 1.35f); }

    // Declared first and so destroyed last: keep lets go of the dialog while the world still
    // exists.
    FrontWorld world{768, 1024, veil_test::offline()};
    MainScreen* screen = nullptr;
    RingAlertExtra* dialog = nullptr;
    eng::RefPtr<RingAlertExtra> keep;
    float openedAt = 0;
    int keysHeard = 0;
};

} // namespace

TEST_F(SocialDialog, OpensWithItsSoundAndButtonsAndGrowsInOver1_3Seconds) {
    EXPECT_EQ(dialog->getLocalZOrder(), 105);
    EXPECT_EQ(AlertIndexEx, 3);
    EXPECT_EQ(world.count("popup_open.mp3"), 1);
    EXPECT_FALSE(screen->isTouchEnabled());
    ASSERT_NE(dialog->backdrop(), nullptr);
    EXPECT_EQ(dialog->backdrop()->getOpacity(), 180);

    eng::Sprite* picture = dialog->dialogPicture();
    EXPECT_EQ(picture->getTextureFileName(), kSocialPicture.file);
    struct Button {
        eng::Sprite* sprite;
        const char* file;
        eng::Vec2 at;
    };
    const std::vector<Button> buttons = {{dialog->socialButton(0), "BT_facebook.png", kFacebook},
                                         {dialog->socialButton(1), "BT_twitter.png", kTwitter},
                                         {dialog->socialButton(2), "BT_youtube.png", kYoutube},
                                         {dialog->socialButton(3), "privacy.png", kPrivacy},
                                         {dialog->firstButton(), "BT_close.png", kSocialClose}};
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.file);
        EXPECT_EQ(b.sprite->getParent(), picture);
        EXPECT_EQ(b.sprite->getTextureFileName(), b.file);
        EXPECT_EQ(b.sprite->getPosition(), b.at);
    }
    // The privacy button's highlight blinks at its centre.
    ASSERT_EQ(dialog->socialButton(3)->getChildrenCount(), 1u);
    // front() relies on the child count asserted just above.
    auto* blink = static_cast<eng::Sprite*>(dialog->socialButton(3)->getChildren().front());
    EXPECT_EQ(blink->getTextureFileName(), "privacy1.png");
    EXPECT_EQ(blink->getPosition(), eng::Vec2(100, 20));
    // Gathered over all the frames of the entry, so the test needs the highlight in both states
    // without fixing the blink's period.
    bool shown = false, hidden = false;

    // Scale 0, a 0.2 s wait, then three steps to the smaller factor; actions take their first step on
    // the frame after they start.
    const float m = minscale;
    struct Step {
        float t, sx, sy;
    };
    // Each time falls at the end of a step, except 0.15 s, which is inside the wait. The axes
    // differ by 0.05 * m in the middle steps, so a tolerance of 0.02 tells them apart for any m
    // above 0.4.
    const std::vector<Step> steps = {{0.15f, 0, 0}, {0.7f, m, 0.95f * m}, {1.0f, 0.95f * m, m}, {1.3f, m, m}};
    for (const Step& s : steps) {
        // Runs frame by frame so that the blink is sampled on each one. The target for 0.15 s is
        // 0.1667 s after opening; the 1e-4 keeps float rounding from adding a frame.
        while (world.now() + 1e-4f < openedAt + s.t + 1.0f / 60) {
            world.frames(1);
            (blink->isVisible() ? shown : hidden) = true;
        }
        SCOPED_TRACE(s.t);
        EXPECT_NEAR(picture->getScaleX(), s.sx, 0.02f);
        EXPECT_NEAR(picture->getScaleY(), s.sy, 0.02f);
    }
    EXPECT_TRUE(shown && hidden);
    world.frames(1);
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0u);
}

TEST_F(SocialDialog, TapsDuringTheEntryAndTheCloseDoNothingAndTheCloseTakes1_9Seconds) {
    world.audio().clearCalls();
    // One time in each scaling step, which end at 0.7, 1.0 and 1.3 s.
    for (const float t : {0.3f, 0.8f, 1.2f}) {
        world.until(openedAt + t);
        tapAt(kFacebook);
        tapAt(kPrivacy);
        tapAt(kSocialClose);
    }
    EXPECT_EQ(world.count("button.mp3"), 0);
    EXPECT_TRUE(dispatchOn());

    waitUntilLive();
    const float closedAt = world.now();
    tapAt(kSocialClose);
    EXPECT_EQ(world.count("button.mp3"), 1);
    EXPECT_FALSE(dialog->touchListener()->isEnabled()) << "the dialog's own listener only";
    EXPECT_TRUE(dispatchOn());
    world.until(closedAt + 0.2f);
    EXPECT_NEAR(dialog->firstButton()->getScale(), 0.92f, 0.01f);
    world.until(closedAt + 0.6f);
    // The close is still under way, so the sound count must stay at 1 for both taps.
    tapAt(kFacebook);
    tapAt(kSocialClose);
    EXPECT_EQ(world.count("button.mp3"), 1);
    EXPECT_TRUE(world.urls().opened().empty());

    // The 2.5 s limit turns a dialog that never leaves into a failed check instead of an endless
    // loop.
    while (dialog->getParent() && world.now() < closedAt + 2.5f)
        world.frames(1);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_NEAR(world.now(), closedAt + 1.9f, 2.0f / 60);
    EXPECT_EQ(AlertIndexEx, 0);
    // RingIndex is 20 on the frame the dialog leaves and 0 one frame later, so exactly one frame
    // may run between the two checks.
    EXPECT_EQ(RingIndex, 20);
    world.frames(1);
    EXPECT_EQ(RingIndex, 0);
    EXPECT_TRUE(screen->isTouchEnabled()) << "the title screen has its touch back";
}

TEST_F(SocialDialog, ALinkHoldsAllInputHalfASecondThenOpensItsPage) {
    struct Case {
        const char* name;
        eng::Vec2 at;
        const char* page; // nullptr: the empty link, which opens nothing
    };
    const std::vector<Case> cases = {{"facebook", kFacebook, nullptr},
                                     {"twitter", kTwitter, nullptr},
                                     {"youtube", kYoutube, nullptr},
                                     {"privacy", kPrivacy, kPrivacyPage}};
    waitUntilLive();
    // All four links are tapped on the same dialog, so each pass also relies on the one before
    // having given the input back. Pages and keys add up over the passes, hence the fresh
    // baselines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.audio().clearCalls();
        const std::size_t opened = world.urls().opened().size();
        const int keysBefore = keysHeard;
        const float tappedAt = world.now();
        tapAt(c.at);
        EXPECT_EQ(world.count("button.mp3"), 1);
        EXPECT_FALSE(dispatchOn());
        // Halfway through the hold; the next check, at 0.55 s, comes just after its end.
        world.until(tappedAt + 0.25f);
        world.backKey(); // not delivered
        EXPECT_EQ(keysHeard, keysBefore);
        EXPECT_EQ(world.urls().opened().size(), opened);
        world.until(tappedAt + 0.55f);
        EXPECT_TRUE(dispatchOn());
        world.backKey();
        // Exactly one more: the key pressed during the hold was dropped, not queued for later.
        EXPECT_EQ(keysHeard, keysBefore + 1);
        EXPECT_EQ(world.urls().opened().size(), opened + (c.page ? 1 : 0));
        if (c.page) {
            EXPECT_EQ(world.urls().opened().back(), c.page);
        }
        // The dialog stays, and stays live.
        EXPECT_EQ(dialog->getParent(), screen);
        EXPECT_EQ(AlertIndexEx, 3);
        EXPECT_TRUE(dialog->touchListener()->isEnabled());
    }
}

TEST_F(SocialDialog, ATitleScreenReplacedWhileALinkHoldsTheInputLeavesTheInputOn) {
    waitUntilLive();
    tapAt(kFacebook);
    EXPECT_FALSE(dispatchOn());
    // Well inside the 0.5 s hold, so the dialog goes before its own timing could give the input
    // back.
    world.until(world.now() + 0.1f);
    world.start(LevelSelect::scene());
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_TRUE(dispatchOn());
    // Goes past the moment the hold would have ended, to show that nothing left over switches the
    // input off again.
    world.advance(1.0f);
    EXPECT_TRUE(dispatchOn());
    const int keysBefore = keysHeard;
    // Checks real delivery as well as the dispatcher's flag.
    world.backKey();
    EXPECT_EQ(keysHeard, keysBefore + 1);
}
