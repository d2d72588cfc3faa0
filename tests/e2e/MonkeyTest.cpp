// The monkey: a seeded random player over the whole game, launched as the host launches it (desktop
// activity offline, a fresh data folder), through every screen it happens to reach. Chance alone never
// gets it deep into the levels, so each seed's events are shared between the launch and a start from
// every navigation route, and every screen takes random input. As it goes: no missing asset, the
// scene's node count and the resident set bounded, no wedged screen (see support/InputWatch.h); at the
// end the level map is still reached with back keys and taps.
//
// Three seeds of 20,000 events run with the suite (and under the sanitizers). A longer run:
//   VEIL_MONKEY_SEEDS=100-119 VEIL_MONKEY_EVENTS=200000 build/tests/e2e_tests --gtest_filter='Seeds/Monkey.*'
// VEIL_MONKEY_SEEDS takes a count ("20": seeds 1 to 20), a range ("100-119") or a list ("4,9,31").
#include "tests/support/Monkey.h"
#include "engine/core/Director.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/platform/files/MissingAssets.h"
#include "engine/platform/mainthread/MainThread.h"
#include "engine/platform/settings/UserDefault.h"
#include "engine/render/TextureCache.h"
#include "game/levels/common/LevelTemplate.h"
#include "game/popups/RingAlertExtra.h"
#include "game/shell/desktop/DesktopActivity.h"
#include "game/shell/launch/AppDelegate.h"
#include "game/shell/navigation/Routes.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/state/Globals.h"
#include "tests/support/FrontWorld.h"
#include "tests/support/InputWatch.h"
#include "tests/support/ProcessMemory.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using veil_test::FrontWorld;
using veil_test::HeadlessScreen;

namespace {

constexpr std::size_t kNodeLimit = 5000;        // in the running scene
constexpr long kResidentGrowthKiB = 600 * 1024; // after the first few thousand events

std::vector<unsigned> seedsFromEnvironment() {
    const char* text = std::getenv("VEIL_MONKEY_SEEDS");
    if (!text || !*text) return {1, 2, 3};
    const std::string spec(text);
    std::vector<unsigned> seeds;
    if (const auto dash = spec.find('-'); dash != std::string::npos) {
        const unsigned from = std::stoul(spec.substr(0, dash)), to = std::stoul(spec.substr(dash + 1));
        for (unsigned s = from; s <= to; ++s)
            seeds.push_back(s);
    } else if (spec.find(',') != std::string::npos) {
        std::stringstream list(spec);
        for (std::string item; std::getline(list, item, ',');)
            seeds.push_back(std::stoul(item));
    } else {
        for (unsigned s = 1, n = std::stoul(spec); s <= n; ++s)
            seeds.push_back(s);
    }
    return seeds;
}

long eventsFromEnvironment() {
    const char* text = std::getenv("VEIL_MONKEY_EVENTS");
    return text && *text ? std::stol(text) : 20000;
}

template <class T> T* find(eng::Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (eng::Node* child : node->getChildren())
        if (T* found = find<T>(child)) return found;
    return nullptr;
}

std::size_t nodeCount(const eng::Node* node) {
    if (!node) return 0;
    std::size_t n = 1;
    for (const eng::Node* child : node->getChildren())
        n += nodeCount(child);
    return n;
}

// The game on a headless screen that is drawn only for the shots, played by the monkey.
class MonkeyRun {
public:
    MonkeyRun(unsigned seed, int width, int height)
        : width_(width), height_(height), world_(width, height, veil_test::offline()), gl_(width, height),
          missing_(*eng::FileUtils::getInstance()), monkey_(seed, [this] { frame(); }) {
        gl_.drawOnlyForShots();
    }

    bool ready() const { return gl_.ready(); }
    void launch() {
        gameStartupHook(nullptr);
        currentApplication()->applicationDidFinishLaunching();
        ++launches_;
    }

