// The more-games list against the loopback web service: the preloader's document and icon chain, every
// broken answer, the list built from the tables, the offline give-up, landscape values and answers that
// come after the list has gone.
#include "game/popups/RingAlert_MoreGame.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "game/screens/MainScreen.h"
#include "game/shell/state/BuildSettings.h"
#include "tests/game/popups/WebPopUpWorld.h"

#include <gtest/gtest.h>
#include <map>

using namespace veil_test;
using Kind = LocalWebService::Kind;

namespace {

constexpr const char* kDocument = "/webservice/api/moregames/5";

// The index goes into the address, the link and the name, so a value that lands in the wrong slot
// shows. Tests swap a name by searching for the exact text "appname":"Game 3"; with other spacing
// here find() would return npos and replace() would throw.
std::string entry(int i) {
    return R"({"icon":"@/icons/)" + std::to_string(i) + R"(.png","ituneslink":"https://store.test/game/)" +
           std::to_string(i) + R"(","appname":"Game )" + std::to_string(i) + R"("})";
}
std::string moreGames(int count) {
    std::string text = R"({"moregame":[)";
    for (int i = 0; i < count; ++i) {
        if (i) text += ',';
        text += entry(i);
    }
    return text + "]}";
}
std::string iconPath(int i) {
    return "/icons/" + std::to_string(i) + ".png";
}

class ListWorld : public WebPopUpWorld {
public:
    explicit ListWorld(int width = 768, int height = 1024,
                       const eng::HttpSettings& settings = LocalWebService::clientSettings(),
                       DesktopActivity::Options activity = {})
        : WebPopUpWorld(width, height, settings, activity) {
        // There are pictures for 120 entries, far more than the 16 tiles, so a list that stops at
        // 16 does so by its own limit and not for want of a reply. A test that needs another reply
        // for one icon sets it again afterwards.
        for (int i = 0; i < 120; ++i)
            web.answer(iconPath(i), LocalWebService::png(100, 100));
    }
    // As an opener does it.
    void open() {
        // The index is set before create(), because an offline list gives up inside create() and
        // puts it back to 0. The other way round, the 200 would cover that up.
        AlertIndex_MoreGame = 200;
        list = RingAlert_MoreGame::create();
        host->addChild(list.get(), 101, 1001);
    }
    bool attached() const { return list->getParent() == host; }
    int iconRequests() const { return static_cast<int>(web.requested("/icons/").size()); }

    eng::RefPtr<RingAlert_MoreGame> list; // kept, so a removed list can still be looked at
};

std::string textureFile(const eng::Sprite* sprite) {
    return sprite->getTextureFileName();
}

} // namespace

