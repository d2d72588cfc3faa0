// The real game's screens, headless, at 768 x 1024 and 1080 x 1920: per frame the CPU of the update, the
// CPU of the draw submission, the time to finish the frame, draw calls, quads, overdraw (screens of
// fragments), texture changes and resident texture bytes (the cache's pictures and the render targets);
// beside each, the same frame's draw calls replayed with bare GLES 2 calls on the same context (game /
// raw). A level is measured after its entry and at its heaviest: the care levels' phases through their
// Next panel, the others played (ScreenPlays.h) through a few states, of which the one with the most
// overdraw is printed. The pop-ups are measured over the screens that open them. Then the entry times of
// every level, cold and on a second visit, and one eraser paint move at 71, 136 and 160 checkpoints.
//
// Each figure is the median of its repetitions: a game frame, the same frame with every quad drawn
// blended (the renderer without its opaque pass: "every") and its bare replay alternate, so a busy
// machine slows them alike. The ratios are the median of three rounds with their spread (highest less
// lowest). A fragment census of the last frame (FragmentCensus.h) sets the fragments drawn against those
// visible, with the opaque pass and without it, and of those not seen how many were wholly transparent
// ("clear") and how many a later opaque fragment replaced ("under"), with the picture that leaves the most
// unseen.
#include "FragmentCensus.h"
#include "ScreenPlays.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/event/InputRouter.h"
#include "engine/host/HeadlessGL.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItemImage.h"
#include "game/levels/common/Eraser.h"
#include "game/levels/spa/FaceSpa.h"
#include "game/levels/spa/HairSpa.h"
#include "game/levels/spa/HairSpaTables.h"
#include "game/levels/spa/LimbSpa.h"
#include "game/levels/spa/LimbSpaTables.h"
#include "game/popups/MyAds.h"
#include "game/popups/RingAlert.h"
#include "game/popups/RingAlertExtra.h"
#include "game/popups/RingAlert_MoreGame.h"
#include "game/screens/MainScreen.h"
#include "game/shell/launch/AppDelegate.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/state/Globals.h"
#include "tests/support/FrontWorld.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/LocalWebService.h"
#include "tests/support/WebPopUpService.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The game's screen: the tests' headless screen, timing the draw submission and the finish of each
// frame the director draws.
class Screen {
public:
    Screen(int width, int height) : screen_(width, height) {
        if (!screen_.ready()) {
            std::fprintf(stderr, "bench_screens: no GL context: %s\n", screen_.error().c_str());
            return;
        }
        eng::Director::getInstance()->setDrawHook([this](eng::Scene* running) {
            if (!drawing_) return;
            const auto start = Clock::now();
            screen_.draw(running);
            const auto submitted = Clock::now();
            glFinish();
            drawMs_ = std::chrono::duration<double, std::milli>(submitted - start).count();
            finishMs_ = msSince(submitted);
        });
    }

    bool ready() const { return screen_.ready(); }
    eng::Renderer& renderer() { return screen_.renderer(); }
    GLuint framebuffer() const { return screen_.target().framebuffer; }
    int width() const { return screen_.width(); }
    int height() const { return screen_.height(); }
    // Settling frames go faster undrawn (render textures still draw into themselves).
    void setDrawing(bool on) { drawing_ = on; }
    double drawMs() const { return drawMs_; }
    double finishMs() const { return finishMs_; }

private:
    veil_test::HeadlessScreen screen_;
    bool drawing_ = false;
    double drawMs_ = 0, finishMs_ = 0;
};

// The recorded frame drawn again with nothing but GL calls: one buffer upload, then per draw call only
// the state that changed (framebuffer, scissor, program, texture, blend), one draw call per texture change.
class RawLoop {
public:
    RawLoop() {
        glGenBuffers(1, &vertices_);
        glGenBuffers(1, &indices_);
    }
    ~RawLoop() {
        glDeleteBuffers(1, &vertices_);
        glDeleteBuffers(1, &indices_);
    }
    RawLoop(const RawLoop&) = delete;
    RawLoop& operator=(const RawLoop&) = delete;

