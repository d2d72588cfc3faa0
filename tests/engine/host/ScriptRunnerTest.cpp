// The script runner against a recording stand-in for the host, at fixed 1/60 s frames.
#include "engine/host/ScriptRunner.h"
#include "tests/engine/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <thread>

using eng::ScriptRunner;
using State = ScriptRunner::State;

namespace {

// Seconds per simulated frame: a script's `wait 0.5` therefore spans 30 calls of afterFrame, and
// `wait 1` spans 60.
constexpr double kStep = 1.0 / 60.0;

// Each entry starts with the value of `frame`, which whoever drives the runner must advance.
// ScriptRun::go does that; the tests that call afterFrame directly leave it at 0, so all their
// entries read "f0".
struct Recorder : eng::ScriptActions {
    int frame = 0;
    std::vector<std::string> log;
    std::string failWrites; // when set, every file write fails with this

    void note(const std::string& what) { log.push_back("f" + std::to_string(frame) + " " + what); }
    // Default stream formatting prints 10.0f as "10", which lets the expected logs use plain
    // integers.
    static std::string point(float x, float y) {
        std::ostringstream s;
        s << x << " " << y;
        return s.str();
    }
    void touchDown(float x, float y) override { note("down " + point(x, y)); }
    void touchMove(float x, float y) override { note("move " + point(x, y)); }
    void touchUp(float x, float y) override { note("up " + point(x, y)); }
    void keyBack() override { note("back"); }
    void enterBackground() override { note("background"); }
    void enterForeground() override { note("foreground"); }
    std::string saveShot(const std::string& path) override { return write("shot", path); }
    std::string writeTree(const std::string& path) override { return write("tree", path); }
    std::string writeDump(const std::string& path) override { return write("dump", path); }
    // The action is logged before the result is returned, so a write that fails still appears in
    // the log. An empty string means success.
    std::string write(const std::string& what, const std::string& path) {
        note(what + " " + path);
        return failWrites;
    }
};

// Runs a script given as text, as standard input would deliver it, frame by frame like a host.
struct ScriptRun {
    // Order matters here: members are destroyed last to first, so the runner goes before the
    // source it uses, and the source before the stream it reads and the recorder.
    Recorder actions;
    std::istringstream in;
    std::unique_ptr<eng::ScriptSource> source;
    std::unique_ptr<ScriptRunner> runner;

    explicit ScriptRun(const std::string& script, std::string shotsDir = {}) : in(script) {
        // The name given here becomes the prefix of messages, as in "stdin:2: unknown command
        // 'fly'".
        source = eng::openScriptStream(in, "stdin");
        runner = std::make_unique<ScriptRunner>(*source, actions, shotsDir);
    }
    // The reader thread is done with the stream only once the source has seen its end.
    ~ScriptRun() {
        std::string rest;
        // Blocking reads discard whatever the run left unread, such as the `key back` that follows
        // a `quit`. The loop stops at the first result that is not a line.
        while (source->next(rest, true) == eng::ScriptSource::Next::Line) {
        }
    }
    // Waits for input on each frame, so the logged frame numbers do not depend on how quickly the
    // reader thread delivers lines. A script still going after maxFrames yields Running, which
    // fails the callers' checks instead of hanging them.
    State go(int maxFrames = 1000) {
        State s = State::Running;
        for (; actions.frame < maxFrames; ++actions.frame) {
            s = runner->afterFrame(kStep, true);
            if (s != State::Running) break;
        }
        return s;
    }
};

} // namespace

