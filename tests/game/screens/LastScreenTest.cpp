// The last screen: the picture file in its frame, read fresh on every visit; share that writes the file
// and shares only what was written; the buttons' pulse guards; the second network's interstitial.
#include "game/screens/LastScreen.h"
#include "engine/core/TransitionFade.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodecs.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/shell/state/BuildSettings.h"
#include "tests/support/BlockingFiles.h"
#include "tests/support/FrontWorld.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using veil_test::FrontWorld;
using veil_test::HeadlessScreen;
using veil_test::offline;

namespace {

// A one-colour JPEG as the dress-up level would leave it.
void writeJpeg(const std::filesystem::path& file, int width, int height, std::uint8_t r, std::uint8_t g,
               std::uint8_t b) {
    // Four bytes for each pixel, so a 300 x 400 picture takes 480,000 bytes.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    }
    std::vector<std::uint8_t> jpeg;
    std::string error;
    // A failed ASSERT returns from this helper only, not from the test that called it; the missing
    // picture then shows up in the checks that follow.
    ASSERT_TRUE(eng::codec::encodeJPEG(width, height, rgba.data(), 90, jpeg, error)) << error;
    // The stream is a temporary and closes at the end of the statement, so the file is complete on
    // disk before a screen is started to read it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
}

// The screen both reads this file when it opens and overwrites it when sharing, so a test has to
// put its picture there before the start.
std::filesystem::path pictureFile(const FrontWorld& world) {
    return world.dir() / "data" / "RenderedImage.jpg";
}

} // namespace

// Three visits in one run share the same path: a first picture, another one, and none. The middle
// visit is the one that would catch a texture cached by file name.
TEST(LastScreen, ThePictureFileSpinsInInsideTheFrameAndIsReadFreshOnEveryVisit) {
    FrontWorld world(1080, 1920, offline());
    writeJpeg(pictureFile(world), 300, 400, 0, 0, 255);
    // Set to another value first, so that the 1 below can only come from the screen's start.
    indexScene = 0;
    world.start(LastScreen::scene());
    LastScreen* screen = world.top<LastScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(indexScene, 1);
    EXPECT_EQ(world.calls("hideAd"), 1);
    ASSERT_NE(screen->pictureTexture(), nullptr);
    EXPECT_EQ(screen->pictureTexture()->getPixelsWide(), 300);
    EXPECT_EQ(screen->picture()->getTexture(), screen->pictureTexture());
    EXPECT_EQ(screen->picture()->getParent(), screen->frame());
    EXPECT_EQ(screen->picture()->getLocalZOrder(), -1);
    // Stretched over the frame picture's rectangle.
    EXPECT_EQ(screen->picture()->getContentSize(), screen->frame()->getContentSize());
    EXPECT_EQ(screen->frame()->getScale(), 0);

    // By now the frame has grown from 0 to its full size. The factors are the device ratios 1080 /
    // 768 = 1.40625 and 1920 / 1024 = 1.875, so the frame ends at about 1.336 by 1.781.
    world.until(0.75f);
    EXPECT_EQ(world.calls("loadChartboost"), 0);
    EXPECT_NEAR(screen->frame()->getScaleX(), 0.95f * 1.40625f, 1e-4f);
    EXPECT_NEAR(screen->frame()->getScaleY(), 0.95f * 1.875f, 1e-4f);
    EXPECT_EQ(screen->title()->getOpacity(), 0);
    // The checks at 0.75 s and 0.85 s enclose the moment of the load: none before, exactly one
    // after.
    world.until(0.85f);
    EXPECT_EQ(world.calls("loadChartboost"), 1);
    world.until(1.1f);
    EXPECT_EQ(screen->title()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(screen->title()->getRotation(), -40);

    // Another pass through the dress-up level writes a new picture: the next visit shows it.
    writeJpeg(pictureFile(world), 120, 90, 255, 0, 0);
    world.start(LastScreen::scene());
    screen = world.top<LastScreen>();
    ASSERT_NE(screen->pictureTexture(), nullptr);
    // The width tells the pictures apart: 300 here would mean that the first one was still being
    // shown.
    EXPECT_EQ(screen->pictureTexture()->getPixelsWide(), 120);

    // Without a picture the frame spins in empty.
    std::filesystem::remove(pictureFile(world));
    world.start(LastScreen::scene());
    screen = world.top<LastScreen>();
    EXPECT_EQ(screen->pictureTexture(), nullptr);
    EXPECT_FALSE(screen->picture()->isVisible());
    // The spin must not depend on the picture having been loaded, so the empty frame is expected
    // at the same final scale.
    world.advance(0.6f);
    EXPECT_NEAR(screen->frame()->getScaleX(), 0.95f * 1.40625f, 1e-4f);
}

// A FIFO or a link to /dev/zero in the picture's place would hold the game in its read: it is refused as
// a missing picture and the frame spins in empty.
TEST(LastScreen, APictureFileThatWouldHoldTheGameReadsAsNone) {
    for (const auto kind : {veil_test::Unreadable::Fifo, veil_test::Unreadable::LinkToDevZero}) {
        SCOPED_TRACE(kind == veil_test::Unreadable::Fifo ? "a FIFO" : "a link to /dev/zero");
        FrontWorld world(768, 1024, offline());
        ASSERT_TRUE(veil_test::placeUnreadable(pictureFile(world), kind));
        // Has to be in place before the start, because the screen reads the file while it opens
        // and a waiting read would otherwise block the test itself. Its flag then tells whether it
        // had to step in.
        veil_test::FifoRescue rescue(pictureFile(world));
        world.start(LastScreen::scene());
        EXPECT_FALSE(rescue.rescued()) << "the game waited in open()";
        LastScreen* screen = world.top<LastScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->pictureTexture(), nullptr);
        EXPECT_FALSE(screen->picture()->isVisible());
    }
}

