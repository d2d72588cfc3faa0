// The web poster against the loopback web service: every broken answer ends quietly, the kept pictures of
// the five turns, the turn's rotation, taps, the close, the saved picture and answers that come too late.
#include "game/popups/RingAlert.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/screens/MainScreen.h"
#include "tests/game/popups/WebPopUpWorld.h"
#include "tests/support/BlockingFiles.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace veil_test;
using Kind = LocalWebService::Kind;

namespace {

constexpr const char* kList = "/webservice/api/banner/5";

// The three texts are pasted between the quotes as they are, so an argument with a quote or a
// backslash in it would break the JSON. An "@" stays in the result until withBase() puts the
// server's address there.
std::string element(const std::string& portrait, const std::string& landscape, const std::string& link) {
    return R"({"bannerportrait":")" + portrait + R"(","bannerlandscape":")" + landscape +
           R"(","ituneslink":")" + link + R"("})";
}
// The turn becomes part of the member's name: posterList(2, e) gives {"banner2":[e]}, a list in
// which turn 1 has nothing, as the "turn missing" row needs.
std::string posterList(int turn, const std::string& elements) {
    return R"({"banner)" + std::to_string(turn) + R"(":[)" + elements + "]}";
}
// Turn 1's poster at /p.png (portrait) and /l.png (landscape).
std::string goodList(const std::string& link = "https://store.test/app/1") {
    return posterList(1, element("@/p.png", "@/l.png", link));
}

// A test sets the replies and the stored turn, calls open(), waits with settled() or untilShown(),
// and then reads the globals, the settings, the data folder and the poster itself. Replies have to
// be set before open(), because the poster asks for its list without a further call from the test.
class PosterWorld : public WebPopUpWorld {
public:
    using WebPopUpWorld::WebPopUpWorld;

    // As the main screen opens it.
    void open() {
        // The index is put to 201 before the poster exists, since settled() takes a value other
        // than 201 as the sign of a poster that gave up. Set later, it could wipe out a give-up
        // that had already happened.
        AlertIndex = 201;
        poster = RingAlert::create();
        host->addChild(poster.get(), 102, 102);
    }
    // Until the poster shows or has given up.
    bool settled() {
        // Two endings count: the index has left 201, which is a poster that gave up, or the loaded
        // value is 1, which is a poster on show. The tests assert the result, so a poster that
        // reaches neither stops its test there instead of failing the later checks one by one.
        return settle([] { return AlertIndex != 201 || isWebPosterLoaded == 1; });
    }
    bool attached() const { return poster->getParent() == host; }
    // Whatever is not a request for the list counts as a picture, at any path, so a fetch of the
    // wrong orientation's picture is noticed too. One list and one /p.png give 2 - 1 = 1.
    int pictureRequests() const { return static_cast<int>(web.requested().size()) - web.hits(kList); }
    eng::UserDefault& store() const { return world.settings(); }
    // Turn 1 with its list and the picture at that path, and the poster opened.
    void openTurnOne(const std::string& picturePath, const std::string& picture) {
        web.answer(kList, withBase(goodList()));
        web.answer(picturePath, picture);
        store().setIntegerForKey("getPosterTurnIndex", 1);
        open();
    }

    eng::RefPtr<RingAlert> poster; // kept, so a removed poster can still be looked at
};

} // namespace

