/*
 * Checks that a message box asked for on the main thread is shown at once, while one asked for on
 * another thread waits for the task queue to be drained. The first test binds a queue to its own
 * thread and installs a recording backend, so boxes can be read back as text and title pairs. The
 * second test calls the SDL backend directly and learns the outcome from its log lines.
 */
#include "engine/platform/messagebox/MessageBox.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/platform/mainthread/MainThread.h"
#include "engine/platform/messagebox/RecordingMessageBox.h"
#include "engine/platform/messagebox/SdlMessageBox.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

using eng::MessageBoxBackend;
using eng::RecordingMessageBox;
using Shown = RecordingMessageBox::Shown;
using namespace std::chrono_literals;

TEST(MessageBox, ShownAtOnceOnTheMainThreadAndPostedFromOthers) {
    eng::TaskQueue queue;
    eng::MainThread::bind(&queue);
    auto recording = std::make_unique<RecordingMessageBox>();
    // The move below hands the backend to the global slot, so this raw pointer is how the test
    // still reads the record. It must not be used after the instance is replaced.
    RecordingMessageBox* boxes = recording.get();
    MessageBoxBackend::setInstance(std::move(recording));
    eng::LogCapture capture;

    eng::messageBox("", "No Ad to show");
    EXPECT_EQ(boxes->shown(), (std::vector<Shown>{{"", "No Ad to show"}}));

    std::thread java([] {
        eng::messageBox("Please check your internet connection and try again", "No connection to store");
    });
    java.join();
    EXPECT_EQ(boxes->shown().size(), 1u); // waits for the main thread
    queue.drain();
    EXPECT_EQ(boxes->shown(), (std::vector<Shown>{{"", "No Ad to show"},
                                                  {"Please check your internet connection and try again",
                                                   "No connection to store"}}));
    ASSERT_EQ(capture.texts().size(), 2u);
    // The log puts the title first and the text second, the reverse of the argument order of
    // messageBox.
    EXPECT_EQ(capture.texts()[0], "message box: \"No Ad to show\": \"\"");
    MessageBoxBackend::setInstance(nullptr);
    // The queue is a local, so it is unbound before it goes out of scope.
    eng::MainThread::bind(nullptr);
}

TEST(MessageBox, DesktopBoxDoesNotBlockTheGame) {
    // Without a display SDL cannot show the box; the call must still return at once, and the failure
    // is logged by the box's own thread.
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    eng::LogCapture capture;
    {
        eng::SdlMessageBox box;
        auto started = std::chrono::steady_clock::now();
        box.show("hello", "Veil");
        EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
        EXPECT_EQ(box.shown(), (std::vector<Shown>{{"hello", "Veil"}}));
        // The failure is logged from another thread, so the test polls for the second line for up
        // to 5 seconds. Running out of time only ends the loop; the size check below then fails.
        auto deadline = std::chrono::steady_clock::now() + 5s;
        for (;;) {
            if (capture.texts().size() >= 2 || std::chrono::steady_clock::now() > deadline) break;
            std::this_thread::sleep_for(10ms);
        }
    }
    ASSERT_EQ(capture.texts().size(), 2u);
    EXPECT_NE(capture.texts()[1].find("cannot show it"), std::string::npos) << capture.texts()[1];
}