    void frame() {
        auto* director = eng::Director::getInstance();
        director->mainLoop(1.0f / 60);
        // The exit dialog's yes ends the game: the player starts it again, in a new process.
        if (director->isEnding()) {
            relaunch();
            return;
        }
        watch_.afterFrame(1.0f / 60);
        if (watch_.wedged() && wedgedOn_.empty()) wedgedOn_ = screen();
        screens_.insert(screen());
    }

    std::string screen() const { return world_.topClass(); }
    veil_test::Monkey& monkey() { return monkey_; }
    // One random event, counted against the screen it falls on.
    void step() {
        if (const std::string on = screen(); !on.empty()) ++eventsOn_[on];
        monkey_.step();
    }
    // Takes the route's entry from wherever the monkey left the game, and waits out its transition.
    void enter(const Route& route) {
        monkey_.settle();
        ScreenManager::go(route.entry);
        advance(route.seconds + 0.1f);
    }
    const std::map<std::string, long>& eventsOn() const { return eventsOn_; }
    const veil_test::WedgeWatch& watch() const { return watch_; }
    const std::string& wedgedOn() const { return wedgedOn_; }
    const std::set<std::string>& screens() const { return screens_; }
    std::vector<std::string> missing() const { return missing_.names(); }
    int launches() const { return launches_; }
    std::string shot(const std::string& name) { return gl_.shot(name); }

    void advance(float seconds) {
        for (int n = static_cast<int>(seconds * 60 + 0.5f); n > 0; --n)
            frame();
    }

    // Back keys and taps on the screens' own buttons, as a player who wants the level map would do.
    bool reachLevelMap() {
        monkey_.settle();
        for (int attempt = 0; attempt < 40; ++attempt) {
            if (screen() == "LevelSelect" && veil_test::touchAccepted()) return true;
            if (auto* dialog = find<RingAlertExtra>(eng::Director::getInstance()->getRunningScene())) {
                // A level's exit dialog leads to the map by "not now"; the title's closes by "no".
                advance(0.5f);
                eng::Sprite* button = dialog->rateButton() ? dialog->secondButton() : dialog->firstButton();
                if (button) monkey_.tapAt(FrontWorld::centreOf(button));
            } else if (screen() == "MainScreen") {
                advance(3.5f); // the title's choreography turns touch on
                tapDesign(221, 472);
            } else if (world_.top<LevelTemplate>()) {
                monkey_.backKey(); // the exit dialog, whose "not now" leads to the map
            } else if (screen() == "LastScreen") {
                advance(1.0f);
                tapDesign(324, 60);
            } else {
                monkey_.backKey();
            }
            advance(2.0f);
        }
        return screen() == "LevelSelect" && veil_test::touchAccepted();
    }

private:
    void tapDesign(float x, float y) { monkey_.tapAt(eng::Vec2(x * scaleX, y * scaleY)); }

    // What a new process would start from: the director, the globals and the settings store fresh,
    // the data folder as the last run left it.
    void relaunch() {
        gameShutdown();
        auto* director = eng::Director::getInstance();
        director->reset();
        director->setVisibleSize(eng::Size(static_cast<float>(width_), static_cast<float>(height_)));
        director->setDrawHook([](eng::Scene*) {});
        director->setPurgeTexturesHook([] { eng::TextureCache::getInstance().removeUnusedTextures(); });
        eng::MainThread::bind(director->getTaskQueue());
        resetGlobals();
        eng::TextureCache::getInstance().removeUnusedTextures();
        eng::UserDefault::destroyInstance();
        DesktopActivity::install(veil_test::offline());
        watch_.clear();
        launch();
    }