TEST(RingAlert_MoreGame, ThePreloaderFetchesTheDocumentThenEveryIconOneAtATimeInOrder) {
    ListWorld w;
    std::string document = moreGames(16);
    // Names as the service may send them: not ASCII, looking like a format, long.
    const std::map<int, std::string> names = {{3, "Bräut & Co ✿"}, {5, "%s%n%x"}, {7, std::string(300, 'w')}};
    for (const auto& [i, name] : names) {
        const std::string old = R"("appname":"Game )" + std::to_string(i) + R"(")";
        document.replace(document.find(old), old.size(), R"("appname":")" + name + R"(")");
    }
    document = w.withBase(document);
    w.web.held(kDocument, document); // released once the connecting state has been looked at
    // Holding icon 1 stops the chain after the first icon, so that the half-loaded list can be
    // looked at: icon 0 in place, icon 1 on its way.
    w.web.held(iconPath(1), LocalWebService::png(100, 100));
    eng::LogCapture log;
    w.open();

    // Connecting: the overlay and the turning spinner over the screen.
    const eng::RefPtr<eng::Node> connecting(w.list->connectingLayer()); // looked at after its removal
    ASSERT_NE(connecting.get(), nullptr);
    EXPECT_EQ(connecting->getLocalZOrder(), 15);
    EXPECT_EQ(w.list->spinner()->getPosition(), eng::Vec2(384 * scaleX, 492 * scaleY));
    EXPECT_FLOAT_EQ(w.list->spinner()->getScale(), minscale);
    w.world.frames(2);
    EXPECT_GT(w.list->spinner()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(w.list->panel(), nullptr) << "nothing is built before the document";
    w.web.release(kDocument);

    // After the first icon: shown, listening, the overlay gone; the second icon is on its way.
    ASSERT_TRUE(LocalWebService::frameUntil([&] { return w.web.hits(iconPath(1)) == 1; }));
    // A request for icon 1 can only follow the reply to icon 0, so from here the counter is 1. The
    // list shows itself and takes touches at this point and does not wait for the other fifteen
    // icons.
    EXPECT_EQ(w.list->connectingLayer(), nullptr);
    EXPECT_EQ(connecting->getParent(), nullptr);
    EXPECT_TRUE(w.list->panel()->isVisible());
    EXPECT_TRUE(w.list->backdrop()->isVisible());
    EXPECT_TRUE(w.list->isTouchEnabled());
    EXPECT_EQ(w.list->iconCounter(), 1);
    EXPECT_EQ(w.list->icon(0)->getTexture(), webTexture[0]);

    w.web.release(iconPath(1));
    ASSERT_TRUE(w.settle([] { return isLoadedAllImageFromServer == 1; }));
    EXPECT_EQ(readFile(w.data() / "moregame.json"), document);
    EXPECT_EQ(w.list->documentPath(), (w.data() / "moregame.json").string());
    EXPECT_TRUE(log.contains("Http Test, dump data: "));
    EXPECT_TRUE(log.contains("Path= " + (w.data() / "moregame.json").string()));
    // The order alone does not prove the chain, since several requests could be sent in order and
    // still overlap; mostAtOnce() below adds that they did not.
    std::vector<std::string> inOrder;
    for (int i = 0; i < 16; ++i)
        inOrder.push_back(iconPath(i));
    EXPECT_EQ(w.web.requested("/icons/"), inOrder);
    EXPECT_EQ(w.web.mostAtOnce("/icons/"), 1) << "never two icons at once";
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const std::string name = names.count(i) ? names.at(i) : "Game " + std::to_string(i);
        EXPECT_EQ(webStrIconURL[i], w.web.url(iconPath(i)));
        EXPECT_EQ(webStrMoregameURL[i], "https://store.test/game/" + std::to_string(i));
        EXPECT_EQ(webStrName[i], name);
        EXPECT_TRUE(log.contains("URL Value icon is" + std::to_string(i) + ": " + webStrIconURL[i]));
        EXPECT_TRUE(
            log.contains("URL Value ituneslink is" + std::to_string(i) + ": " + webStrMoregameURL[i]));
        EXPECT_TRUE(log.contains("URL Value appname is" + std::to_string(i) + ": " + name));
        ASSERT_NE(webTexture[i], nullptr);
        EXPECT_EQ(webTexture[i]->getPixelsWide(), 100);
        EXPECT_EQ(w.list->icon(i)->getTexture(), webTexture[i]);
        // The tests find the name as the tile's last child, so a node added after it would make
        // this cast fail.
        auto* label = dynamic_cast<eng::Label*>(w.list->tile(i)->getChildren().back());
        ASSERT_NE(label, nullptr);
        const std::string& shown = label->getString();
        // Of the sixteen names only the one of 300 letters is over 100 bytes, so it is the one
        // expected to be cut. rfind(text, 0) == 0 means that the name begins with the text, here
        // what is left after taking the three dots off.
        if (name.size() < 100) {
            EXPECT_EQ(shown, name) << "shown as it came, never as a format";
        } else { // too long for its tile: its start, cut with an ellipsis
            ASSERT_GT(shown.size(), 3u);
            EXPECT_EQ(shown.substr(shown.size() - 3), "...");
            EXPECT_EQ(name.rfind(shown.substr(0, shown.size() - 3), 0), 0u);
        }
    }
    EXPECT_EQ(AlertIndex_MoreGame, 200);
    EXPECT_TRUE(w.attached());

    // The textures are held by the tables: the purge of unused textures leaves them alone.
    eng::Texture2D* first = webTexture[0];
    // Removing the children and dropping the test's own reference lets the list go, which leaves
    // the references of the tables. The width is read as well as the pointer, because the pointer
    // would compare equal even if the texture had been freed.
    w.host->removeAllChildren();
    w.list = nullptr;
    w.world.frames(2);
    eng::Director::getInstance()->purgeUnusedTextures();
    EXPECT_EQ(webTexture[0], first);
    EXPECT_EQ(first->getPixelsWide(), 100);
}

