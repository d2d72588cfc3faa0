// The featured game against a local web service: the whole road from the "singlegame" document to the
// framed icon and its link, the kept icon of later visits, and every broken answer (each leaves the title
// usable and opens nothing).
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/screens/MainScreen.h"
#include "tests/support/FrontWorld.h"
#include "tests/support/LocalWebService.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <zlib.h>

using veil_test::FrontWorld;
using veil_test::LocalWebService;

namespace {

// The tests script their answers and count requests under this one string, so if the game asks
// another path, this is the place to change it.
constexpr const char* kDocumentPath = "/webservice/api/singlegame/5";

// The two strings are pasted between JSON quotes as they are, so they must hold no quote or
// backslash. For example element("a", "b") gives {"icon":"a","ituneslink":"b","appname":"x"}.
std::string element(const std::string& icon, const std::string& link) {
    return R"({"icon":")" + icon + R"(","ituneslink":")" + link + R"(","appname":"x"})";
}

// Binary mode keeps the bytes exactly as they were saved, so the result can be compared with the
// document served. A file that cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lets the answers of the named paths arrive (each hit once), then a little more.
void settle(LocalWebService& web, const std::vector<std::string>& paths) {
    // The result is dropped on purpose of the callers' checks: if a path is never asked for, the
    // wait merely runs out and the hit counts tested afterwards report it.
    LocalWebService::frameUntil([&] {
        for (const auto& path : paths)
            if (web.hits(path) == 0) return false;
        return true;
    });
    // A hit only says that the server was asked, not that the game has dealt with the answer. The
    // condition is never true, so this is a plain wait of 250 ms, in which a wrong extra request
    // or a wrongly shown icon has time to appear.
    LocalWebService::frameUntil([] { return false; }, std::chrono::milliseconds(250));
}

// A valid PNG of that size (8-bit grey, every row zero), built without the pixels in memory.
std::string grayPng(int width, int height) {
    // PNG stores its numbers with the highest byte first: 5000 is 0x1388 and goes out as 00 00 13
    // 88.
    auto be32 = [](std::string& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<char>((v >> shift) & 0xff));
    };
    // A chunk is length, type, data and checksum. The length counts the data alone while the CRC
    // covers type and data together, so the empty IEND chunk has length 0 but a CRC over its four
    // letters.
    auto chunk = [&](std::string& out, const char* type, const std::string& data) {
        be32(out, static_cast<std::uint32_t>(data.size()));
        const std::string body = type + data;
        out += body;
        be32(out, static_cast<std::uint32_t>(
                      crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
    };
    std::string header;
    be32(header, static_cast<std::uint32_t>(width));
    be32(header, static_cast<std::uint32_t>(height));
    // The explicit length is needed because the literal contains zero bytes; without it the string
    // would end after the first byte and the header would be four bytes short.
    header += std::string("\x08\x00\x00\x00\x00", 5); // depth 8, grey, deflate, no filter, no interlace
    // Each row is one filter byte followed by one byte for each pixel, hence width + 1. For 5000 x
    // 5000 that makes 5001 * 5000 = 25,005,000 zero bytes, which deflate packs into a very small
    // body.
    const std::string rows(static_cast<std::size_t>(width + 1) * static_cast<std::size_t>(height), '\0');
    // compressBound gives the largest size the packed data can reach, so the buffer is big enough
    // whatever the rows hold.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()), 9);
    // compress2 has replaced packedSize with the length it really wrote. Without this cut the
    // unused end of the buffer would go into the IDAT chunk and its checksum.
    packed.resize(packedSize);
    // The signature has no zero byte, so the plain literal carries all eight bytes, unlike the
    // header tail above.
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");
    return png;
}

// Called before the icon has arrived, after it, and on a later visit offline, which shows that the
// layout does not depend on a texture being there. The negative orders put the icon behind the
// frame, whose picture is drawn over it.
void expectFrameLayout(MainScreen* screen) {
    eng::Sprite* frame = screen->featuredFrame();
    EXPECT_EQ(frame->getPosition(), eng::Vec2(160 * scaleX, 200 * scaleY));
    EXPECT_EQ(frame->getLocalZOrder(), 14);
    EXPECT_GT(frame->getNumberOfRunningActions(), 0u) << "the frame pulses";
    EXPECT_EQ(screen->featuredIcon()->getParent(), frame);
    EXPECT_EQ(screen->featuredIcon()->getLocalZOrder(), -1);
    EXPECT_EQ(screen->featuredRays()->getLocalZOrder(), -2);
    EXPECT_GT(screen->featuredRays()->getNumberOfRunningActions(), 0u) << "the rays turn";
    // The icon is a child of the frame, so its place is measured in the frame's own unscaled
    // content size and not in screen units.
    const eng::Size size = frame->getContentSize();
    EXPECT_EQ(screen->featuredIcon()->getPosition(), eng::Vec2(size.width / 2, size.height / 2));
}

} // namespace

TEST(FeaturedGame, TheLastElementsIconIsShownKeptForTheRunAndOpensItsLink) {
    FrontWorld world(1080, 1920);
    LocalWebService web;
    web.holdPopUpDocuments();
    const std::string document = R"({"singlegame":[)" +
                                 element(web.url("/icons/1.png"), "https://store.example/one") + "," +
                                 element(web.url("/icons/2.png"), "https://store.example/two") + "," +
                                 element(web.url("/icons/3.png"), "https://store.example/three") + "]}";
    web.answer(kDocumentPath, document);
    // Only the third icon gets an answer, because the other two must not even be asked for.
    web.answer("/icons/3.png", LocalWebService::png(48, 40));
    // The capture has to exist before the screen starts, since the lines checked below are written
    // while the document and the icon are being handled.
    eng::LogCapture log;
    world.start(MainScreen::scene());
    MainScreen* screen = world.top<MainScreen>();
    expectFrameLayout(screen);
    EXPECT_FALSE(screen->featuredFrame()->isVisible());

    // Everything after this reads the globals filled with the icon, so the test stops here if the
    // flag never comes.
    ASSERT_TRUE(LocalWebService::frameUntil([] { return isNewGameTextureLoaded; }));
    EXPECT_EQ(readFile(world.dir() / "data" / "singlegame.json"), document);
    EXPECT_EQ(screen->featuredFilePath(), (world.dir() / "data" / "singlegame.json").string());
    // The log counts elements from 0 while the icon files count from 1: element 0 is logged as
    // "URL Value icon is0: " followed by the address of /icons/1.png. All three elements are
    // therefore read, although only the last one is used.
    for (int i = 0; i < 3; ++i) {
        const std::string line = "URL Value icon is" + std::to_string(i) + ": " +
                                 web.url("/icons/" + std::to_string(i + 1) + ".png");
        EXPECT_TRUE(log.contains(line)) << line;
    }
    EXPECT_TRUE(log.contains(web.url("/icons/3.png"))) << "the icon address is logged when it is fetched";
    EXPECT_EQ(web.hits("/icons/1.png") + web.hits("/icons/2.png"), 0);
    // The chosen link is held in globals rather than in the screen, which is how it can serve a
    // later visit. Slot 1 of the two arrays must name the same element as the stable link.
    EXPECT_EQ(webIconLink_Stable, "https://store.example/three");
    EXPECT_EQ(webStrIconURL1[1], web.url("/icons/3.png"));
    EXPECT_EQ(webStrMoregameURL1[1], "https://store.example/three");
    ASSERT_NE(webNewGameTexture, nullptr);
    EXPECT_EQ(webNewGameTexture->getPixelsWide(), 48);
    EXPECT_TRUE(screen->featuredFrame()->isVisible());
    // The sprite must show the very texture object the global points to, not a second one made
    // from the same picture.
    EXPECT_EQ(screen->featuredIcon()->getTexture(), webNewGameTexture);
    expectFrameLayout(screen);

    // Once touch is on, the frame opens the featured app's link.
    world.until(std::max(world.now(), 3.1f));
    // Earlier sounds are forgotten so that the count of 1 belongs to this tap alone.
    world.audio().clearCalls();
    world.tapOn(screen->featuredFrame());
    EXPECT_EQ(world.count("button.mp3"), 1);
    // Checked with ASSERT because calling back() on an empty list is undefined.
    ASSERT_FALSE(world.urls().opened().empty());
    EXPECT_EQ(world.urls().opened().back(), "https://store.example/three");

    // The kept icon outlives the purge of unused textures and a later visit offline fetches nothing.
    eng::Texture2D* kept = webNewGameTexture;
    // An empty scene takes the title's place and two frames pass, so the old screen is gone before
    // the purge and its sprite no longer uses the texture. If the kept icon relied on that sprite,
    // the purge would drop it.
    world.start(eng::Scene::create());
    world.frames(2);
    eng::Director::getInstance()->purgeUnusedTextures();
    DesktopActivity::Options offline;
    offline.offline = true;
    DesktopActivity::install(offline);
    world.start(MainScreen::scene());
    screen = world.top<MainScreen>();
    // Nothing is waited for here: on this visit the frame must be visible as soon as the screen
    // has started.
    EXPECT_TRUE(screen->featuredFrame()->isVisible());
    EXPECT_EQ(screen->featuredIcon()->getTexture(), kept);
    EXPECT_EQ(kept->getPixelsWide(), 48);
    expectFrameLayout(screen);
    // Half a second gives a stray request time to go out; the document's count must still be the 1
    // of the first visit.
    world.advance(0.5f);
    EXPECT_EQ(web.hits(kDocumentPath), 1);
}

// An icon larger than the featured game's icon is shown is kept at the shown size, scaled down once when
// it is decoded.
TEST(FeaturedGame, AHugeIconIsKeptNoLargerThanItIsShown) {
    FrontWorld world(1080, 1920);
    LocalWebService web;
    web.holdPopUpDocuments();
    web.answer(kDocumentPath,
               R"({"singlegame":[)" + element(web.url("/icons/huge.png"), "https://s/1") + "]}");
    web.answer("/icons/huge.png", LocalWebService::png(4096, 4096));
    world.start(MainScreen::scene());
    MainScreen* screen = world.top<MainScreen>();
    ASSERT_TRUE(LocalWebService::frameUntil([] { return isNewGameTextureLoaded; }));
    ASSERT_NE(webNewGameTexture, nullptr);
    // The expected pixel size is the place's size times the screen scale, rounded up so that the
    // picture is never smaller than its place. With a scale of 1.40625, for instance, 150 gives
    // 210.94 and so 211 pixels.
    const eng::Size shown = screen->featuredIcon()->getContentSize() * minscale;
    EXPECT_EQ(webNewGameTexture->getPixelsWide(), static_cast<int>(std::ceil(shown.width)));
    EXPECT_EQ(webNewGameTexture->getPixelsHigh(), static_cast<int>(std::ceil(shown.height)));
    EXPECT_EQ(screen->featuredIcon()->getContentSize(), eng::Size(150, 150)) << "stretched to its place";
}

// The element taken is the last one that has both an icon and a link, not simply the last in the
// array. Here the trailing 7 and the element without a link are passed over and the first element
// wins.
TEST(FeaturedGame, TheIconAndItsLinkComeFromTheSameElement) {
    FrontWorld world;
    LocalWebService web;
    web.holdPopUpDocuments();
    // The last element has an icon but no link: the icon of one app never gets another app's link.
    web.answer(kDocumentPath, R"({"singlegame":[)" +
                                  element(web.url("/icons/a.png"), "https://store.example/a") +
                                  R"(,{"icon":")" + web.url("/icons/b.png") + R"("},7]})");
    web.answer("/icons/a.png", LocalWebService::png(8, 8));
    world.start(MainScreen::scene());
    ASSERT_TRUE(LocalWebService::frameUntil([] { return isNewGameTextureLoaded; }));
    EXPECT_EQ(webIconLink_Stable, "https://store.example/a");
    // The element without a link is rejected before any download, so its icon is never requested.
    EXPECT_EQ(web.hits("/icons/b.png"), 0);
}

// Each row runs against a world and a server of its own and goes through the same checks, with the
// expected outcome given by the row's flags. Even a reply that fails must leave a title that still
// reacts to the play button.
TEST(FeaturedGame, BrokenAnswersLeaveTheTitleUsableAndOpenNothing) {
    using Kind = LocalWebService::Kind;
    // The table is built before a server exists, so its address is not yet known; the loop below
    // puts it in place of the mark.
    const std::string usable = R"({"singlegame":[{"icon":"@/icon.png","ituneslink":"https://s/x"}]})";
    const std::string png = LocalWebService::png(8, 8);
    // The rows are filled by position and rely on the defaults for what they leave out. A new
    // field therefore belongs at the end, or the existing rows would shift their values into the
    // wrong members.
    struct Case {
        const char* name;
        int status;
        std::string document; // "@" stands for the server's own address
        std::string iconBody; // served at /icon.png; empty: not served
        // Also decides what is waited for: when true, the run waits for the icon's hit as well,
        // and then exactly one request is expected.
        bool iconRequested;
        Kind kind = Kind::Normal;     // how the document is answered
        Kind iconKind = Kind::Normal; // how the icon is answered
        bool documentFails = false;   // the document's request itself fails
        bool frameShown = false;      // a usable icon with a link that must never be opened
        int timeoutMs = 0;            // the client's whole-request limit; 0: the usual one
        int iconStatus = 200;
    };
    // The brackets balance, so only the depth is unusual. The row expects the reply to count as
    // received and to be saved, with nothing taken from it and the game still running.
    const std::string deep = R"({"singlegame":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Over the client's body cap of 1 MiB, as one valid document.
    const std::string oversized =
        R"({"singlegame":[{"icon":"@/icon.png","ituneslink":"https://s/x","pad":")" +
        std::string(1100 * 1024, 'x') + R"("}]})";
    // There are four groups: documents that arrive but hold nothing usable (saved, no icon asked
    // for), requests that fail (logged, nothing saved), good documents whose icon cannot be used,
    // and two good icons with a link of another scheme, which are shown but open nothing. The
    // padding of the oversized document is 1100 * 1024 = 1,126,400 bytes against a cap of
    // 1,048,576. The 5000 x 5000 icon is a valid PNG and is still expected to be refused, while
    // 4096 x 4096 is accepted in the test above.
    const std::vector<Case> cases = {
        {"empty body", 200, "", "", false},
        {"open brace", 200, "{", "", false},
        {"two bytes", 200, "[]", "", false},
        {"not an object", 200, R"([{"singlegame":[]}])", "", false},
        {"not an array", 200, R"({"singlegame":{"icon":"@/icon.png","ituneslink":"https://s/x"}})", "",
         false},
        {"no elements", 200, R"({"singlegame":[]})", "", false},
        {"elements not objects", 200, R"({"singlegame":[1,"@/icon.png",null,[]]})", "", false},
        {"icon missing", 200, R"({"singlegame":[{"ituneslink":"https://s/x"}]})", "", false},
        {"icon not a string", 200, R"({"singlegame":[{"icon":12,"ituneslink":"https://s/x"}]})", "", false},
        {"link not a string", 200, R"({"singlegame":[{"icon":"@/icon.png","ituneslink":false}]})", "", false},
        {"icon a local file", 200,
         R"({"singlegame":[{"icon":"file:///etc/hostname","ituneslink":"https://s/x"}]})", "", false},
        {"icon not absolute", 200, R"({"singlegame":[{"icon":"/icon.png","ituneslink":"https://s/x"}]})", "",
         false},
        {"icon not a picture", 200, usable, "<html>not found</html>", true},
        {"icon missing on the server", 200, usable, "", true},
        {"document missing", 404, "gone", "", false, Kind::Normal, Kind::Normal, true},
        {"server error", 500, "oops", "", false, Kind::Normal, Kind::Normal, true},
        {"no answer in time", 200, usable, png, false, Kind::Hang, Kind::Normal, true, false, 1000},
        {"connection reset", 200, usable, png, false, Kind::Reset, Kind::Normal, true},
        {"truncated reply", 200, usable, png, false, Kind::Truncated, Kind::Normal, true},
        {"over the body cap", 200, oversized, png, false, Kind::Normal, Kind::Normal, true},
        {"over the body cap, chunked", 200, oversized, png, false, Kind::Chunked, Kind::Normal, true},
        {"nested 100000 deep", 200, deep, "", false},
        {"nested inside an element", 200,
         R"({"singlegame":[{"icon":)" + std::string(50000, '[') + std::string(50000, ']') + "}]}", "", false},
        {"the array a string", 200, R"({"singlegame":"@/icon.png"})", "", false},
        {"the root null", 200, "null", "", false},
        {"members of other types", 200, R"({"singlegame":[{"icon":["@/icon.png"],"ituneslink":{"a":1}}]})",
         "", false},
        {"icon truncated", 200, usable, png, true, Kind::Normal, Kind::Truncated},
        {"icon reset", 200, usable, png, true, Kind::Normal, Kind::Reset},
        {"icon server error", 200, usable, "down", true, Kind::Normal, Kind::Normal, false, false, 0, 500},
        {"icon half a PNG", 200, usable, png.substr(0, png.size() / 2), true},
        {"icon 5000 x 5000", 200, usable, grayPng(5000, 5000), true},
        {"link javascript", 200, R"({"singlegame":[{"icon":"@/icon.png","ituneslink":"javascript:x"}]})", png,
         true, Kind::Normal, Kind::Normal, false, true},
        {"link a local file", 200,
         R"({"singlegame":[{"icon":"@/icon.png","ituneslink":"file:///etc/passwd"}]})", png, true,
         Kind::Normal, Kind::Normal, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontWorld world;
        eng::HttpSettings client = LocalWebService::clientSettings();
        // Must happen before the server object is built, which takes the settings. The hanging row
        // uses 1000 ms so that it ends after about a second.
        if (c.timeoutMs) client.totalTimeoutMs = c.timeoutMs;
        LocalWebService web(client);
        web.holdPopUpDocuments();
        std::string document = c.document;
        // The search starts from the front after each replacement, so the server's address must
        // contain no '@' itself, or the loop would not end. A document without a mark, such as
        // "{", passes unchanged.
        for (std::size_t at; (at = document.find('@')) != std::string::npos;)
            document.replace(at, 1, web.base());
        web.route(kDocumentPath, {c.status, document, {}, 0, c.kind});
        // With an empty body the path gets no route, yet the row "icon missing on the server"
        // still expects one hit, so requests are counted for unserved paths too.
        if (!c.iconBody.empty()) web.route("/icon.png", {c.iconStatus, c.iconBody, {}, 0, c.iconKind});
        eng::LogCapture log;
        world.start(MainScreen::scene());
        MainScreen* screen = world.top<MainScreen>();
        // A failed document is recognised by its log line. A document that arrives may lead to
        // nothing visible at all, so there the hits and a short extra wait have to do.
        if (c.documentFails) {
            ASSERT_TRUE(LocalWebService::frameUntil(
                [&] { return log.contains("onHttpRequestCompleted - Response failed"); }));
        } else {
            std::vector<std::string> paths = {kDocumentPath};
            if (c.iconRequested) paths.push_back("/icon.png");
            settle(web, paths);
        }

        // The frame, the flag and the texture must agree; a flag set without a texture would make
        // a later visit trust an icon that is not there.
        EXPECT_EQ(screen->featuredFrame()->isVisible(), c.frameShown);
        EXPECT_EQ(isNewGameTextureLoaded, c.frameShown);
        EXPECT_EQ(webNewGameTexture != nullptr, c.frameShown);
        EXPECT_EQ(web.hits("/icon.png"), c.iconRequested ? 1 : 0);
        // This line belongs to the document's request alone: the rows with a reset, truncated or
        // refused icon expect it to be absent.
        EXPECT_EQ(log.contains("onHttpRequestCompleted - Response failed"), c.documentFails);
        if (c.status != 200) {
            EXPECT_TRUE(log.contains("onHttpRequestCompleted - Response code: " + std::to_string(c.status)));
        }
        // The bytes are saved before their content is judged, so even "{" ends up in the file,
        // whereas a failed request must not leave one behind.
        if (c.documentFails) {
            EXPECT_FALSE(std::filesystem::exists(world.dir() / "data" / "singlegame.json"));
        } else {
            EXPECT_EQ(readFile(world.dir() / "data" / "singlegame.json"), document);
        }

        // Once the title takes touches: the frame's place opens nothing, and play still leads on.
        world.until(std::max(world.now(), 3.2f));
        // The taps below go to fixed places, which mean nothing on another screen, so the test
        // stops if the title has already been left.
        ASSERT_EQ(world.topClass(), "MainScreen");
        // The place is tapped whether the frame is visible or not. In the last two rows it is
        // visible, and it is the link that must be refused.
        world.tap(eng::Vec2(160 * scaleX, 200 * scaleY));
        EXPECT_TRUE(world.urls().opened().empty());
        EXPECT_EQ(world.calls("showMoreApps"), 0);
        world.tap(eng::Vec2(221 * scaleX, 472 * scaleY));
        world.advance(1.7f);
        EXPECT_EQ(world.topClass(), "LevelSelect");
    }
}

TEST(FeaturedGame, AnAnswerAfterTheScreenHasGoneIsDropped) {
    FrontWorld world;
    LocalWebService web;
    web.holdPopUpDocuments();
    web.answer(kDocumentPath, R"({"singlegame":[)" + element(web.url("/icon.png"), "https://s/x") + "]}", 200,
               500);
    web.answer("/icon.png", LocalWebService::png(8, 8));
    world.start(MainScreen::scene());
    // The hit shows that the request has reached the server while its delayed answer is still to
    // come, which is the moment to leave the screen.
    ASSERT_TRUE(LocalWebService::frameUntil([&] { return web.hits(kDocumentPath) == 1; }));
    world.start(eng::Scene::create()); // the main screen is left and freed
    world.frames(2);
    // Waits well past the delay of 500 given to the answer, so that it arrives with no screen left
    // to take it.
    LocalWebService::frameUntil([] { return false; }, std::chrono::milliseconds(900));
    EXPECT_FALSE(std::filesystem::exists(world.dir() / "data" / "singlegame.json"));
    EXPECT_EQ(web.hits("/icon.png"), 0);
    EXPECT_FALSE(isNewGameTextureLoaded);
}

TEST(FeaturedGame, AnIconArrivingAfterPlayIsNotShownAndTheNextVisitAsksAgain) {
    FrontWorld world;
    LocalWebService web;
    web.holdPopUpDocuments();
    web.answer(kDocumentPath, R"({"singlegame":[)" + element(web.url("/icon.png"), "https://s/x") + "]}");
    web.answer("/icon.png", LocalWebService::png(8, 8), 200, 500);
    world.start(MainScreen::scene());
    MainScreen* screen = world.top<MainScreen>();
    ASSERT_TRUE(LocalWebService::frameUntil([&] { return web.hits("/icon.png") == 1; }));
    // The screen itself stays alive here, unlike in the test above, so it is this flag alone that
    // must make the arriving icon be dropped.
    isSplash = false; // what the play button does
    LocalWebService::frameUntil([] { return false; }, std::chrono::milliseconds(900));
    EXPECT_FALSE(screen->featuredFrame()->isVisible());
    EXPECT_FALSE(isNewGameTextureLoaded);
    EXPECT_EQ(webNewGameTexture, nullptr);

    // Nothing was kept, so a new visit has to start again with the document: its count goes to 2,
    // where a kept icon would have left it at 1.
    world.start(MainScreen::scene());
    ASSERT_TRUE(LocalWebService::frameUntil([&] { return web.hits(kDocumentPath) == 2; }));
}