    int width_, height_;
    FrontWorld world_;
    HeadlessScreen gl_;
    eng::MissingAssets missing_;
    veil_test::WedgeWatch watch_;
    veil_test::Monkey monkey_;
    std::set<std::string> screens_;
    std::map<std::string, long> eventsOn_;
    std::string wedgedOn_;
    int launches_ = 0;
};

class Monkey : public ::testing::TestWithParam<unsigned> {};

TEST_P(Monkey, PlaysTheWholeGameWithoutAFaultAndStillReachesTheLevelMap) {
    const unsigned seed = GetParam();
    const long events = eventsFromEnvironment();
    // Two phone shapes, by seed.
    const int width = seed % 2 ? 768 : 1080, height = seed % 2 ? 1024 : 1920;
    MonkeyRun run(seed, width, height);
    ASSERT_TRUE(run.ready());
    run.launch();

    const auto started = std::chrono::steady_clock::now();
    long baseline = -1;
    std::size_t mostNodes = 0;
    // The launch, then a start from every route, with an equal share of the events each. Within a
    // route's share the monkey starts from the route again whenever it has wandered off its screen.
    const std::size_t starts = 1 + routes().size();
    for (std::size_t start = 0; start < starts; ++start) {
        const Route* route = start > 0 ? &routes()[start - 1] : nullptr;
        std::string landing;
        const long from = events * static_cast<long>(start) / static_cast<long>(starts);
        const long to = events * static_cast<long>(start + 1) / static_cast<long>(starts);
        for (long i = from; i < to; ++i) {
            if (route && run.screen() != landing) {
                run.enter(*route);
                landing = run.screen();
            }
            run.step();
            ASSERT_FALSE(run.watch().wedged())
                << "seed " << seed << ", event " << i << ": no touch accepted and nothing animating for "
                << veil_test::WedgeWatch::kLimitSeconds << " s on " << run.wedgedOn()
                << " (shot: " << run.shot("monkey_wedged_seed" + std::to_string(seed) + ".png") << ")";
            if (i % 100 == 0) {
                const std::size_t nodes = nodeCount(eng::Director::getInstance()->getRunningScene());
                mostNodes = std::max(mostNodes, nodes);
                ASSERT_LT(nodes, kNodeLimit) << "seed " << seed << ", event " << i << " on " << run.screen();
            }
            if (i % 1000 == 0) {
                ASSERT_EQ(run.missing(), std::vector<std::string>())
                    << "seed " << seed << ", event " << i << " on " << run.screen();
                const long resident = veil_test::residentKiB();
                if (i == 4000) baseline = resident;
                if (baseline > 0) {
                    ASSERT_LT(resident - baseline, kResidentGrowthKiB)
                        << "seed " << seed << ", event " << i << ": resident set grew from " << baseline
                        << " KiB";
                }
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    EXPECT_TRUE(run.reachLevelMap()) << "seed " << seed << ": stuck on " << run.screen() << " (shot: "
                                     << run.shot("monkey_stuck_seed" + std::to_string(seed) + ".png") << ")";
    EXPECT_EQ(run.missing(), std::vector<std::string>());
    // A monkey that never left the title would prove nothing; nor one that never reached a level's
    // later views, the last screen or the loading screen.
    EXPECT_TRUE(run.screens().count("LevelSelect")) << "seed " << seed;
    for (const char* name :
         {"MainScreen", "LevelSelect", "FaceSpa", "HairSpa", "HandSpa", "LegSpa", "Mahendi1", "Mahendi2",
          "Mahendi3", "Makeup", "Dressup", "Mandap", "Doli", "LastScreen", "LoadingScreen"})
        EXPECT_GT(run.eventsOn().count(name) ? run.eventsOn().at(name) : 0, 0)
            << "seed " << seed << ": no random input on " << name;

    std::string visited;
    for (const auto& [name, count] : run.eventsOn())
        visited += (visited.empty() ? "" : ", ") + name + " " + std::to_string(count);
    std::cout << "monkey seed " << seed << ": " << events << " events in " << seconds << " s ("
              << static_cast<long>(events / seconds) << " events/s), "
              << eng::Director::getInstance()->getTotalTime() << " s of game time since the last launch, "
              << run.launches() << " launches, at most " << mostNodes << " nodes, "
              << veil_test::residentKiB() / 1024 << " MB resident at the end; events by screen: " << visited
              << "\n";
    RecordProperty("events_per_second", static_cast<int>(events / seconds));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::ValuesIn(seedsFromEnvironment()),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "seed" + std::to_string(info.param);
                         });

} // namespace
