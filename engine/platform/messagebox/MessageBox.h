#pragma once
// The engine's message box (message, title). Backends: SdlMessageBox shows a desktop box without
// blocking the game; RecordingMessageBox logs and records (headless, tests; the default).
// Boxes are shown from the main thread; a call from another thread is posted there.
#include <memory>
#include <string>

namespace eng {

class MessageBoxBackend {
public:
    virtual ~MessageBoxBackend() = default;
    // Main thread only. Must not block.
    virtual void show(const std::string& message, const std::string& title) = 0;

    static MessageBoxBackend* getInstance(); // never null
    static void setInstance(std::unique_ptr<MessageBoxBackend> backend);
};

// Shows the box now on the main thread, or posts the call to it from any other thread.
void messageBox(const std::string& message, const std::string& title);

} // namespace eng