// What the service sends is kept at the size it is shown: sixteen 4096 x 4096 icons are scaled down to
// their tiles when decoded, and names of 200 lines of 250 characters are cut to their tiles. The pictures
// the list holds then weigh within a few megabytes of those of an ordinary list.
TEST(RingAlert_MoreGame, HugeIconsAndLongNamesAreKeptAtTheSizeOfTheirTiles) {
    std::string line;
    while (line.size() < 250)
        line += "wedding ";
    // The doubled backslash writes a backslash and an n into the JSON, which is its escape for a
    // line break; a real line break inside a JSON string is not allowed.
    std::string longName;
    for (int i = 0; i < 200; ++i)
        longName += (i ? "\\n" : "") + line;
    const std::string hugeIcon = LocalWebService::png(4096, 4096);
    // The whole visit runs inside the lambda, so one list is gone before the next is measured. It
    // returns the bytes of the icons and names at four bytes a pixel. Checks in here are EXPECT,
    // since an ASSERT cannot be used in a function that returns a value.
    auto heldBytes = [&](bool hostile) {
        eng::HttpSettings settings = LocalWebService::clientSettings();
        settings.maxBodyBytes = 4 << 20; // room for the long names' document
        ListWorld w(768, 1024, settings);
        std::string document = moreGames(16);
        if (hostile) {
            for (int i = 0; i < 16; ++i) {
                const std::string old = R"("appname":"Game )" + std::to_string(i) + R"(")";
                document.replace(document.find(old), old.size(), R"("appname":")" + longName + R"(")");
                w.web.answer(iconPath(i), hugeIcon);
            }
        }
        w.web.answer(kDocument, w.withBase(document));
        w.open();
        // Sixteen pictures of 64 MB decoded one after the other: time to spare on a loaded machine.
        EXPECT_TRUE(LocalWebService::frameUntil([] { return isLoadedAllImageFromServer == 1; },
                                                std::chrono::seconds(90)));
        w.world.frames(6);
        std::size_t bytes = 0;
        for (int i = 0; i < 16; ++i) {
            const eng::Texture2D* icon = w.list->icon(i)->getTexture();
            // An icon of 100 x 100 weighs 40,000 bytes and one of 4096 x 4096 weighs 67,108,864,
            // so a single icon kept whole would go far past the 3 MiB allowed at the end.
            bytes += std::size_t(icon->getPixelsWide()) * std::size_t(icon->getPixelsHigh()) * 4;
            EXPECT_EQ(w.list->icon(i)->getContentSize(), eng::Size(100, 100)) << "stretched to its tile";
            auto* name = dynamic_cast<eng::Label*>(w.list->tile(i)->getChildren().back());
            EXPECT_NE(name, nullptr);
            if (!name) continue;
            const eng::Size size = name->getContentSize();
            bytes += std::size_t(size.width) * std::size_t(size.height) * 4;
            // Inside its tile: from x 120 to the tile's right edge, its two lines about y 90.
            const eng::Size tile = w.list->tile(i)->getContentSize();
            // The name hangs by the middle of its left edge, so its whole width lies to the right
            // of its x, and half its height lies above and half below its y.
            EXPECT_LE(name->getPositionX() + size.width, tile.width);
            EXPECT_LE(name->getPositionY() + size.height / 2, tile.height);
            EXPECT_GE(name->getPositionY() - size.height / 2, 0);
        }
        return bytes;
    };
    const std::size_t ordinary = heldBytes(false);
    const std::size_t hostile = heldBytes(true);
    EXPECT_LT(hostile, ordinary + (3u << 20)) << ordinary << " bytes for an ordinary list";
}