    // Submission and finish, in milliseconds.
    double draw(const eng::FrameRecord& frame, GLuint screen, int width, int height) {
        const auto start = Clock::now();
        std::size_t most = 0;
        for (const auto& d : frame.draws)
            most = std::max(most, d.quadCount);
        if (most * 6 > indexData_.size()) {
            indexData_.clear();
            for (std::size_t i = 0; i < most; ++i) {
                const auto b = static_cast<GLushort>(i * 4);
                for (GLushort k :
                     {b, GLushort(b + 1), GLushort(b + 2), GLushort(b + 2), GLushort(b + 1), GLushort(b + 3)})
                    indexData_.push_back(k);
            }
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexData_.size() * sizeof(GLushort)),
                         indexData_.data(), GL_STATIC_DRAW);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        glViewport(0, 0, width, height);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(frame.quads.size() * sizeof(eng::Quad)), frame.quads.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
        glEnableVertexAttribArray(eng::GLProgram::kPosition);
        glEnableVertexAttribArray(eng::GLProgram::kColor);
        glEnableVertexAttribArray(eng::GLProgram::kTexCoord);
        glEnable(GL_BLEND);
        glActiveTexture(GL_TEXTURE0);
        GLuint framebuffer = screen, program = 0, texture = 0;
        eng::BlendFunc blend{GL_ZERO, GL_ZERO};
        bool scissor = false, blending = true;
        float projectedW = 0, projectedH = 0;
        for (const auto& d : frame.draws) {
            if (d.framebuffer != framebuffer) {
                framebuffer = d.framebuffer;
                glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
                glViewport(d.viewport[0], d.viewport[1], d.viewport[2], d.viewport[3]);
            }
            if (d.scissor != scissor) {
                scissor = d.scissor;
                scissor ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
            }
            if (scissor) glScissor(d.scissorBox[0], d.scissorBox[1], d.scissorBox[2], d.scissorBox[3]);
            if (d.program != program || d.targetWidth != projectedW || d.targetHeight != projectedH) {
                program = d.program;
                projectedW = d.targetWidth;
                projectedH = d.targetHeight;
                glUseProgram(program);
                glUniform4f(glGetUniformLocation(program, eng::GLProgram::kProjectionUniform),
                            2.0f / projectedW, 2.0f / projectedH, -1.0f, -1.0f);
                glUniform1i(glGetUniformLocation(program, eng::GLProgram::kTextureUniform), 0);
            }
            if (d.texture != texture) {
                texture = d.texture;
                glBindTexture(GL_TEXTURE_2D, texture);
            }
            if (d.blending != blending) {
                blending = d.blending;
                blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            }
            if (!(d.blend == blend)) {
                blend = d.blend;
                glBlendFunc(blend.src, blend.dst);
            }
            const std::size_t base = d.firstQuad * sizeof(eng::Quad);
            const auto stride = GLsizei(sizeof(eng::Vertex));
            auto at = [base](std::size_t offset) { return reinterpret_cast<const void*>(base + offset); };
            glVertexAttribPointer(eng::GLProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                                  at(offsetof(eng::Vertex, x)));
            glVertexAttribPointer(eng::GLProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                  at(offsetof(eng::Vertex, r)));
            glVertexAttribPointer(eng::GLProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                                  at(offsetof(eng::Vertex, u)));
            glDrawElements(GL_TRIANGLES, GLsizei(d.quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
        }
        glFinish();
        return msSince(start);
    }

private:
    GLuint vertices_ = 0, indices_ = 0;
    std::vector<GLushort> indexData_;
};

unsigned textureChanges(const eng::FrameRecord& frame) {
    unsigned changes = 0;
    GLuint last = 0;
    for (const auto& d : frame.draws) {
        changes += d.texture != last;
        last = d.texture;
    }
    return changes;
}

double residentTextureMB() {
    auto& cache = eng::TextureCache::getInstance();
    double bytes = 0;
    for (const std::string& key : cache.getKeys())
        if (const eng::Texture2D* t = cache.getTextureForKey(key))
            bytes += double(t->getPixelsWide()) * t->getPixelsHigh() * 4;
    return (bytes + double(eng::Texture2D::liveRenderTargetBytes())) / (1024 * 1024);
}

void frames(int n) {
    for (int i = 0; i < n; ++i)
        eng::Director::getInstance()->mainLoop(1.0f / 60);
}

void settle(Screen& screen, float seconds) {
    screen.setDrawing(false);
    frames(int(seconds * 60 + 0.5f));
}

constexpr int kFramesPerScreen = 21;
// --census: one round of one frame per screen and no entries nor eraser moves, for the census alone.
bool censusOnly = false;

void measureScreen(Screen& screen, RawLoop& raw, const std::string& name);

// The phone's back key brings the exit dialog over the screen.
void backKey(Screen& screen, RawLoop& raw, const std::string& name) {
    eng::Director::getInstance()->getInputRouter()->keyReleased(eng::KeyCode::KEY_BACK);
    settle(screen, 1);
    measureScreen(screen, raw, name);
}

void printScreenHeader() {
    std::printf("\n%-22s %9s %5s %5s %6s %5s %7s %6s %6s %6s %6s %5s %6s %7s %7s %7s %11s %11s %6s %6s %5s "
                "%5s %5s %5s "
                "%s\n",
                "screen", "size", "calls", "quads", "hidden", "opaq", "skipped", "overdr", "binds", "texMB",
                "upd", "draw", "finish", "game", "every", "raw", "g/raw", "g/every", "drawn", "seen", "d/s",
                "d/s-e", "clear", "under", "most unseen");
}

// A screen's row as printed, and its overdraw, by which the heaviest of a level's states is chosen.
struct Row {
    std::string text;
    double overdraw = 0;
};

void print(const Row& row) {
    std::printf("%s\n", row.text.c_str());
    std::fflush(stdout);
}

// The textures a frame may sample, with their sizes: the cache's pictures drawn so far (the others are
// not decoded, and asking their names would decode them), the render textures of the running scene, the
// renderer's white.
std::map<GLuint, std::pair<int, int>> textureSizes(eng::Renderer& renderer) {
    std::map<GLuint, std::pair<int, int>> sizes;
    auto& cache = eng::TextureCache::getInstance();
    for (const std::string& key : cache.getKeys())
        if (eng::Texture2D* t = cache.getTextureForKey(key); t && t->isUploaded())
            sizes[t->getName()] = {t->getPixelsWide(), t->getPixelsHigh()};
    std::function<void(const eng::Node*)> walk = [&](const eng::Node* node) {
        if (auto* sprite = dynamic_cast<const eng::Sprite*>(node))
            if (eng::Texture2D* t = sprite->getTexture(); t && t->isUploaded())
                sizes[t->getName()] = {t->getPixelsWide(), t->getPixelsHigh()};
        for (const eng::Node* child : node->getChildren())
            walk(child);
    };
    if (const eng::Scene* running = eng::Director::getInstance()->getRunningScene()) walk(running);
    sizes.erase(0);
    sizes[renderer.whiteTexture()] = {1, 1};
    return sizes;
}

// The texture that leaves the most fragments unseen, by its picture's name, and how many (in screens).
std::string mostUnseen(const bench::Census& census, eng::Renderer& renderer) {
    const auto most = std::max_element(census.unseenByTexture.begin(), census.unseenByTexture.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most == census.unseenByTexture.end()) return "-";
    std::string name = most->first == renderer.whiteTexture() ? "colour" : "render texture";
    auto& cache = eng::TextureCache::getInstance();
    for (const std::string& key : cache.getKeys())
        if (eng::Texture2D* t = cache.getTextureForKey(key);
            t && t->isUploaded() && t->getName() == most->first)
            name = key;
    char text[96];
    std::snprintf(text, sizeof text, "%s %.2f", name.c_str(), most->second);
    return text;
}

bench::Census censusOf(Screen& screen, const eng::FrameRecord& record) {
    return bench::takeCensus(record, bench::readTextures(textureSizes(screen.renderer())), screen.width(),
                             screen.height());
}

// The median of a handful of ratios and their spread, as printed.
std::string ratioText(std::vector<double> ratios) {
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    char text[32];
    std::snprintf(text, sizeof text, "%.2f+-%.2f", median(ratios), (*high - *low) / 2);
    return text;
}

constexpr int kRounds = 3;

// One screen as it stands: three rounds of the frames that follow, each frame paired with the same frame
// drawing every quad and with a bare replay of itself.
Row measure(Screen& screen, RawLoop& raw, const std::string& name) {
    std::vector<double> update, draw, finish, game, every, bare, gameToRaw, gameToEvery;
    eng::Renderer& renderer = screen.renderer();
    renderer.setRecording(true);
    screen.setDrawing(true);
    frames(1);
    // The timed frames draw as the game does, without counting; the census frames below count.
    renderer.setCountingStats(false);
    for (int round = 0; round < (censusOnly ? 1 : kRounds); ++round) {
        std::vector<double> g, e, r;
        for (int i = 0; i < (censusOnly ? 1 : kFramesPerScreen); ++i) {
            auto start = Clock::now();
            frames(1);
            const double total = msSince(start);
            update.push_back(total - screen.drawMs() - screen.finishMs());
            draw.push_back(screen.drawMs());
            finish.push_back(screen.finishMs());
            g.push_back(total);
            r.push_back(
                raw.draw(renderer.lastFrameRecord(), screen.framebuffer(), screen.width(), screen.height()));
            renderer.setDrawingEverything(true);
            start = Clock::now();
            frames(1);
            e.push_back(msSince(start));
            renderer.setDrawingEverything(false);
        }
        gameToRaw.push_back(median(g) / std::max(1e-9, median(r)));
        gameToEvery.push_back(median(g) / std::max(1e-9, median(e)));
        game.insert(game.end(), g.begin(), g.end());
        every.insert(every.end(), e.begin(), e.end());
        bare.insert(bare.end(), r.begin(), r.end());
    }
    // The census of one frame each way; the counts of the frame drawn as the game draws it.
    renderer.setCountingStats(true);
    renderer.setDrawingEverything(true);
    frames(1);
    const bench::Census everything = censusOf(screen, renderer.lastFrameRecord());
    // The heaviest state is chosen by what it queues, as before the opaque pass.
    const double queued = renderer.lastFrameStats().screenArea / (double(screen.width()) * screen.height());
    renderer.setDrawingEverything(false);
    frames(1);
    const bench::Census census = censusOf(screen, renderer.lastFrameRecord());
    const eng::FrameStats stats = renderer.lastFrameStats();
    renderer.setRecording(false);
    const double overdraw = stats.screenArea / (double(screen.width()) * screen.height());
    // A level whose play is not built yet draws its empty template: nothing to compare.
    const bool standIn = stats.quads + stats.hiddenQuads <= 2 && name != "title";
    char size[16];
    std::snprintf(size, sizeof size, "%dx%d", screen.width(), screen.height());
    char line[420];
    if (standIn) {
        std::snprintf(line, sizeof line, "%-22s %9s (not built yet: an empty level)", name.c_str(), size);
        return {line, 0};
    }
    std::snprintf(
        line, sizeof line,
        "%-22s %9s %5u %5u %6u %5u %7u %6.2f %6u %6.1f %6.2f %5.2f %6.2f %7.2f %7.2f %7.2f %11s %11s "
        "%6.2f %6.2f %5.2f %5.2f %5.2f %5.2f %s",
        name.c_str(), size, stats.drawCalls, stats.quads, stats.hiddenQuads, stats.opaqueQuads,
        stats.skippedQuads, overdraw, textureChanges(renderer.lastFrameRecord()), residentTextureMB(),
        median(update), median(draw), median(finish), median(game), median(every), median(bare),
        ratioText(gameToRaw).c_str(), ratioText(gameToEvery).c_str(), census.drawn, census.visible,
        census.ratio(), everything.ratio(), census.clear, census.covered,
        mostUnseen(census, renderer).c_str());
    return {line, queued};
}

void measureScreen(Screen& screen, RawLoop& raw, const std::string& name) {
    print(measure(screen, raw, name));
}

// The care levels change phase through their Next panel: where the level stands and its panel.
struct Phase {
    const eng::Node* level;
    int number;
    int last; // the panel of the last phase never shows: the control panel's Next leaves the level
    eng::Sprite* next;
};

template <class L> std::optional<Phase> phaseAs(eng::Node* top, int last) {
    if (auto* level = dynamic_cast<L*>(top))
        return Phase{level, level->phaseCounter(), last, level->nextPanel()};
    return std::nullopt;
}

std::optional<Phase> phaseOf(eng::Node* top) {
    if (auto p = phaseAs<FaceSpa>(top, 4)) return p; // soap, cream, acne and nose, eyes, mask
    if (auto p = phaseAs<HairSpa>(top, hair_spa::kLastPhase)) return p;
    return phaseAs<LimbSpa>(top, limb_spa::kLastPhase);
}

// Shows the Next panel and taps it: the level's own phase change, without playing the phase before.
// False in the last phase, or at lastPhase.
bool nextPhase(veil_test::FrontWorld& world, Screen& screen, int lastPhase) {
    const auto now = phaseOf(world.topLayer());
    if (!now || now->number >= std::min(lastPhase, now->last)) return false;
    now->next->setVisible(true);
    world.tapOn(now->next);
    settle(screen, 2);
    const auto after = phaseOf(world.topLayer());
    return after && after->level == now->level && after->number > now->number;
}

// The overdraw of the next drawn frame, every quad drawn (the states are chosen as before the opaque pass).
double overdrawNow(Screen& screen) {
    screen.setDrawing(true);
    screen.renderer().setDrawingEverything(true);
    frames(1);
    screen.renderer().setDrawingEverything(false);
    screen.setDrawing(false);
    return screen.renderer().lastFrameStats().screenArea / (double(screen.width()) * screen.height());
}

struct Level {
    const char* name;
    void (*enter)();
    // The levels without Next-panel phases: a play through the states that may draw heaviest.
    screen_plays::Play play = nullptr;
};

const Level kLevels[] = {
    {"face spa", ScreenManager::onFaceSpa},
    {"hair spa", ScreenManager::onHairSpa},
    {"hand spa", ScreenManager::onHandSpa},
    {"leg spa", ScreenManager::onLegSpa},
    {"mehndi 1", ScreenManager::onMahendi1, screen_plays::hennaPaste},
    {"mehndi 2", ScreenManager::onMahendi2, screen_plays::designChoice},
    {"mehndi 3", ScreenManager::onMahendi3, screen_plays::hennaApplication},
    {"makeup", ScreenManager::onMakeup, screen_plays::makeup},
    {"dress-up", ScreenManager::onDressup, screen_plays::dressup},
    {"wedding stage", ScreenManager::onMandap, screen_plays::decorations},
    {"palanquin", ScreenManager::onDoli, screen_plays::decorations},
};

// Plays the level through its states, measures each, and prints the one with the most overdraw (the
// others' overdraw goes to stderr).
void heaviestPlayed(veil_test::FrontWorld& world, Screen& screen, RawLoop& raw, const Level& level) {
    veil_test::ScriptedPlayer player(world);
    std::optional<Row> heaviest;
    std::string states;
    level.play(world, player, [&](const std::string& state) {
        Row row = measure(screen, raw, std::string(level.name) + " " + state);
        screen.setDrawing(false);
        char seen[64];
        std::snprintf(seen, sizeof seen, " %s %.2f", state.c_str(), row.overdraw);
        states += seen;
        if (!heaviest || row.overdraw > heaviest->overdraw) heaviest = std::move(row);
    });
    if (player.fingerDown()) player.release();
    std::fprintf(stderr, "bench_screens: %s, overdraw of its states:%s\n", level.name,
                 states.empty() ? " none reached" : states.c_str());
    if (heaviest) print(*heaviest);
}

struct Entry {
    double create = 0;    // the route's call: the scene's creation
    double build = 0;     // that and the rest of its frame (which still draws the level map)
    double firstShow = 0; // the first frame that draws the new scene
    std::size_t decoded = 0;
};

Entry medianOf(const std::vector<Entry>& entries) {
    auto of = [&](double Entry::*field) {
        std::vector<double> values;
        for (const Entry& e : entries)
            values.push_back(e.*field);
        return median(values);
    };
    Entry m;
    m.create = of(&Entry::create);
    m.build = of(&Entry::build);
    m.firstShow = of(&Entry::firstShow);
    std::vector<double> decoded;
    for (const Entry& e : entries)
        decoded.push_back(double(e.decoded));
    m.decoded = std::size_t(median(decoded));
    return m;
}

// Truly cold: the cache's unused pictures dropped, and the game's files out of the page cache where the
// system lets a process drop its clean pages.
void coldStart() {
    eng::Director::getInstance()->purgeUnusedTextures();
    for (const std::string& folder : eng::FileUtils::getInstance()->getSearchPaths()) {
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            if (!it->is_regular_file(error)) continue;
            const int fd = ::open(it->path().c_str(), O_RDONLY);
            if (fd < 0) continue;
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
    }
}

// A level entered from the level map: frames go at 60 per second of wall time (a device's pace, which
// is what the pictures' decoding has to keep up with) until the fade first shows the new scene.
Entry enter(Screen& screen, const Level& level) {
    Entry entry;
    auto* director = eng::Director::getInstance();
    const std::size_t decodedBefore = eng::Texture2D::picturesDecoded();
    screen.setDrawing(true);
    const auto start = Clock::now();
    level.enter();
    entry.create = msSince(start);
    frames(1);
    entry.build = msSince(start);
    constexpr auto kFrame = std::chrono::microseconds(16667);
    auto next = start + kFrame;
    for (int i = 0; i < 180; ++i) {
        std::this_thread::sleep_until(next);
        next += kFrame;
        const auto frameStart = Clock::now();
        frames(1);
        auto* fade = dynamic_cast<eng::TransitionFade*>(director->getRunningScene());
        if (!fade || fade->isShowingInScene()) {
            entry.firstShow = msSince(frameStart);
            break;
        }
    }
    entry.decoded = eng::Texture2D::picturesDecoded() - decodedBefore;
    screen.setDrawing(false);
    return entry;
}

// Every screen at one size, then the level entries at that size.
void runSize(int width, int height, std::vector<std::string>& entryLines) {
    veil_test::FrontWorld world(width, height, veil_test::offline());
    Screen screen(width, height);
    if (!screen.ready()) return;
    RawLoop raw;
    gameStartupHook(nullptr);
    if (!currentApplication()->applicationDidFinishLaunching()) {
        std::fprintf(stderr, "bench_screens: the game did not launch\n");
        return;
    }
    settle(screen, 6);
    measureScreen(screen, raw, "title");
    backKey(screen, raw, "exit dialog (title)");
    ScreenManager::onLevelSelect();
    settle(screen, 6);
    measureScreen(screen, raw, "level map");
    // The house banner stands in for the network banner offline. No screen adds it yet: measured over
    // the level map, once its first tick has shown it.
    auto* banner = MyAds::create();
    eng::Director::getInstance()->getRunningScene()->addChild(banner);
    settle(screen, 0.5f);
    measureScreen(screen, raw, "house banner (map)");
    banner->removeFromParent();

    for (const Level& level : kLevels) {
        coldStart();
        Entry cold = enter(screen, level);
        settle(screen, 2);
        measureScreen(screen, raw, std::string(level.name) + " first");
        // The heaviest phase: found by walking the phases once, then reached again after the second entry.
        int heaviest = 0, phases = 0;
        if (phaseOf(world.topLayer())) {
            // The first phase has its row already: the heaviest of the later ones.
            double most = -1;
            std::string seen = std::to_string(overdrawNow(screen));
            while (nextPhase(world, screen, 99)) {
                const double overdraw = overdrawNow(screen);
                seen += ' ';
                seen += std::to_string(overdraw);
                ++phases;
                if (overdraw > most) {
                    most = overdraw;
                    heaviest = phases;
                }
            }
            std::fprintf(stderr, "bench_screens: %s, overdraw of its phases: %s\n", level.name, seen.c_str());
        }
        ScreenManager::onLevelSelect();
        settle(screen, 2);
        Entry again = enter(screen, level);
        settle(screen, 1.6f);
        if (heaviest > 0) {
            for (int k = 0; k < heaviest; ++k)
                if (!nextPhase(world, screen, phases)) break;
            measureScreen(screen, raw, std::string(level.name) + " phase " + std::to_string(heaviest));
        }
        if (&level == &kLevels[0]) backKey(screen, raw, "exit dialog (level)");
        ScreenManager::onLevelSelect();
        settle(screen, 2);
        // Two more cold and three warm (the level's pictures purged, its files still in the page cache: a
        // decode, not a disk read), each followed by a second visit.
        std::vector<Entry> colds{cold}, warms, agains{again};
        for (int round = 0; round < (censusOnly ? 0 : 5); ++round) {
            if (round < 2) {
                coldStart();
                colds.push_back(enter(screen, level));
            } else {
                eng::Director::getInstance()->purgeUnusedTextures();
                warms.push_back(enter(screen, level));
            }
            settle(screen, 1);
            ScreenManager::onLevelSelect();
            settle(screen, 2);
            if (round < 2) {
                agains.push_back(enter(screen, level));
                settle(screen, 1);
                ScreenManager::onLevelSelect();
                settle(screen, 2);
            }
        }
        cold = medianOf(colds);
        const Entry warm = warms.empty() ? Entry{} : medianOf(warms);
        again = medianOf(agains);
        char line[240];
        std::snprintf(line, sizeof line,
                      "%-22s %5dx%-5d %7.1f %7.1f %7.1f %6zu %7.1f %7.1f %7.1f %6zu %7.1f %7.1f %7.1f %6zu",
                      level.name, width, height, cold.create, cold.build, cold.firstShow, cold.decoded,
                      warm.create, warm.build, warm.firstShow, warm.decoded, again.create, again.build,
                      again.firstShow, again.decoded);
        entryLines.emplace_back(line);
    }
    ScreenManager::onLastScreen();
    settle(screen, 3);
    measureScreen(screen, raw, "last screen");
    ScreenManager::LoadAddToScreen();
    settle(screen, 3);
    measureScreen(screen, raw, "loading screen");
    // The played states last: a play leaves its choices in the globals (the makeup's items show in
    // dress-up, the chosen design in mehndi 3, the dress-up's picture on the last screen), which the
    // rows and entries above do not see.
    for (const Level& level : kLevels) {
        if (!level.play) continue;
        ScreenManager::onLevelSelect();
        settle(screen, 2);
        level.enter();
        settle(screen, 1.6f);
        heaviestPlayed(world, screen, raw, level);
    }
    gameShutdown();
}

// False, with a line on stderr, when what was waited for did not come.
bool came(bool arrived, const char* what) {
    if (!arrived) std::fprintf(stderr, "bench_screens: the %s did not come\n", what);
    return arrived;
}

// The pop-ups of the title screen, each after its arrival: the web poster and the more-games list (fed
// by the loopback web service, on a connected device) and the social dialog.
void titlePopUps(int width, int height) {
    veil_test::FrontWorld world(width, height);
    Screen screen(width, height);
    if (!screen.ready()) return;
    RawLoop raw;
    veil_test::LocalWebService web;
    veil_test::serveWebPopUps(web);
    world.settings().setIntegerForKey("getPosterTurnIndex", 1);
    world.start(MainScreen::scene());
    auto* title = world.top<MainScreen>();
    auto* poster = title ? dynamic_cast<RingAlert*>(title->getChildByTag(102)) : nullptr;
    using veil_test::LocalWebService;
    if (!came(poster && LocalWebService::frameUntil([] { return isWebPosterLoaded == 1; }), "web poster"))
        return;
    settle(screen, 1.2f); // slid in
    measureScreen(screen, raw, "web poster (title)");
    world.tapOn(poster->closeButton());
    settle(screen, 1.1f);
    // The list fetches its icons while hidden; the more-games item opens it from memory.
    if (!came(LocalWebService::frameUntil([] { return isLoadedAllImageFromServer == 1; }), "icons")) return;
    world.until(std::max(world.now(), 3.2f));
    world.tapOn(title->moreGamesItem());
    auto* list = dynamic_cast<RingAlert_MoreGame*>(title->getChildByTag(1005));
    if (!came(list, "more-games list")) return;
    settle(screen, 1); // grown in
    measureScreen(screen, raw, "more games (title)");
    world.tapOn(list->closeButton());
    settle(screen, 0.7f);
    // The info item's dialog with its social links.
    title->onSocial(nullptr);
    if (!came(dynamic_cast<RingAlertExtra*>(title->getChildByTag(1005)), "social dialog")) return;
    settle(screen, 1.4f); // grown in over 1.3 s
    measureScreen(screen, raw, "social dialog (title)");
}

// One paint move of the eraser: the brush stamped into the render texture and the checkpoints tested.
void eraserMoves() {
    std::printf("\n%-12s %12s %12s %12s\n", "checkpoints", "move ms", "stamp ms", "test ms");
    for (int count : {71, 136, 160}) {
        veil_test::FrontWorld world(1080, 1920, veil_test::offline());
        Screen screen(1080, 1920);
        if (!screen.ready()) return;
        eng::Scene* scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        eng::Node* level = eng::Node::create();
        scene->addChild(level);
        Eraser eraser;
        eraser.createCanvas(level, eng::Size(1080, 1920));
        eng::Sprite* brush = eraser.addBrush(level, "detectSpr_img.png", 1.4f);
        eraser.createCheckpoints(level, count, 1.4f);
        // The checkpoints over the face, about as close as the levels set them.
        for (int k = 1; k <= count; ++k)
            eraser.checkpoint(k)->setPosition(300 + float(k % 12) * 40, 700 + float(k / 12) * 40);
        eraser.snapshot({level});
        frames(1);
        std::vector<double> move, stampMs, testMs;
        for (int i = 0; i < 300; ++i) {
            if (i % 100 == 0) eraser.reopenCheckpoints();
            brush->setPosition(300 + float(i % 100) * 5, 700 + float(i % 37) * 12);
            const auto start = Clock::now();
            eraser.stamp(brush);
            const double stamped = msSince(start);
            eraser.markCheckpoints(brush->getBoundingBox(), [](int) {});
            move.push_back(msSince(start));
            stampMs.push_back(stamped);
            testMs.push_back(move.back() - stamped);
        }
        std::printf("%-12d %12.3f %12.3f %12.3f\n", count, median(move), median(stampMs), median(testMs));
    }
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--census") {
            censusOnly = true;
        } else {
            std::fprintf(stderr, "usage: bench_screens [--census]\n");
            return 2;
        }
    }
    std::printf("Screens of the real game, headless (medians of %d paired frames; game = update + draw + "
                "finish, raw = the same draw calls in bare GL + finish; overdraw in screens)\n",
                kFramesPerScreen);
    printScreenHeader();
    std::vector<std::string> entries;
    for (auto [w, h] : {std::pair{768, 1024}, std::pair{1080, 1920}}) {
        runSize(w, h, entries);
        titlePopUps(w, h);
    }

    std::printf(
        "\nLevel entries from the level map: cold (pictures purged, files dropped from the page cache), "
        "warm (pictures purged, files cached) and on a second visit (ms; create = the route's call, "
        "build = that and the rest of its frame, shown = the first frame that draws the level; the "
        "frames between go at 60 per second; medians of three; decod = pictures decoded by then)\n");
    std::printf("%-22s %11s %7s %7s %7s %6s %7s %7s %7s %6s %7s %7s %7s %6s\n", "level", "size", "create",
                "build", "shown", "decod", "createW", "buildW", "shownW", "decodW", "create2", "build2",
                "shown2", "decod2");
    for (const std::string& line : entries)
        std::printf("%s\n", line.c_str());

    if (!censusOnly) eraserMoves();
    return 0;
}