TEST(ScriptRunner, CommandsHappenOnTheFrameClock) {
    struct Case {
        const char* script;
        std::vector<std::string> log;
    };
    // Commands that take no time share a frame, while a tap is released one frame after it goes
    // down. Times round up to whole frames: 0.01 s is less than 1/60 s and still costs one frame.
    // A drag of 0.05 s takes 3 frames, so its moves land at thirds of the way: 20 10, 40 20, 60
    // 30. A drag of 0 s still gets one move on the next frame.
    const Case cases[] = {
        {"tap 10 20\n", {"f0 down 10 20", "f1 up 10 20"}},
        {"frames 3\nkey back\n", {"f3 back"}},
        {"frames 0\nkey back\n", {"f0 back"}},
        {"wait 0.5\nkey back\n", {"f30 back"}},
        {"wait 0\nkey back\n", {"f0 back"}},
        {"wait 0.01\nkey back\n", {"f1 back"}},
        {"down 1 2\nmove 3 4\nframes 1\nup 5 6\n", {"f0 down 1 2", "f0 move 3 4", "f1 up 5 6"}},
        {"drag 0 0 60 30 0.05\n",
         {"f0 down 0 0", "f1 move 20 10", "f2 move 40 20", "f3 move 60 30", "f3 up 60 30"}},
        {"drag 5 5 9 9 0\n", {"f0 down 5 5", "f1 move 9 9", "f1 up 9 9"}},
        {"background\nwait 1\nforeground\n", {"f0 background", "f60 foreground"}},
        {"# only comments\n\n   \ntap 1 1 # inline\n", {"f0 down 1 1", "f1 up 1 1"}},
        {"tap 1 1\nquit\nkey back\n", {"f0 down 1 1", "f1 up 1 1"}},
        {"tree t.json\nshot s.png\ndump d.json\n", {"f0 tree t.json", "f0 shot s.png", "f0 dump d.json"}},
    };
    for (const Case& c : cases) {
        ScriptRun run(c.script);
        EXPECT_EQ(run.go(), State::Finished) << c.script << run.runner->message();
        EXPECT_EQ(run.runner->exitCode(), 0) << c.script;
        EXPECT_EQ(run.actions.log, c.log) << c.script;
    }
}

TEST(ScriptRunner, ALongDragMovesEveryFrameAndEndsOnItsEndPoint) {
    ScriptRun run("drag 100 200 400 800 0.5\n");
    ASSERT_EQ(run.go(), State::Finished);
    // Entry n is the move of frame n, because entry 0 is the down. Half a second is 30 frames, so
    // move 15 is halfway: 100 + 300 * 15/30 = 250 and 200 + 600 * 15/30 = 500. The up shares frame
    // 30 with the last move.
    const auto& log = run.actions.log;
    ASSERT_EQ(log.size(), 32u); // down, 30 moves, up
    EXPECT_EQ(log.front(), "f0 down 100 200");
    EXPECT_EQ(log[15], "f15 move 250 500");
    EXPECT_EQ(log[30], "f30 move 400 800");
    EXPECT_EQ(log.back(), "f30 up 400 800");
}

TEST(ScriptRunner, ImpossibleOrMalformedLinesStopTheRunWithStatusTwo) {
    struct Case {
        const char* script;
        const char* message;
        // Log entries made before the bad line is reached. A completed tap counts as two, its down
        // and its up.
        std::size_t actionsBefore;
    };
    const Case cases[] = {
        {"tap 1 1\nfly 2 2\n", "stdin:2: unknown command 'fly'", 2},
        {"\n# c\nwait x\n", "stdin:3: expected 'wait SECONDS' with 0 <= SECONDS <= 86400", 0},
        {"down 1 1\ndown 2 2\n", "stdin:2: the finger is already down", 1},
        {"move 1 1\n", "stdin:1: the finger is not down (use down first)", 0},
        {"up 1 1\n", "stdin:1: the finger is not down (use down first)", 0},
        {"down 1 1\ntap 2 2\n", "stdin:2: the finger is already down", 1},
        {"down 1 1\ndrag 2 2 3 3 1\n", "stdin:2: the finger is already down", 1},
    };
    for (const Case& c : cases) {
        ScriptRun run(c.script);
        EXPECT_EQ(run.go(), State::Failed) << c.script;
        EXPECT_EQ(run.runner->exitCode(), 2) << c.script;
        EXPECT_EQ(run.runner->message(), c.message) << c.script;
        EXPECT_EQ(run.actions.log.size(), c.actionsBefore) << c.script;
    }
}