TEST(RingAlert_MoreGame, EveryBrokenAnswerEndsQuietly) {
    // Failed is a request without a usable reply: the overlay goes and a list without a panel
    // stays attached. Quiet is a document that is written to file but has no "moregame" array: the
    // list removes itself. Chain is a document with the array: the panel is built, the icons are
    // fetched as far as they can be, and the index stays 200.
    enum class End { Failed, Quiet, Chain };
    struct Row {
        const char* name;
        std::string document; // "@" is the server's address
        int status;
        Kind kind;
        std::map<int, std::string> icons; // replies in place of icon k's picture ("404": none)
        End end;
        // The two numbers part where an icon gets no good reply: with icon 3 missing there are 4
        // requests and a counter of 3. A body that is not a picture still counts, so a cut icon 2
        // leaves both at 16. An address that cannot be fetched stops the chain before a request,
        // so icon 9 without one gives 9 and 9.
        int iconRequests;
        int counter;
    };
    const std::string good = moreGames(16);
    const std::string overCap = good + std::string(1024 * 1024, ' ');
    // The ending .png is part of the text looked for, so entry 1 is not mistaken for entry 10. The
    // change is made in a copy, and the good document stays as it is for the other rows.
    auto with = [&](int k, const std::string& icon) {
        std::string text = good;
        const std::string old = "@/icons/" + std::to_string(k) + ".png";
        text.replace(text.find(old), old.size(), icon);
        return text;
    };
    const std::vector<Row> rows = {
        {"time-out", good, 200, Kind::Hang, {}, End::Failed, 0, 0},
        {"reset", good, 200, Kind::Reset, {}, End::Failed, 0, 0},
        {"404", "gone", 404, Kind::Normal, {}, End::Failed, 0, 0},
        {"500 with JSON", good, 500, Kind::Normal, {}, End::Failed, 0, 0},
        {"truncated", good, 200, Kind::Truncated, {}, End::Failed, 0, 0},
        {"over the cap", overCap, 200, Kind::Normal, {}, End::Failed, 0, 0},
        {"empty", "", 200, Kind::Normal, {}, End::Quiet, 0, 0},
        {"open brace", "{", 200, Kind::Normal, {}, End::Quiet, 0, 0},
        {"two bytes", "{}", 200, Kind::Normal, {}, End::Quiet, 0, 0},
        {"malformed", R"({"moregame":[{"icon":"@/icons/0.png")", 200, Kind::Normal, {}, End::Quiet, 0, 0},
        {"root array", "[" + good + "]", 200, Kind::Normal, {}, End::Quiet, 0, 0},
        {"member missing", R"({"games":[]})", 200, Kind::Normal, {}, End::Quiet, 0, 0},
        {"not an array", R"({"moregame":{"icon":"@/icons/0.png"}})", 200, Kind::Normal, {}, End::Quiet, 0, 0},
        {"garbage", std::string("\x01\xff<html>", 8), 200, Kind::Normal, {}, End::Quiet, 0, 0},
        {"no entries (15 bytes)", R"({"moregame":[]})", 200, Kind::Normal, {}, End::Chain, 0, 0},
        {"elements not objects",
         R"({"moregame":[1,"@/icons/0.png",null]})",
         200,
         Kind::Normal,
         {},
         End::Chain,
         0,
         0},
        {"wrong field types",
         R"({"moregame":[{"icon":5,"ituneslink":true,"appname":[]}]})",
         200,
         Kind::Normal,
         {},
         End::Chain,
         0,
         0},
        {"5 entries", moreGames(5), 200, Kind::Normal, {}, End::Chain, 5, 5},
        {"120 entries", moreGames(120), 200, Kind::Normal, {}, End::Chain, 16, 16},
        {"icon 2 cut", good, 200, Kind::Normal, {{2, cutPng()}}, End::Chain, 16, 16},
        {"icon 4 claims 5000 x 5000", good, 200, Kind::Normal, {{4, claimsToBe(5000)}}, End::Chain, 16, 16},
        {"icon 6 over the cap",
         good,
         200,
         Kind::Normal,
         {{6, std::string(1024 * 1024 + 1, 'x')}},
         End::Chain,
         16,
         16},
        {"icon 3 a JPEG", good, 200, Kind::Normal, {{3, quartersJpeg(100, 100)}}, End::Chain, 16, 16},
        {"icon 3 missing", good, 200, Kind::Normal, {{3, "404"}}, End::Chain, 4, 3},
        {"icon 0 a local file", with(0, "file:///x"), 200, Kind::Normal, {}, End::Chain, 0, 0},
        {"icon 0 over ftp", with(0, "ftp://x"), 200, Kind::Normal, {}, End::Chain, 0, 0},
        {"icon 9 without an address", with(9, ""), 200, Kind::Normal, {}, End::Chain, 9, 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ListWorld w(768, 1024, shortWait());
        const std::string document = w.withBase(row.document);
        w.web.route(kDocument, {row.status, document, {}, 0, row.kind});
        for (const auto& [k, reply] : row.icons) {
            if (reply == "404")
                w.web.answer(iconPath(k), "gone", 404);
            else
                w.web.answer(iconPath(k), reply);
        }
        eng::LogCapture log;
        w.open();
        // A row of the Chain kind does not change the index, so it has settled when the file is
        // there and both counts are reached. The file has to be part of it: in rows that expect 0
        // and 0 the counts are right before the document has even come.
        ASSERT_TRUE(w.settle([&] {
            return AlertIndex_MoreGame != 200 ||
                   (w.has("moregame.json") && w.list->iconCounter() == row.counter &&
                    w.iconRequests() == row.iconRequests);
        }));
        // The further 150 ms give a request too many, or a late change of the globals, time to
        // show.
        LocalWebService::frameUntil([] { return false; }, std::chrono::milliseconds(150));

        const bool failed = row.end == End::Failed;
        EXPECT_EQ(AlertIndex_MoreGame, row.end == End::Chain ? 200 : 0);
        EXPECT_EQ(RingIndex, row.end == End::Chain ? 0 : 20);
        EXPECT_EQ(isWebPosterLoaded, failed ? 2 : 3);
        EXPECT_EQ(w.attached(), row.end != End::Quiet);
        EXPECT_EQ(w.iconRequests(), row.iconRequests);
        EXPECT_EQ(w.list->iconCounter(), row.counter);
        // The flag needs sixteen counted icons: a document of 5 entries that all arrive leaves it
        // at 0.
        EXPECT_EQ(isLoadedAllImageFromServer, row.counter == 16 ? 1 : 0);
        EXPECT_EQ(log.contains("onHttpRequestCompleted - Response failed"), failed);
        EXPECT_EQ(w.has("moregame.json"), !failed);
        EXPECT_EQ(w.list->documentPath(), failed ? "" : (w.data() / "moregame.json").string());
        if (!failed) {
            EXPECT_EQ(readFile(w.data() / "moregame.json"), document);
        }
        if (failed) {
            EXPECT_EQ(w.list->connectingLayer(), nullptr) << "the overlay goes, the empty list stays";
            EXPECT_EQ(w.list->panel(), nullptr);
        }
        if (row.end == End::Chain) {
            EXPECT_EQ(w.list->panel()->isVisible(), row.counter > 0);
        }
        for (const auto& [k, reply] : row.icons) {
            if (reply == "404" || k >= row.counter) continue;
            // Whether a reply is a picture is asked of the engine's own decoder, so the same check
            // serves the JPEG, which gets a texture, and the cut picture, which leaves the
            // placeholder and an empty slot.
            const bool decoded =
                eng::Image().initWithData(reinterpret_cast<const std::uint8_t*>(reply.data()), reply.size());
            if (decoded) {
                ASSERT_NE(webTexture[k], nullptr);
                EXPECT_EQ(w.list->icon(k)->getTexture(), webTexture[k]);
            } else {
                EXPECT_EQ(webTexture[k], nullptr);
                EXPECT_EQ(textureFile(w.list->icon(k)), "web_icon.png") << "the placeholder stays";
            }
        }
        if (std::string(row.name) == "120 entries") { // the rest is dropped (the sanitizers see any overflow)
            // Names are stored up to entry 99 although 16 icons are fetched, and entry 0 still has
            // its own name, so the entries from 100 on have not been written over the start.
            EXPECT_EQ(webStrName[99], "Game 99");
            EXPECT_EQ(webStrName[0], "Game 0");
        }
        if (std::string(row.name) == "elements not objects" || std::string(row.name) == "wrong field types") {
            EXPECT_EQ(webStrIconURL[0], "");
            EXPECT_EQ(webStrMoregameURL[0], "");
            EXPECT_EQ(webStrName[0], "");
        }
    }
}

namespace {

// The tables as a complete download leaves them: names, links and a texture of its own size per entry.
void fillTables(int count) {
    for (int i = 0; i < count; ++i) {
        webStrIconURL[i] = "https://icons.test/" + std::to_string(i) + ".png";
        webStrMoregameURL[i] = "https://store.test/game/" + std::to_string(i);
        webStrName[i] = "Game " + std::to_string(i);
        // Entry i gets a texture 10 + i pixels wide and 10 high, which takes (10 + i) x 10 x 4
        // bytes: for i = 5 that is 15 x 40 = 600.
        eng::Image image;
        image.initWithRGBA(10 + i, 10,
                           std::vector<std::uint8_t>(static_cast<std::size_t>((10 + i) * 40), 90));
        webTexture[i] = eng::Texture2D::createWithImage(image);
        // The table keeps a reference of its own, as it does after a real download. A test that
        // empties a slot therefore has to call release() for it.
        webTexture[i]->retain();
    }
    isLoadedAllImageFromServer = 1;
}

} // namespace

TEST(RingAlert_MoreGame, AfterACompleteDownloadTheListIsBuiltFromTheTablesWithoutARequest) {
    ListWorld w;
    fillTables(16);
    webStrMoregameURL[1] = "javascript:x";
    eng::Texture2D* missing = webTexture[2]; // an icon that never decoded
    // The slot is emptied before the release, so that the table does not point at a freed texture
    // in between.
    webTexture[2] = nullptr;
    missing->release();
    w.open();
    const DesignScale s = w.list->scale();

    eng::Sprite* backdrop = w.list->backdrop();
    EXPECT_EQ(backdrop->getPosition(), eng::Vec2(384 * s.x, 512 * s.y));
    EXPECT_FLOAT_EQ(backdrop->getScaleX(), s.x);
    EXPECT_FLOAT_EQ(backdrop->getScaleY(), s.y);
    EXPECT_EQ(backdrop->getOpacity(), 145);
    eng::Sprite* panel = w.list->panel();
    EXPECT_EQ(textureFile(panel), "web_moregameAlert1.png");
    EXPECT_EQ(panel->getPosition(), eng::Vec2(384 * s.x, 512 * s.y));
    EXPECT_TRUE(panel->isVisible());
    eng::ui::ScrollView* scroll = w.list->scrollView();
    EXPECT_EQ(scroll->getParent(), panel);
    EXPECT_EQ(scroll->getPosition(), eng::Vec2(0, 78));
    EXPECT_EQ(scroll->getContentSize(), eng::Size(panel->getContentSize().width, 860));
    // The container holds 8 rows of 128, which is 1024, while 860 of it can be seen, so the last
    // 164 come into view by scrolling.
    EXPECT_EQ(scroll->getInnerContainerSize(), eng::Size(panel->getContentSize().width, 1024));
    EXPECT_TRUE(scroll->isBounceEnabled());
    EXPECT_FALSE(scroll->isScrollBarEnabled());
    EXPECT_TRUE(scroll->isTouchEnabled());
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        eng::ui::Button* tile = w.list->tile(i);
        EXPECT_EQ(tile->getTag(), i);
        // Two tiles share a row: i % 2 picks the column and the whole-number division i / 2 the
        // row. Tile 0 stands at 964 and tile 15 at 964 - 128 x 7 = 68.
        EXPECT_EQ(tile->getPosition(), eng::Vec2(i % 2 ? 555.f : 211.f, 964.f - 128 * (i / 2)));
        EXPECT_FLOAT_EQ(tile->getZoomScale(), 0.01f);
        EXPECT_EQ(w.list->icon(i)->getPosition(), eng::Vec2(59, 61.5f));
        EXPECT_EQ(w.list->icon(i)->getContentSize(), eng::Size(100, 100))
            << "a downloaded icon fills the placeholder";
        if (i == 2) {
            EXPECT_EQ(textureFile(w.list->icon(i)), "web_icon.png");
        } else {
            EXPECT_EQ(w.list->icon(i)->getTexture(), webTexture[i]);
        }
        auto* label = dynamic_cast<eng::Label*>(tile->getChildren().back());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "Game " + std::to_string(i));
        EXPECT_EQ(label->getPosition(), eng::Vec2(120, 90));
        EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0, 0.5f));
        EXPECT_FLOAT_EQ(label->getFontSize(), 18);
        // The channels cannot be negative, so a sum of 0 means black.
        EXPECT_EQ(label->getTextColor().r + label->getTextColor().g + label->getTextColor().b, 0);
    }
    EXPECT_EQ(w.list->tile(16), nullptr);
    EXPECT_EQ(w.list->header()->getPosition(),
              eng::Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2));
    EXPECT_FALSE(w.list->header()->isTouchEnabled());
    EXPECT_EQ(w.list->closeButton()->getPosition(), eng::Vec2(735, 993));
    EXPECT_TRUE(w.list->isTouchEnabled());

    // The pop-in: 1.1 x the smaller factor at 0.5 s, the smaller factor at 0.7 s (its time 0 is the first
    // frame after the opening).
    w.world.frames(31);
    EXPECT_NEAR(panel->getScale(), 1.1f * s.min, 0.01f);
    w.world.frames(12);
    EXPECT_NEAR(panel->getScale(), s.min, 0.01f);

    eng::LogCapture log;
    w.world.audio().clearCalls();
    w.world.tapOn(w.list->tile(0));
    w.world.tapOn(w.list->tile(1));
    EXPECT_EQ(w.world.count("button.mp3"), 2);
    EXPECT_EQ(w.world.urls().opened(), std::vector<std::string>{"https://store.test/game/0"})
        << "a script link is never opened";
    EXPECT_TRUE(log.contains("Request to: https://store.test/game/0"));
    EXPECT_TRUE(w.attached()) << "a tile leaves the list open";

    w.world.tapOn(w.list->closeButton());
    EXPECT_FALSE(w.list->isTouchEnabled());
    // The list is still there 0.55 s after the tap and gone at 0.65 s, so its closing ends between
    // the two; touches are off from the tap on.
    w.world.advance(0.55f);
    EXPECT_TRUE(w.attached());
    w.world.advance(0.1f);
    EXPECT_FALSE(w.attached());
    EXPECT_EQ(RingIndex, 20);
    EXPECT_EQ(isWebPosterLoaded, 2);
    EXPECT_EQ(AlertIndex_MoreGame, 0);
    EXPECT_TRUE(w.web.requested().empty()) << "built from memory";
}