TEST(LastScreen, ShareWritesTheScreenIntoThePictureAndSharesIt) {
    FrontWorld world(768, 1024, offline());
    // Sharing renders the screen and reads the pixels back, so this test needs a GL screen; the
    // failed save below is brought about by leaving it out.
    HeadlessScreen gl(768, 1024);
    ASSERT_TRUE(gl.ready());
    writeJpeg(pictureFile(world), 200, 200, 0, 0, 255);
    world.start(LastScreen::scene());
    LastScreen* screen = world.top<LastScreen>();
    world.until(1.2f);
    // Taken just before the tap, so that a changed time can only come from the share and not from
    // the helper that wrote the first picture.
    const auto before = std::filesystem::last_write_time(pictureFile(world));

    // The router counts y from the top and the scene from the bottom, so 1024 - 60 touches a point
    // 60 above the lower edge. Press and release are given a frame each.
    eng::Director::getInstance()->getInputRouter()->touchBegan(1, 444, 1024 - 60);
    world.frames(1);
    eng::Director::getInstance()->getInputRouter()->touchEnded(1, 444, 1024 - 60);
    world.frames(1);
    world.frames(2);
    EXPECT_EQ(world.calls("ShareImageJNI"), 1);
    // Input and menu are switched off and hidden for the capture and must be given back
    // afterwards, or the screen would be left with nothing to press.
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_TRUE(screen->menu()->isEnabled());
    EXPECT_TRUE(screen->menu()->isVisible());

    // The file now holds the screen at the device size, with the blue picture behind the frame's window.
    EXPECT_NE(std::filesystem::last_write_time(pictureFile(world)), before);
    eng::Image shot;
    ASSERT_TRUE(shot.initWithFile(pictureFile(world).string()));
    EXPECT_EQ(shot.getWidth(), 768);
    EXPECT_EQ(shot.getHeight(), 1024);
    EXPECT_EQ(shot.getSourceFormat(), eng::Image::Format::JPEG);
    // Byte 0 is red and byte 2 is blue. JPEG does not keep colours exactly, so the blue of the
    // source is tested with limits instead of 255 and 0.
    const std::uint8_t* centre = shot.pixelAt(384, 512);
    EXPECT_GT(centre[2], 200);
    EXPECT_LT(centre[0], 60);
    // The menu was hidden for the capture: against the screen as it shows now (menu drawn), the share
    // button's place differs and the picture's does not.
    auto* live = eng::RenderTexture::create(768, 1024);
    // The parent is drawn rather than the layer alone, so that the comparison picture holds the
    // whole scene as it looks now.
    live->begin();
    live->drawNode(screen->getParent());
    live->end();
    eng::Image now;
    ASSERT_TRUE(live->readImage(now));
    // Adds the differences of the three colour channels over a square of 20 x 20 = 400 pixels and
    // returns the mean for one pixel, from 0 to 765. A patch that differs by 20 in each channel
    // gives 60.
    auto difference = [&](int cx, int cy) {
        long sum = 0;
        for (int y = cy - 10; y < cy + 10; ++y)
            for (int x = cx - 10; x < cx + 10; ++x)
                for (int k = 0; k < 3; ++k)
                    sum += std::abs(int(shot.pixelAt(x, y)[k]) - int(now.pixelAt(x, y)[k]));
        return sum / 400;
    };
    // The two limits lie well apart: a button missing from the capture must give more than 40,
    // while JPEG loss on an unchanged patch must stay below 12.
    EXPECT_GT(difference(444, 1024 - 60), 40);
    EXPECT_LT(difference(384, 512), 12);
}