TEST(ScriptRunner, AFileThatCannotBeWrittenFailsTheRunWithStatusOne) {
    ScriptRun run("shot a.png\nkey back\n");
    run.actions.failWrites = "No such file or directory";
    EXPECT_EQ(run.go(), State::Failed);
    // Status 1 marks an output that could not be written, as opposed to 2 for a fault in the
    // script itself.
    EXPECT_EQ(run.runner->exitCode(), 1);
    EXPECT_EQ(run.runner->message(), "stdin:1: cannot write a.png: No such file or directory");
    // The failed shot is logged because Recorder notes it first; the `key back` after it must not
    // run.
    EXPECT_EQ(run.actions.log, std::vector<std::string>{"f0 shot a.png"});
}

TEST(ScriptRunner, RelativeOutputNamesGoToTheShotsFolderWhichIsCreated) {
    veil_test::TempFolder temp;
    const std::filesystem::path dir = temp.path();
    // The absolute name must pass through unchanged while the two relative ones get the folder in
    // front. Recorder writes nothing to disk, so the folder found at the end was not made by the
    // actions.
    ScriptRun run("shot a.png\nshot /abs/b.png\ntree t.json\n", (dir / "deep").string());
    ASSERT_EQ(run.go(), State::Finished);
    EXPECT_EQ(run.actions.log,
              (std::vector<std::string>{"f0 shot " + (dir / "deep" / "a.png").string(), "f0 shot /abs/b.png",
                                        "f0 tree " + (dir / "deep" / "t.json").string()}));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "deep"));
}

// A stream whose text arrives only when the test hands it over, like a driver program's pipe.
class GatedStream : public std::istream {
public:
    GatedStream() : std::istream(&buffer_) {}
    void deliver(const std::string& text, bool end = false) { buffer_.deliver(text, end); }

private:
    // The mutex guards `pending` and `ended`, which the delivering test thread and the reading
    // thread share. `current` belongs to the reading side and backs the stream's get area.
    struct Buffer : std::streambuf {
        std::mutex mutex;
        std::condition_variable changed;
        std::string pending, current;
        bool ended = false;
        void deliver(const std::string& text, bool end) {
            std::lock_guard lock(mutex);
            // Text is appended, so several deliveries made before a read arrive as one piece. Once
            // set, `ended` stays set, even if a later call passes false.
            pending += text;
            ended = ended || end;
            changed.notify_all();
        }
        // Blocks until there is text or the end is declared. Text is checked first, so what was
        // delivered together with the end is still read before end of file is reported.
        int_type underflow() override {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return !pending.empty() || ended; });
            if (pending.empty()) return traits_type::eof();
            // The get area will point into `current`, so later deliveries must go to the other
            // string and never move these bytes. After the swap `pending` holds the text already
            // consumed, hence the clear.
            current.swap(pending);
            pending.clear();
            setg(current.data(), current.data(), current.data() + current.size());
            // to_int_type keeps a byte of value 0xFF distinct from end of file, which a plain
            // conversion from a signed char would not.
            return traits_type::to_int_type(current[0]);
        }
    } buffer_;
};

TEST(ScriptRunner, WithoutWaitingALineThatHasNotArrivedKeepsTheRunGoing) {
    Recorder actions;
    // Declared before `source`, so the stream outlives it when the test ends.
    GatedStream in;
    auto source = eng::openScriptStream(in, "stdin");
    ScriptRunner runner(*source, actions);
    // With false the runner may not block: no line has arrived, yet that must count neither as the
    // end of the script nor as a failure.
    EXPECT_EQ(runner.afterFrame(kStep, false), State::Running);
    EXPECT_EQ(runner.afterFrame(kStep, false), State::Running);
    EXPECT_TRUE(actions.log.empty());
    in.deliver("key back\n", true);
    EXPECT_EQ(runner.afterFrame(kStep, true), State::Finished); // waits for it, then for the end
    EXPECT_EQ(actions.log.size(), 1u);
}