TEST(RingAlert_MoreGame, OfflineItSaysSoAndIsGoneOnceItsOpenerHasAttachedIt) {
    ListWorld w(768, 1024, LocalWebService::clientSettings(), veil_test::offline());
    AlertIndex_MoreGame = 200;
    // By the time create() returns, the globals are given back and the message is shown, yet it
    // still returns a list. That list has to live until the opener has attached it, and it takes
    // itself off its host in the next frame.
    RingAlert_MoreGame* list = RingAlert_MoreGame::create();
    ASSERT_NE(list, nullptr) << "openers attach it unchecked";
    EXPECT_EQ(AlertIndex_MoreGame, 0);
    EXPECT_EQ(RingIndex, 20);
    EXPECT_EQ(isWebPosterLoaded, 2);
    ASSERT_EQ(w.world.boxes().shown().size(), 1u);
    EXPECT_EQ(w.world.boxes().shown()[0].message, "Please check your internet connection and try again");
    EXPECT_EQ(w.world.boxes().shown()[0].title, "No connection to store");
    // This reference keeps the list alive after its removal, so that getParent() can be asked
    // below.
    const eng::RefPtr<RingAlert_MoreGame> kept(list);
    w.host->addChild(list, 101, 1001);
    EXPECT_EQ(list->getParent(), w.host);
    w.world.frames(1);
    EXPECT_EQ(list->getParent(), nullptr) << "no empty list stays over the screen";
    EXPECT_EQ(w.host->getChildByTag(1001), nullptr);
    EXPECT_TRUE(w.web.requested().empty());
}