TEST(LastScreen, AFailedSaveSharesNothing) {
    FrontWorld world(768, 1024, offline()); // no GL screen: nothing can be rendered or saved
    writeJpeg(pictureFile(world), 64, 64, 10, 200, 10);
    world.start(LastScreen::scene());
    LastScreen* screen = world.top<LastScreen>();
    world.until(1.0f);
    eng::LogCapture log;
    world.tapOn(screen->shareItem());
    world.frames(3);
    EXPECT_EQ(world.calls("ShareImageJNI"), 0);
    // The log line shows that the share was tried and given up, so the zero calls above do not
    // merely mean that the tap missed.
    EXPECT_TRUE(log.contains("share skipped: the picture could not be saved"));
    // The way out after a failure must restore the controls just as a successful share does.
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_TRUE(screen->menu()->isEnabled());
}

TEST(LastScreen, ButtonsIgnoreTapsWhileTheirPulseRunsAndHomeLeavesOnce) {
    FrontWorld world(768, 1024, offline());
    world.start(LastScreen::scene());
    LastScreen* screen = world.top<LastScreen>();
    world.until(1.0f);
    world.audio().clearCalls();
    world.tapOn(screen->rateItem());
    world.tapOn(screen->rateItem()); // within the 0.4 s pulse
    world.advance(0.5f);
    EXPECT_EQ(world.count("button.mp3"), 1);
    // The second tap must neither sound nor open the page again, so one address is expected and
    // not two.
    ASSERT_EQ(world.urls().opened().size(), 1u);
    EXPECT_EQ(world.urls().opened().back(), kAppStoreLink);

    // The second tap comes 0.1 s after the first, inside the pulse. Together with the rate
    // button's sound the count must end at 2; a third would mean that home had been accepted
    // twice.
    world.tapOn(screen->homeItem());
    world.advance(0.1f);
    world.tapOn(screen->homeItem());
    world.advance(0.3f);
    EXPECT_EQ(world.count("button.mp3"), 2);
    // The cast gives null when the running scene is not a fade, so this also proves that the
    // change of scene has begun.
    auto* fade = dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
    EXPECT_FALSE(screen->menu()->isEnabled());
    // Slightly longer than the fade of 0.5 s, so that the next screen has taken over.
    world.advance(0.6f);
    EXPECT_EQ(world.topClass(), "LevelSelect");
}

TEST(LastScreen, TheBackKeyDoesNothingAndTouchesOnlyLog) {
    FrontWorld world(768, 1024, offline());
    world.start(LastScreen::scene());
    world.until(0.2f);
    eng::LogCapture log;
    world.backKey();
    EXPECT_EQ(world.count("button.mp3"), 0);
    EXPECT_EQ(world.topClass(), "LastScreen");
    auto* input = eng::Director::getInstance()->getInputRouter();
    // 1024 - 300 is 724 from the top, which the screen logs as y = 300, counted from the bottom.
    input->touchBegan(1, 100, 1024 - 300);
    world.frames(1);
    input->touchMoved(1, 110, 1024 - 310);
    world.frames(1);
    input->touchEnded(1, 110, 1024 - 310);
    world.frames(1);
    // Go by the numbers and not the word: the line starting with "End" carries the point where the
    // touch began, (100, 300), although the finger was lifted at (110, 310).
    EXPECT_TRUE(log.contains("End: X= 100.000000  and  Y=300.000000"));
    EXPECT_TRUE(log.contains("Move: X= 110.000000  and  Y=310.000000"));
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix. One such line is enough, as its numbers are not checked.
    bool nodeLine = false;
    for (const auto& text : log.texts())
        nodeLine = nodeLine || text.rfind("node: X= ", 0) == 0;
    EXPECT_TRUE(nodeLine);
}