TEST(ScriptRunner, AWaitForTheNextLineGivesUpWhenAskedToStop) {
    Recorder actions;
    GatedStream in;
    // Atomic because the stopper thread sets it while the waiting side polls it through the
    // predicate.
    std::atomic<bool> stop = false;
    auto source = eng::openScriptStream(in, "stdin", [&] { return stop.load(); });
    ScriptRunner runner(*source, actions);
    in.deliver("tap 1 2\n");
    // The stream stays open with only one line delivered, so once the tap is over the runner waits
    // for a second line. Setting the flag 50 ms later is what ends that wait, and the outcome is
    // Finished rather than Failed.
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop = true;
    });
    State s = State::Running;
    for (int frame = 0; frame < 10 && s == State::Running; ++frame)
        s = runner.afterFrame(kStep, true);
    // A std::thread destroyed while still joinable terminates the program, so the join comes
    // before the checks.
    stopper.join();
    EXPECT_EQ(s, State::Finished);
    EXPECT_EQ(actions.log, (std::vector<std::string>{"f0 down 1 2", "f0 up 1 2"}));
    // The flag must be cleared first, or the read below could give up again instead of waiting for
    // the real end. Reaching that end shows the reader has left `in`, which is about to be
    // destroyed.
    stop = false;
    in.deliver("", true);
    std::string rest;
    EXPECT_EQ(source->next(rest, true), eng::ScriptSource::Next::End); // the reader is done with the stream
}

TEST(ScriptSource, AScriptFileIsCheckedWholeBeforeItRuns) {
    veil_test::TempFolder temp;
    const std::filesystem::path dir = temp.path();
    const auto good = (dir / "good.txt").string();
    const auto bad = (dir / "bad.txt").string();
    // The temporary ofstream is closed at the end of the statement, so the file is complete before
    // it is opened for reading.
    std::ofstream(good) << "# demo\ntap 1 2\n\nquit\n";
    std::ofstream(bad) << "tap 1 2\nwait 1\ntap 1\n";
    std::string error;
    EXPECT_EQ(eng::openScriptFile(bad, error), nullptr);
    EXPECT_EQ(error, bad + ":3: expected 'tap X Y' with points within 100000 of the origin");
    error.clear();
    EXPECT_EQ(eng::openScriptFile((dir / "missing.txt").string(), error), nullptr);
    EXPECT_NE(error.find("cannot read the script"), std::string::npos);

    error.clear();
    auto source = eng::openScriptFile(good, error);
    ASSERT_NE(source, nullptr) << error;
    Recorder actions;
    ScriptRunner runner(*source, actions);
    // The tap needs two frames, and the `quit` after it takes effect in the second. Passing false
    // is enough here, since no line has to be waited for.
    EXPECT_EQ(runner.afterFrame(kStep, false), State::Running);
    EXPECT_EQ(runner.afterFrame(kStep, false), State::Finished);
    EXPECT_EQ(actions.log, (std::vector<std::string>{"f0 down 1 2", "f0 up 1 2"}));
}