TEST(RingAlert_MoreGame, InLandscapeTheListTakesItsLandscapeValues) {
    {
        ListWorld w(1024, 768);
        deviceOrientation = 1;
        // The held document keeps the list in its connecting state, which filled tables would
        // skip; the block then ends this world before the second one is made.
        w.web.held(kDocument, "");
        w.open();
        const DesignScale s = w.list->scale();
        EXPECT_FLOAT_EQ(s.min, 0.75f);
        auto* picture = dynamic_cast<eng::Sprite*>(w.list->connectingLayer()->getChildren().front());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getPosition(), eng::Vec2(512 * s.x, 384 * s.y));
        EXPECT_EQ(picture->getOpacity(), 145);
        EXPECT_EQ(w.list->spinner()->getPosition(), eng::Vec2(512 * s.x, 360 * s.y));
    }
    ListWorld w(1024, 768);
    deviceOrientation = 1;
    // Here the tables are full before open(), so that the list is built at once and its landscape
    // values can be read without a server reply.
    fillTables(16);
    w.open();
    const DesignScale s = w.list->scale();
    EXPECT_EQ(w.list->backdrop()->getPosition(), eng::Vec2(512 * s.x, 384 * s.y));
    EXPECT_EQ(w.list->panel()->getPosition(), eng::Vec2(512 * s.x, 384 * s.y));
    EXPECT_EQ(textureFile(w.list->panel()), "web_moregameAlert.png");
    EXPECT_FLOAT_EQ(w.list->scrollView()->getContentSize().height, 435);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(textureFile(w.list->tile(i)->getRendererNormal()), "game_box.png");
        EXPECT_FLOAT_EQ(w.list->tile(i)->getPosition().x, i % 2 ? 560.f : 192.f);
    }
    EXPECT_EQ(w.list->header()->getPosition(), eng::Vec2(415.5f, 338));
    EXPECT_EQ(textureFile(w.list->header()->getRendererNormal()), "web_alert_upper.png");
    EXPECT_EQ(w.list->closeButton()->getPosition(), eng::Vec2(788, 636));
}