TEST(RingAlert, EveryBrokenAnswerEndsQuietlyAndAGoodOneShows) {
    struct Row {
        const char* name;
        std::string list; // "@" is the server's address
        int status;
        Kind kind;
        std::string picture; // served at /p.png; empty: nothing there (404)
        bool shown;
        int pictureRequests;
    };
    const std::string good = goodList();
    // JSON allows spaces after the value, so this list would parse like the good one; it is the
    // added 1,048,576 bytes that put it over the cap.
    const std::string overCap = good + std::string(1024 * 1024, ' ');
    // After two good rows come the requests that fail outright, then bodies that arrive but hold
    // no usable entry for turn 1, then pictures that are missing, cut, too large or no picture.
    // The last rows have addresses that are not fetched at all, so they expect no picture request.
    const std::vector<Row> rows = {
        {"good", good, 200, Kind::Normal, LocalWebService::png(60, 80), true, 1},
        {"a JPEG with the picture's name", good, 200, Kind::Normal, quartersJpeg(60, 80), true, 1},
        {"time-out", good, 200, Kind::Hang, "", false, 0},
        {"reset", good, 200, Kind::Reset, "", false, 0},
        {"404", "gone", 404, Kind::Normal, "", false, 0},
        {"500 with JSON", good, 500, Kind::Normal, "", false, 0},
        {"truncated", good, 200, Kind::Truncated, "", false, 0},
        {"over the cap", overCap, 200, Kind::Normal, "", false, 0},
        {"empty", "", 200, Kind::Normal, "", false, 0},
        {"open brace", "{", 200, Kind::Normal, "", false, 0},
        {"two bytes", "{}", 200, Kind::Normal, "", false, 0},
        {"malformed", R"({"banner1":[{"bannerportrait":"@/p.png")", 200, Kind::Normal, "", false, 0},
        {"root array", "[" + good + "]", 200, Kind::Normal, "", false, 0},
        {"turn missing", posterList(2, element("@/p.png", "@/l.png", "https://s/2")), 200, Kind::Normal, "",
         false, 0},
        {"turn not an array", R"({"banner1":{"bannerportrait":"@/p.png","ituneslink":"https://s/1"}})", 200,
         Kind::Normal, "", false, 0},
        {"elements not objects", R"({"banner1":[1,"@/p.png",null,[]]})", 200, Kind::Normal, "", false, 0},
        {"wrong field types",
         R"({"banner1":[{"bannerportrait":5,"bannerlandscape":"@/l.png","ituneslink":true}]})", 200,
         Kind::Normal, "", false, 0},
        {"garbage", std::string("\x01\xff<html>", 8), 200, Kind::Normal, "", false, 0},
        {"picture missing", good, 200, Kind::Normal, "", false, 1},
        {"picture cut", good, 200, Kind::Normal, cutPng(), false, 1},
        {"picture 5000 x 5000", good, 200, Kind::Normal, claimsToBe(5000), false, 1},
        {"picture over the cap", good, 200, Kind::Normal, std::string(1024 * 1024 + 1, 'x'), false, 1},
        {"picture not a picture", good, 200, Kind::Normal, "<html>not found</html>", false, 1},
        {"picture a local file", posterList(1, element("file:///x", "file:///x", "https://s/1")), 200,
         Kind::Normal, "", false, 0},
        {"picture over ftp", posterList(1, element("ftp://x", "ftp://x", "https://s/1")), 200, Kind::Normal,
         "", false, 0},
        {"picture without an address", posterList(1, element("", "", "https://s/1")), 200, Kind::Normal, "",
         false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PosterWorld w(768, 1024, shortWait());
        const std::string list = w.withBase(row.list);
        w.web.route(kList, {row.status, list, {}, 0, row.kind});
        if (!row.picture.empty()) w.web.answer("/p.png", row.picture);
        w.store().setIntegerForKey("getPosterTurnIndex", 1);
        eng::LogCapture log;
        w.open();
        ASSERT_TRUE(w.settled());

        // A poster that gives up leaves 3, 0 and 20 in these three globals; one on show has 1, 201
        // and 0. A close ends with 2 in the first of them, as later tests check, so the two
        // endings can be told apart.
        EXPECT_EQ(isWebPosterLoaded, row.shown ? 1 : 3);
        EXPECT_EQ(AlertIndex, row.shown ? 201 : 0);
        EXPECT_EQ(RingIndex, row.shown ? 0 : 20);
        EXPECT_EQ(w.attached(), row.shown);
        EXPECT_EQ(w.poster->poster()->isVisible(), row.shown);
        EXPECT_EQ(w.pictureRequests(), row.pictureRequests);
        EXPECT_EQ(w.store().getIntegerForKey("getPosterTurnIndex"), 1) << "the turn only moves on a close";
        EXPECT_FALSE(w.has("webPoster1.png")) << "nothing is saved without a screen to draw on";
        // Here answered means that a whole body came with status 200, whether or not it was of
        // use: "open brace" is answered and its one byte is written, while "500 with JSON" is not,
        // in spite of a good body. The comparison uses row.list, because overCap still has its "@"
        // and the served list no longer does.
        const bool answered = row.status == 200 && row.kind == Kind::Normal && row.list != overCap;
        EXPECT_EQ(log.contains("onHttpRequestCompleted - Response failed"), !answered);
        // The poster's own write step names the file, and only once there is a body to write.
        EXPECT_EQ(w.poster->documentPath(), answered ? (w.data() / "bannerFile.json").string() : "");
        if (answered) {
            EXPECT_EQ(readFile(w.data() / "bannerFile.json"), list);
            EXPECT_TRUE(log.contains("Path= " + (w.data() / "bannerFile.json").string()));
        } else {
            EXPECT_FALSE(w.has("bannerFile.json")) << "a failed answer is never written";
        }
        if (row.shown) {
            const eng::Size placeholder = eng::Sprite::create("web_posterPortrait.png")->getContentSize();
            EXPECT_EQ(w.poster->poster()->getContentSize(), placeholder)
                << "the picture fills the placeholder";
            EXPECT_EQ(w.poster->poster()->getTexture()->getPixelsWide(), 60);
        }
    }
}

TEST(RingAlert, TheKeptPictureOfATurnIsShownOnlyWhileItsLinkAndFileHold) {
    // Opening a FIFO for reading waits for a writer and /dev/zero has no end, so a plain read of
    // either would not come back.
    enum class File { Good, Missing, Corrupt, Fifo, LinkToDevZero };
    struct Row {
        const char* name;
        bool sameLink;
        bool flag;
        File file;
        bool splash;
        bool requested; // the picture is downloaded
        bool shown;     // from the file
        bool flagsCleared;
    };
    // The file is shown when the link is the stored one, the flag is set, the file decodes and
    // isSplash is true. A changed link or an unset flag leads to a download, while an unreadable
    // file does not; it ends the visit and clears the flags.
    const std::vector<Row> rows = {
        {"kept", true, true, File::Good, true, false, true, false},
        {"shown before but never closed", true, false, File::Good, true, true, false, false},
        {"link changed", false, true, File::Good, true, true, false, false},
        {"file missing", true, true, File::Missing, true, false, false, true},
        {"file corrupt", true, true, File::Corrupt, true, false, false, true},
        // Files that would hold the game: read as missing, and the game goes on.
        {"file a FIFO", true, true, File::Fifo, true, false, false, true},
        {"file a link to /dev/zero", true, true, File::LinkToDevZero, true, false, false, true},
        {"play tapped", true, true, File::Good, false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PosterWorld w;
        w.web.answer(kList, w.withBase(goodList("https://store.test/app/1")));
        // The download fails, so a fetch shows in the requests and changes nothing else.
        w.store().setIntegerForKey("getPosterTurnIndex", 1);
        w.store().setStringForKey("webPosterGameLink1",
                                  row.sameLink ? "https://store.test/app/1" : "https://old");
        // Turn 1 gets the row's flag and turns 2 to 5 get true, so that clearing one flag, as
        // after a changed link, can be told from clearing all five.
        for (int t = 1; t <= 5; ++t)
            w.store().setBoolForKey("isWebPosterLoadedInCache" + std::to_string(t), t == 1 ? row.flag : true);
        if (row.file == File::Good)
            std::ofstream(w.data() / "webPoster1.png", std::ios::binary) << quartersPng(50, 70);
        if (row.file == File::Corrupt) std::ofstream(w.data() / "webPoster1.png") << "not a picture";
        if (row.file == File::Fifo) {
            ASSERT_TRUE(veil_test::placeUnreadable(w.data() / "webPoster1.png", veil_test::Unreadable::Fifo));
        }
        if (row.file == File::LinkToDevZero) {
            ASSERT_TRUE(veil_test::placeUnreadable(w.data() / "webPoster1.png",
                                                   veil_test::Unreadable::LinkToDevZero));
        }
        // The test must not read the FIFO or the endless file itself, or it would hang where the
        // game does not; for these two the comparison is left out.
        const bool plain = row.file != File::Fifo && row.file != File::LinkToDevZero;
        const std::string before = plain ? readFile(w.data() / "webPoster1.png") : "";
        isSplash = row.splash;
        veil_test::FifoRescue rescue(w.data() / "webPoster1.png");
        w.open();
        ASSERT_TRUE(w.settled());
        EXPECT_FALSE(rescue.rescued()) << "the game waited in open()";

        EXPECT_EQ(w.pictureRequests(), row.requested ? 1 : 0);
        EXPECT_EQ(w.store().getStringForKey("webPosterGameLink1"), "https://store.test/app/1")
            << "stored at once";
        EXPECT_EQ(isWebPosterLoaded, row.shown ? 1 : 3);
        EXPECT_EQ(w.poster->poster()->isVisible(), row.shown);
        EXPECT_EQ(AlertIndex, row.shown ? 201 : 0);
        EXPECT_EQ(RingIndex, row.shown ? 0 : 20);
        // Giving up and being attached are separate things. The rows with an unreadable file and
        // the one with play tapped have AlertIndex 0 and RingIndex 20 like a failed download, yet
        // the poster stays on its host.
        EXPECT_EQ(w.attached(), !row.requested)
            << "a failed download closes; a kept picture stays or goes inert";
        if (plain) {
            EXPECT_EQ(readFile(w.data() / "webPoster1.png"), before)
                << "the kept file is never written again here";
        }
        if (row.shown) {
            EXPECT_EQ(w.poster->poster()->getTexture()->getPixelsWide(), 50);
        }
        if (!row.sameLink) {
            EXPECT_FALSE(w.store().getBoolForKey("isWebPosterLoadedInCache1"))
                << "the kept picture was the old app's";
        }
        for (int t = 2; t <= 5; ++t)
            EXPECT_EQ(w.store().getBoolForKey("isWebPosterLoadedInCache" + std::to_string(t)),
                      !row.flagsCleared);
        if (row.flagsCleared) {
            EXPECT_FALSE(w.store().getBoolForKey("isWebPosterLoadedInCache1"));
            EXPECT_EQ(webPosterGameLink, "");
        }
    }
}

TEST(RingAlert, ACloseMovesTheTurnOnAndEveryTurnReadsItsOwnSlot) {
    // Turns run from 1 to 5. A close after 5 goes back to 1, and a stored value outside the range,
    // such as 0, 9 or -4, is read as 1 and so leads to 2.
    struct Row {
        int stored; // "getPosterTurnIndex" before the visit
        int shown;  // the slot read
        int next;   // after the close
    };
    const std::vector<Row> rows = {{1, 1, 2}, {3, 3, 4}, {5, 5, 1}, {0, 1, 2}, {9, 1, 2}, {-4, 1, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        PosterWorld w;
        // The text becomes "banner1":[...],"banner2":[...] and so on, with a comma before each but
        // the first. Each turn has a portrait address of its own, /1.png to /5.png, so the request
        // tells which slot was read.
        std::string elements;
        for (int t = 1; t <= 5; ++t)
            elements += std::string(t > 1 ? "," : "") + R"("banner)" + std::to_string(t) + R"(":[)" +
                        element("@/" + std::to_string(t) + ".png", "@/l.png",
                                "https://store.test/" + std::to_string(t)) +
                        "]";
        w.web.answer(kList, w.withBase("{" + elements + "}"));
        w.web.answer(std::string(1, '/').append(std::to_string(row.shown)).append(".png"),
                     LocalWebService::png(30, 40));
        w.store().setIntegerForKey("getPosterTurnIndex", row.stored);
        w.open();
        ASSERT_TRUE(w.settled());
        ASSERT_EQ(isWebPosterLoaded, 1);
        EXPECT_EQ(w.web.hits(std::string(1, '/').append(std::to_string(row.shown)).append(".png")), 1);
        EXPECT_EQ(w.store().getIntegerForKey("getPosterTurnIndex"), row.shown)
            << "an odd turn is written back as 1";

        // The slide-in takes 0.8 s, so after 0.9 s the close button is at rest when it is tapped.
        w.world.advance(0.9f);
        w.world.audio().clearCalls();
        w.world.tapOn(w.poster->closeButton());
        EXPECT_EQ(w.world.count("button.mp3"), 1);
        EXPECT_TRUE(w.world.urls().opened().empty()) << "the close button's tap opens nothing";
        EXPECT_FALSE(w.poster->closeButton()->isEnabled());
        EXPECT_FALSE(w.poster->isTouchEnabled());
        // Both settings are written at the tap, not at the end of the slide-out: with 5 shown,
        // lastPosterWas is 5 and the next turn is 1 while the poster is still on its host.
        EXPECT_EQ(w.store().getIntegerForKey("lastPosterWas"), row.shown);
        EXPECT_EQ(w.store().getIntegerForKey("getPosterTurnIndex"), row.next);
        EXPECT_FALSE(w.store().getBoolForKey("isWebPosterLoadedInCache" + std::to_string(row.shown)))
            << "nothing could be saved without a screen, so the turn is not marked as kept";
        EXPECT_TRUE(w.attached());
        w.world.advance(0.95f);
        EXPECT_TRUE(w.attached()) << "the slide-out takes 1 s";
        w.world.advance(0.1f);
        EXPECT_FALSE(w.attached());
        EXPECT_EQ(RingIndex, 20);
        EXPECT_EQ(isWebPosterLoaded, 2);
        EXPECT_EQ(AlertIndex, 0);
    }
}

TEST(RingAlert, TapsOnTheShownPosterOpenItsTurnsLinkAndNothingElseDoes) {
    // A link opens when the poster is on show, no exit dialog is over it and the link is a web
    // address. Each row but the first breaks one of these.
    struct Row {
        const char* name;
        std::string link;
        int exitDialog; // AlertIndexEx at the tap
        bool waitForShow;
        bool opens;
    };
    const std::vector<Row> rows = {
        {"shown", "https://store.test/app/1", 0, true, true},
        {"not shown yet", "https://store.test/app/1", 0, false, false},
        {"under the exit dialog", "https://store.test/app/1", 51, true, false},
        {"a script link", "javascript:x", 0, true, false},
        {"an app link", "intent://x", 0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PosterWorld w;
        w.web.answer(kList, w.withBase(goodList(row.link)));
        if (row.waitForShow)
            w.web.answer("/p.png", LocalWebService::png(30, 40));
        else
            w.web.held("/p.png", LocalWebService::png(30, 40));
        w.store().setIntegerForKey("getPosterTurnIndex", 1);
        w.open();
        if (row.waitForShow) {
            ASSERT_TRUE(w.settled());
            w.world.advance(0.9f);
        } else {
            // Once the picture has been asked for, the list has been read, so at the tap the
            // picture is the one thing still lacking.
            ASSERT_TRUE(LocalWebService::frameUntil([&] { return w.web.hits("/p.png") == 1; }));
        }
        AlertIndexEx = row.exitDialog;
        w.world.audio().clearCalls();
        eng::LogCapture log;
        // Inside the poster, away from the close button.
        w.world.tap(eng::Vec2(384 * scaleX, 300 * scaleY));
        // The sound answers the tap and not the link: the script and app links play it and open
        // nothing, while a hidden poster and one under the dialog stay silent.
        EXPECT_EQ(w.world.count("button.mp3"), row.waitForShow && row.exitDialog == 0 ? 1 : 0);
        EXPECT_EQ(w.world.urls().opened().size(), row.opens ? 1u : 0u);
        if (row.opens) {
            EXPECT_EQ(w.world.urls().opened().back(), row.link);
            EXPECT_TRUE(log.contains("Request to: " + row.link));
        }
        EXPECT_TRUE(w.attached()) << "a tap leaves the poster open";
        w.world.touchDown(eng::Vec2(100, 100));
        w.world.touchMove(eng::Vec2(110, 120));
        w.world.frames(1);
        w.world.touchUp(eng::Vec2(110, 120));
        EXPECT_TRUE(log.contains("Move: X= 110.000000  and  Y=120.000000"));
        AlertIndexEx = 0;
    }
}

namespace {

// Frames until the poster has been shown, not one more: its slide-in starts in that frame.
void untilShown() {
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper, not
    // the test that called it. Tests that measure the slide-in count their seconds or frames from
    // this return.
    ASSERT_TRUE(LocalWebService::frameUntil([] { return isWebPosterLoaded == 1; }));
}

void expectPixel(const eng::Image& image, int x, int y, const std::array<std::uint8_t, 4>& rgba) {
    const std::uint8_t* p = image.pixelAt(x, y);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(p[i], rgba[i], 3) << "pixel " << x << "," << y << " channel " << i;
}

} // namespace

TEST(RingAlert, TheDownloadedPictureIsSavedUprightWithStraightAlphaAtItsShownSize) {
    for (const eng::Size screen : {eng::Size(768, 1024), eng::Size(1080, 1920)}) {
        SCOPED_TRACE(screen.width);
        PosterWorld w(static_cast<int>(screen.width), static_cast<int>(screen.height));
        veil_test::HeadlessScreen gl(static_cast<int>(screen.width), static_cast<int>(screen.height));
        ASSERT_TRUE(gl.ready());
        w.openTurnOne("/p.png", quartersPng(600, 800));
        untilShown();
        // 0.75 s and then 0.85 s lie on either side of the slide-in's end at 0.8 s.
        w.world.advance(0.75f);
        EXPECT_FALSE(w.has("webPoster1.png")) << "saved when the slide-in ends";
        w.world.advance(0.1f);
        ASSERT_TRUE(w.has("webPoster1.png"));

        // The file is read back and sampled at the middle of its quarters: q % 2 picks the column
        // and q / 2 the row, so q = 1 is at three quarters of the width and one quarter of the
        // height. A picture saved upside down would put the lower quarters first.
        eng::Image saved;
        ASSERT_TRUE(saved.initWithFile((w.data() / "webPoster1.png").string()));
        const float m = w.poster->scale().min;
        // The saved size is the shown size cut to whole pixels: with a factor of 1.40625, which is
        // 1080 / 768, 600 x 800 becomes 843.75 x 1125 and is saved as 843 x 1125.
        const int width = static_cast<int>(std::floor(600 * m));
        const int height = static_cast<int>(std::floor(800 * m));
        EXPECT_EQ(saved.getWidth(), width);
        EXPECT_EQ(saved.getHeight(), height);
        // The middle of each quarter: the top-left one is the half-transparent red.
        for (int q = 0; q < 4; ++q)
            expectPixel(saved, (q % 2 ? 3 : 1) * width / 4, (q / 2 ? 3 : 1) * height / 4, kQuarters[q]);

        w.world.tapOn(w.poster->closeButton());
        EXPECT_TRUE(w.store().getBoolForKey("isWebPosterLoadedInCache1"));
        w.world.advance(1.1f);
        EXPECT_FALSE(w.attached());
        gl.shot(std::string("poster-saved-") + std::to_string(static_cast<int>(screen.width)) + ".png");
    }
}

// The close moves the stored turn to 2 before the picture of turn 1 is saved. The saving step
// therefore has to remember the turn that was shown; reading the setting at that moment would give
// the picture and the flag to turn 2.
TEST(RingAlert, ACloseDuringTheSlideInSavesThePictureUnderTheTurnThatWasShown) {
    PosterWorld w(1080, 1920);
    veil_test::HeadlessScreen gl(1080, 1920);
    ASSERT_TRUE(gl.ready());
    w.openTurnOne("/p.png", quartersPng(300, 400));
    untilShown();
    w.world.advance(0.45f); // the second step of the slide-in, slow enough for a finger
    w.world.tapOn(w.poster->closeButton());
    EXPECT_EQ(w.store().getIntegerForKey("getPosterTurnIndex"), 2);
    EXPECT_FALSE(w.store().getBoolForKey("isWebPosterLoadedInCache1")) << "not on file yet";
    w.world.advance(0.4f);
    EXPECT_TRUE(w.has("webPoster1.png"));
    EXPECT_FALSE(w.has("webPoster2.png"));
    EXPECT_TRUE(w.store().getBoolForKey("isWebPosterLoadedInCache1")) << "marked once it is on file";
    EXPECT_FALSE(w.store().getBoolForKey("isWebPosterLoadedInCache2"));
    w.world.advance(0.65f); // 1 s after the tap
    EXPECT_FALSE(w.attached());
    EXPECT_EQ(isWebPosterLoaded, 2);
}

TEST(RingAlert, InLandscapeThePosterTakesItsLandscapePictureAndPositions) {
    PosterWorld w(1024, 768);
    deviceOrientation = 1;
    w.openTurnOne("/l.png", LocalWebService::png(80, 60));
    const DesignScale s = w.poster->scale();
    // The two factors are the screen over 768 x 1024: 1024 / 768 is about 1.333 and 768 / 1024 is
    // 0.75. The poster is scaled by the smaller one in both directions, so it keeps its shape.
    EXPECT_FLOAT_EQ(s.x, 1024 / 768.f);
    EXPECT_FLOAT_EQ(s.y, 0.75f);
    EXPECT_FLOAT_EQ(s.min, 0.75f);
    eng::Sprite* poster = w.poster->poster();
    EXPECT_EQ(poster->getTextureFileName(), "web_poster1.png");
    EXPECT_EQ(poster->getPosition(), eng::Vec2(512 * s.x, -1500 * s.y));
    EXPECT_FLOAT_EQ(poster->getScale(), s.min);
    EXPECT_EQ(w.poster->closeButton()->getPosition(), eng::Vec2(885, 655));
    untilShown();
    EXPECT_EQ(w.web.hits("/l.png"), 1);
    EXPECT_EQ(w.web.hits("/p.png"), 0);
    // The slide-in passes its goal, drops below it and settles: 414, 354 and 384 times 0.75 are
    // 310.5, 265.5 and 288. The first step takes 24 frames and the other two 12 each, together the
    // 0.8 s of the tests above.
    const float heights[] = {414, 354, 384};
    for (int step = 0; step < 3; ++step) {
        w.world.frames(step == 0 ? 24 : 12);
        EXPECT_NEAR(poster->getPosition().x, 512 * s.x, 0.01f);
        EXPECT_NEAR(poster->getPosition().y, heights[step] * s.y, 0.5f) << "step " << step;
    }
    w.world.frames(12);
    ASSERT_NE(w.poster->backdrop(), nullptr);
    EXPECT_EQ(w.poster->backdrop()->getPosition(), eng::Vec2(512 * s.x, 384 * s.y));
    EXPECT_EQ(w.poster->backdrop()->getOpacity(), 145);
    EXPECT_EQ(w.poster->backdrop()->getLocalZOrder(), -1);
}

TEST(RingAlert, AnswersHeldUntilTheMainScreenIsReplacedChangeNothing) {
    enum class Held { List, Picture };
    for (const Held held : {Held::List, Held::Picture}) {
        SCOPED_TRACE(held == Held::List ? "list" : "picture");
        FrontWorld world;
        LocalWebService web;
        web.answer("/webservice/api/singlegame/5", "{}");
        web.held("/webservice/api/moregames/5", "");
        const std::string list = posterList(1, element(web.url("/p.png"), web.url("/l.png"), "https://s/1"));
        if (held == Held::List)
            web.held(kList, list);
        else
            web.answer(kList, list);
        web.held("/p.png", LocalWebService::png(30, 40));
        world.settings().setIntegerForKey("getPosterTurnIndex", 1);
        world.start(MainScreen::scene());
        const std::string waitingFor = held == Held::List ? kList : "/p.png";
        // Replacing the screen only once the server has the request makes sure that the answer
        // comes after the poster is gone.
        ASSERT_TRUE(LocalWebService::frameUntil([&] { return web.hits(waitingFor) == 1; }));
        world.start(eng::Scene::create()); // the main screen and its poster are gone
        world.frames(2);
        RingIndex = 0;
        web.release(kList);
        web.release("/p.png");
        // The condition is never true, so this runs frames for 400 ms, time for the late answer to
        // be handled if something still listened.
        LocalWebService::frameUntil([] { return false; }, std::chrono::milliseconds(400));
        EXPECT_EQ(AlertIndex, 201) << "the gone poster's answer touches no global";
        EXPECT_EQ(RingIndex, 0);
        EXPECT_EQ(isWebPosterLoaded, 3);
        EXPECT_EQ(std::filesystem::exists(world.dir() / "data" / "bannerFile.json"), held == Held::Picture);
        EXPECT_EQ(web.hits("/p.png"), held == Held::List ? 0 : 1);

        // A new visit: its own poster shows, once, whatever the old one had on its way.
        world.start(MainScreen::scene());
        ASSERT_TRUE(LocalWebService::frameUntil([] { return isWebPosterLoaded == 1; }));
        world.frames(10);
        auto* poster = dynamic_cast<RingAlert*>(world.topLayer()->getChildByTag(102));
        ASSERT_NE(poster, nullptr);
        EXPECT_TRUE(poster->poster()->isVisible());
        // The old poster's request stays in the count: 0 + 1 with the list held and 1 + 1 with the
        // picture held.
        EXPECT_EQ(web.hits("/p.png"), held == Held::List ? 1 : 2);
    }
}

// A poster picture larger than the poster is shown is kept at the shown size: scaled down once, when it is
// decoded, keeping its shape; one that fits is kept as it came.
TEST(RingAlert, ADownloadedPosterIsKeptNoLargerThanItIsShown) {
    struct Case {
        int width, height;
    };
    for (const eng::Size screen : {eng::Size(768, 1024), eng::Size(1080, 1920)}) {
        for (const Case c : {Case{600, 800}, Case{4096, 4096}}) {
            SCOPED_TRACE(std::to_string(int(screen.width)) + " " + std::to_string(c.width));
            PosterWorld w(static_cast<int>(screen.width), static_cast<int>(screen.height));
            w.openTurnOne("/p.png", LocalWebService::png(c.width, c.height));
            ASSERT_TRUE(w.settled());
            ASSERT_EQ(isWebPosterLoaded, 1);
            const eng::Texture2D* picture = w.poster->poster()->getTexture();
            const eng::Size shown = w.poster->poster()->getContentSize() * w.poster->scale().min;
            // The smallest ratio wins, and the 1.0 keeps a small picture from being enlarged. With
            // a shown size of 843.75 x 1125, a 4096 x 4096 picture gets 844 / 4096 and is kept as
            // 844 x 844, while one of 600 x 800 stays as it is.
            const double fit = std::min(
                {1.0, std::ceil(double(shown.width)) / c.width, std::ceil(double(shown.height)) / c.height});
            EXPECT_EQ(picture->getPixelsWide(), std::lround(c.width * fit));
            EXPECT_EQ(picture->getPixelsHigh(), std::lround(c.height * fit));
        }
    }
}