// A script file must be a regular file of bounded size with lines of bounded length: anything else is
// refused before the run starts, without blocking and without reading it whole.
TEST(ScriptSource, AScriptFileThatIsNoBoundedRegularFileIsRefused) {
    veil_test::TempFolder temp;
    const std::string fifo = temp.file("fifo");
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here,
    // so a careless open would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = temp.file("large.txt");
    {
        // The inner scope closes and flushes the file before it is checked. Each line has 10
        // bytes, so 500000 of them make 5000000, above the limit of 4194304; being comments, they
        // give no other cause for refusal.
        std::ofstream out(large);
        for (int i = 0; i < 500000; ++i) // 5 MB of comments
            out << "# padding\n";
    }
    const std::string longLine = temp.file("long.txt");
    std::ofstream(longLine) << "wait 1\n" << std::string(5000, 'x') << "\nquit\n";
    const std::string noNewline = temp.file("nonewline.txt");
    std::ofstream(noNewline) << std::string(200000, '\0');
    struct Case {
        std::string path;
        std::string error;
    } cases[] = {
        {"/dev/zero", "cannot read the script /dev/zero: not a regular file"},
        {fifo, "cannot read the script " + fifo + ": not a regular file"},
        {temp.path(), "cannot read the script " + temp.path() + ": not a regular file"},
        {large, "cannot read the script " + large + ": larger than 4194304 bytes"},
        {longLine, longLine + ":2: a line longer than 1000 characters"},
        {noNewline, noNewline + ":1: a line longer than 1000 characters"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(eng::openScriptFile(c.path, error), nullptr) << c.path;
        EXPECT_EQ(error, c.error);
    }
}

namespace {

// An endless stream that hands out `text` once per read of its buffer, and counts the reads.
class EndlessBuffer : public std::streambuf {
public:
    explicit EndlessBuffer(std::string text) : text_(std::move(text)) {}
    long reads() const { return reads_; }

protected:
    // Rewinds the get area to the start of the same text, so end of file is never reported. With a
    // text of one line, the count of refills is also the count of lines begun.
    int_type underflow() override {
        ++reads_;
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        return traits_type::to_int_type(text_[0]);
    }

private:
    std::string text_;
    // The reader thread increments this while the test reads it.
    std::atomic<long> reads_{0};
};

struct EndlessStream {
    explicit EndlessStream(std::string text) : buffer(std::move(text)), in(&buffer) {}
    // Declared before `in`, which takes its address in the constructor.
    EndlessBuffer buffer;
    std::istream in;
};

// A fresh endless stream kept to the end of the process: the reader thread may still be in a read of it
// when its source is gone.
EndlessStream& endlessStream(std::string text) {
    static std::deque<EndlessStream> streams; // a deque never moves its elements
    // Built in place: `in` points at its neighbour `buffer`, and a reader thread may hold the
    // stream, so neither may change address.
    return streams.emplace_back(std::move(text));
}

} // namespace

// `yes "frames 1" | veil --script -`: standard input is read no faster than its commands run.
TEST(ScriptSource, AnEndlessStreamIsReadNoFasterThanItsCommandsRun) {
    EndlessStream& stream = endlessStream("frames 1\n");
    const EndlessBuffer& buffer = stream.buffer;
    Recorder actions;
    auto source = eng::openScriptStream(stream.in, "stdin");
    ScriptRunner runner(*source, actions);
    constexpr int kFrames = 300;
    // Each `frames 1` uses up one frame, so 300 frames need at least 300 lines, which is the lower
    // bound below. The pauses add up to at least 60 ms, ample time for an unthrottled reader to
    // pass the upper bound of 400.
    for (int frame = 0; frame < kFrames; ++frame) {
        ASSERT_EQ(runner.afterFrame(kStep, true), State::Running);
        std::this_thread::sleep_for(std::chrono::microseconds(200)); // room for a reader that runs ahead
    }
    // One line a frame taken; the reader may be a few dozen lines ahead, never thousands.
    EXPECT_GE(buffer.reads(), kFrames);
    EXPECT_LE(buffer.reads(), kFrames + 100);
}

// `veil --script - < /dev/zero`: no newline ever comes; the run fails at the line limit, quoting nothing.
TEST(ScriptSource, AStreamWithoutNewlinesFailsAtTheLineLimit) {
    EndlessStream& stream = endlessStream(std::string(100, '\0'));
    const EndlessBuffer& buffer = stream.buffer;
    Recorder actions;
    auto source = eng::openScriptStream(stream.in, "stdin");
    ScriptRunner runner(*source, actions);
    EXPECT_EQ(runner.afterFrame(kStep, true), State::Failed);
    EXPECT_EQ(runner.exitCode(), 2);
    EXPECT_EQ(runner.message(), "stdin:1: a line longer than 1000 characters");
    // Gives a reader that failed to stop at the limit time to run up its count before it is
    // checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_LE(buffer.reads() * 100, 100 * long(eng::kMaxScriptLineLength + 1))
        << "no more than a hundred lines at the limit";
}