TEST(RingAlert_MoreGame, AnIconAfterPlayEndsTheChainAndAnswersForAGoneListChangeNothing) {
    // Play tapped while icon 2 is on its way: the selector is given back, the chain ends, the list stays.
    {
        ListWorld w;
        w.web.answer(kDocument, w.withBase(moreGames(16)));
        w.web.held(iconPath(2), LocalWebService::png(100, 100));
        w.open();
        ASSERT_TRUE(LocalWebService::frameUntil([&] { return w.web.hits(iconPath(2)) == 1; }));
        // The reply that comes next is a good picture. With isSplash false it is dropped all the
        // same: the counter stays at 2 for icons 0 and 1, slot 2 stays empty and icon 3 is not
        // asked for.
        isSplash = false;
        w.web.release(iconPath(2));
        ASSERT_TRUE(w.settle([] { return AlertIndex_MoreGame == 0; }));
        EXPECT_EQ(RingIndex, 20);
        EXPECT_EQ(w.list->iconCounter(), 2);
        EXPECT_EQ(webTexture[2], nullptr);
        EXPECT_EQ(w.web.hits(iconPath(3)), 0);
        EXPECT_TRUE(w.attached());
    }
    // Taken off its screen while icon 2 is on its way, yet still alive: a detached list hears nothing.
    {
        ListWorld w;
        w.web.answer(kDocument, w.withBase(moreGames(16)));
        w.web.held(iconPath(2), LocalWebService::png(100, 100));
        w.open();
        ASSERT_TRUE(LocalWebService::frameUntil([&] { return w.web.hits(iconPath(2)) == 1; }));
        // The fixture still holds the list, so it is alive but without a parent when the reply is
        // released. Unlike the case above it gives nothing back: the index stays 200 and RingIndex
        // stays 0.
        w.list->removeFromParent();
        RingIndex = 0;
        w.web.release(iconPath(2));
        LocalWebService::frameUntil([] { return false; }, std::chrono::milliseconds(300));
        EXPECT_EQ(w.list->iconCounter(), 2);
        EXPECT_EQ(webTexture[2], nullptr);
        EXPECT_EQ(w.web.hits(iconPath(3)), 0);
        EXPECT_EQ(AlertIndex_MoreGame, 200);
        EXPECT_EQ(RingIndex, 0);
    }
    // The main screen replaced while the document or icon 3 is held: nothing of the old list runs.
    for (const bool holdDocument : {true, false}) {
        SCOPED_TRACE(holdDocument ? "document" : "icon 3");
        FrontWorld world;
        LocalWebService web;
        for (int i = 0; i < 16; ++i)
            web.answer(iconPath(i), LocalWebService::png(100, 100));
        web.answer("/webservice/api/singlegame/5", "{}");
        web.held("/webservice/api/banner/5", "");
        std::string document = moreGames(16);
        // The "@" signs are replaced here one by one, searching from the start each time; the
        // address put in must not hold an "@" itself, or the loop would not end.
        for (std::size_t at; (at = document.find('@')) != std::string::npos;)
            document.replace(at, 1, web.base());
        if (holdDocument)
            web.held(kDocument, document);
        else
            web.answer(kDocument, document);
        // Icon 3 is held in both rounds, but in the document round nobody has asked for it when it
        // is released. Its release then serves the second visit.
        web.held(iconPath(3), LocalWebService::png(100, 100));
        world.start(MainScreen::scene());
        const std::string waitingFor = holdDocument ? kDocument : iconPath(3);
        ASSERT_TRUE(LocalWebService::frameUntil([&] { return web.hits(waitingFor) == 1; }));
        world.start(eng::Scene::create());
        world.frames(2);
        RingIndex = 0;
        web.release(kDocument);
        web.release(iconPath(3));
        LocalWebService::frameUntil([] { return false; }, std::chrono::milliseconds(400));
        EXPECT_EQ(AlertIndex_MoreGame, 200) << "the gone list's answer touches no global";
        EXPECT_EQ(RingIndex, 0);
        EXPECT_EQ(webTexture[3], nullptr);
        EXPECT_EQ(web.hits(iconPath(4)), 0);
        EXPECT_EQ(std::filesystem::exists(world.dir() / "data" / "moregame.json"), !holdDocument);

        // Back on the main screen: the new preloader fills the tables alone, from entry 0.
        world.start(MainScreen::scene());
        ASSERT_TRUE(LocalWebService::frameUntil([] { return isLoadedAllImageFromServer == 1; }));
        world.frames(10);
        EXPECT_EQ(web.mostAtOnce("/icons/"), 1);
        // The first visit's requests stay in the count. With the document held it asked for no
        // icon, so icon 0 has 1; with icon 3 held it had already fetched icon 0, which makes 2.
        // Icon 4 was out of the old chain's reach both times, so it has 1.
        EXPECT_EQ(web.hits(iconPath(0)), holdDocument ? 1 : 2);
        EXPECT_EQ(web.hits(iconPath(4)), 1);
        for (int i = 0; i < 16; ++i)
            EXPECT_NE(webTexture[i], nullptr) << i;
    }
}

