/*
 * Routes each message box to the current backend, directly on the main thread and through the main
 * thread's queue from elsewhere.
 */
#include "engine/platform/messagebox/MessageBox.h"

#include "engine/platform/mainthread/MainThread.h"
#include "engine/platform/messagebox/RecordingMessageBox.h"

namespace eng {

namespace {
std::unique_ptr<MessageBoxBackend>& instance() {
    static std::unique_ptr<MessageBoxBackend> current = std::make_unique<RecordingMessageBox>();
    return current;
}
} // namespace

MessageBoxBackend* MessageBoxBackend::getInstance() {
    return instance().get();
}

void MessageBoxBackend::setInstance(std::unique_ptr<MessageBoxBackend> backend) {
    instance() = backend ? std::move(backend) : std::make_unique<RecordingMessageBox>();
}

void messageBox(const std::string& message, const std::string& title) {
    if (MainThread::isCurrent()) {
        MessageBoxBackend::getInstance()->show(message, title);
        return;
    }
    // The strings are captured by copy, as the caller's may be gone by then; the backend is looked
    // up when the task runs, so one installed meanwhile gets the box.
    MainThread::post([message, title] { MessageBoxBackend::getInstance()->show(message, title); });
}

} // namespace eng
