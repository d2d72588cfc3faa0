// The featured game against a local web service: the whole road from the "singlegame" document to the
// framed icon and its link, the kept icon of later visits, and every broken answer.
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/screens/MainScreen.h"
#include "support/FrontWorld.h"
#include "support/LocalWebService.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using front_test::FrontWorld;
using veil_test::LocalWebService;

namespace {

constexpr const char* kDocumentPath = "/webservice/api/singlegame/5";

std::string element(const std::string& icon, const std::string& link) {
    return R"({"icon":")" + icon + R"(","ituneslink":")" + link + R"(","appname":"x"})";
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lets the answers of the named paths arrive (each hit once), then a little more.
void settle(LocalWebService& web, const std::vector<std::string>& paths) {
    LocalWebService::frameUntil([&] {
        for (const auto& path : paths)
            if (web.hits(path) == 0) return false;
        return true;
    });
    LocalWebService::frameUntil([] { return false; }, std::chrono::milliseconds(250));
}

void expectFrameLayout(MainScreen* screen) {
    eng::Sprite* frame = screen->featuredFrame();
    EXPECT_EQ(frame->getPosition(), eng::Vec2(160 * scaleX, 200 * scaleY));
    EXPECT_EQ(frame->getLocalZOrder(), 14);
    EXPECT_GT(frame->getNumberOfRunningActions(), 0u) << "the frame pulses";
    EXPECT_EQ(screen->featuredIcon()->getParent(), frame);
    EXPECT_EQ(screen->featuredIcon()->getLocalZOrder(), -1);
    EXPECT_EQ(screen->featuredRays()->getLocalZOrder(), -2);
    EXPECT_GT(screen->featuredRays()->getNumberOfRunningActions(), 0u) << "the rays turn";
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
    web.answer("/icons/3.png", LocalWebService::png(48, 40));
    eng::LogCapture log;
    world.start(MainScreen::scene());
    MainScreen* screen = world.top<MainScreen>();
    expectFrameLayout(screen);
    EXPECT_FALSE(screen->featuredFrame()->isVisible());

    ASSERT_TRUE(LocalWebService::frameUntil([] { return isNewGameTextureLoaded; }));
    EXPECT_EQ(readFile(world.dir() / "data" / "singlegame.json"), document);
    EXPECT_EQ(screen->featuredFilePath(), (world.dir() / "data" / "singlegame.json").string());
    for (int i = 0; i < 3; ++i) {
        const std::string line = "URL Value icon is" + std::to_string(i) + ": " +
                                 web.url("/icons/" + std::to_string(i + 1) + ".png");
        EXPECT_TRUE(log.contains(line)) << line;
    }
    EXPECT_TRUE(log.contains(web.url("/icons/3.png"))) << "the icon address is logged when it is fetched";
    EXPECT_EQ(web.hits("/icons/1.png") + web.hits("/icons/2.png"), 0);
    EXPECT_EQ(webIconLink_Stable, "https://store.example/three");
    EXPECT_EQ(webStrIconURL1[1], web.url("/icons/3.png"));
    EXPECT_EQ(webStrMoregameURL1[1], "https://store.example/three");
    ASSERT_NE(webNewGameTexture, nullptr);
    EXPECT_EQ(webNewGameTexture->getPixelsWide(), 48);
    EXPECT_TRUE(screen->featuredFrame()->isVisible());
    EXPECT_EQ(screen->featuredIcon()->getTexture(), webNewGameTexture);
    expectFrameLayout(screen);

    // Once touch is on, the frame opens the featured app's link.
    world.until(std::max(world.now(), 3.1f));
    world.audio().clearCalls();
    world.tapOn(screen->featuredFrame());
    EXPECT_EQ(world.count("button.mp3"), 1);
    ASSERT_FALSE(world.urls().opened().empty());
    EXPECT_EQ(world.urls().opened().back(), "https://store.example/three");

    // The kept icon outlives the purge of unused textures and a later visit offline fetches nothing.
    eng::Texture2D* kept = webNewGameTexture;
    world.start(eng::Scene::create());
    world.frames(2);
    eng::Director::getInstance()->purgeUnusedTextures();
    DesktopActivity::Options offline;
    offline.offline = true;
    DesktopActivity::install(offline);
    world.start(MainScreen::scene());
    screen = world.top<MainScreen>();
    EXPECT_TRUE(screen->featuredFrame()->isVisible());
    EXPECT_EQ(screen->featuredIcon()->getTexture(), kept);
    EXPECT_EQ(kept->getPixelsWide(), 48);
    expectFrameLayout(screen);
    world.advance(0.5f);
    EXPECT_EQ(web.hits(kDocumentPath), 1);
}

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
    EXPECT_EQ(web.hits("/icons/b.png"), 0);
}

TEST(FeaturedGame, BrokenAnswersLeaveTheFrameHiddenAndKeepNothing) {
    struct Case {
        const char* name;
        int status;
        std::string document; // "@" stands for the server's own address
        std::string iconBody; // served at /icon.png; empty: not served
        bool iconRequested;
    };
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
        {"icon not a picture", 200, R"({"singlegame":[{"icon":"@/icon.png","ituneslink":"https://s/x"}]})",
         "<html>not found</html>", true},
        {"icon missing on the server", 200,
         R"({"singlegame":[{"icon":"@/icon.png","ituneslink":"https://s/x"}]})", "", true},
        {"document missing", 404, "gone", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontWorld world;
        LocalWebService web;
        web.holdPopUpDocuments();
        std::string document = c.document;
        for (std::size_t at; (at = document.find('@')) != std::string::npos;)
            document.replace(at, 1, web.base());
        web.answer(kDocumentPath, document, c.status);
        if (!c.iconBody.empty()) web.answer("/icon.png", c.iconBody);
        eng::LogCapture log;
        world.start(MainScreen::scene());
        MainScreen* screen = world.top<MainScreen>();
        std::vector<std::string> paths = {kDocumentPath};
        if (c.iconRequested) paths.push_back("/icon.png");
        settle(web, paths);

        EXPECT_FALSE(screen->featuredFrame()->isVisible());
        EXPECT_FALSE(isNewGameTextureLoaded);
        EXPECT_EQ(webNewGameTexture, nullptr);
        EXPECT_EQ(web.hits("/icon.png"), c.iconRequested ? 1 : 0);
        EXPECT_EQ(log.contains("onHttpRequestCompleted - Response failed"), c.status != 200);
        if (c.status != 200) {
            EXPECT_TRUE(log.contains("onHttpRequestCompleted - Response code: 404"));
            EXPECT_FALSE(std::filesystem::exists(world.dir() / "data" / "singlegame.json"));
        } else {
            EXPECT_EQ(readFile(world.dir() / "data" / "singlegame.json"), document);
        }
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
    ASSERT_TRUE(LocalWebService::frameUntil([&] { return web.hits(kDocumentPath) == 1; }));
    world.start(eng::Scene::create()); // the main screen is left and freed
    world.frames(2);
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
    isSplash = false; // what the play button does
    LocalWebService::frameUntil([] { return false; }, std::chrono::milliseconds(900));
    EXPECT_FALSE(screen->featuredFrame()->isVisible());
    EXPECT_FALSE(isNewGameTextureLoaded);
    EXPECT_EQ(webNewGameTexture, nullptr);

    world.start(MainScreen::scene());
    ASSERT_TRUE(LocalWebService::frameUntil([&] { return web.hits(kDocumentPath) == 2; }));
}