TEST(RingAlert_MoreGame, AListWithoutEntriesLeavesTheMainScreensButtonOnTheStorePage) {
    FrontWorld world;
    LocalWebService web;
    web.answer("/webservice/api/singlegame/5", "{}");
    web.held("/webservice/api/banner/5", "");
    web.answer(kDocument, R"({"moregame":[]})");
    world.start(MainScreen::scene());
    auto* screen = world.top<MainScreen>();
    // The empty list sends no icon request to wait for, so the file is the sign that the document
    // has arrived.
    ASSERT_TRUE(LocalWebService::frameUntil(
        [&] { return std::filesystem::exists(world.dir() / "data" / "moregame.json"); }));
    EXPECT_EQ(readFile(world.dir() / "data" / "moregame.json").size(), 15u);
    auto* preloader = dynamic_cast<RingAlert_MoreGame*>(screen->getChildByTag(1001));
    ASSERT_NE(preloader, nullptr) << "an empty list stays attached, hidden";
    EXPECT_FALSE(preloader->panel()->isVisible());
    // The larger of the two times is taken, because waiting for the file may already have carried
    // the world past 3.2 s.
    world.until(std::max(world.now(), 3.2f));
    world.tapOn(screen->moreGamesItem());
    EXPECT_EQ(screen->getChildByTag(1005), nullptr);
    ASSERT_EQ(world.urls().opened().size(), 1u);
    EXPECT_EQ(world.urls().opened().back(), kDeveloperPageLink);
    EXPECT_TRUE(web.requested("/icons/").empty());
}
