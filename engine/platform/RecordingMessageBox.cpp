/*
 * Logs each message box and keeps it in shown_, in call order, without putting anything on screen.
 */
#include "engine/platform/RecordingMessageBox.h"

#include "engine/platform/PlatformLog.h"

namespace eng {

void RecordingMessageBox::show(const std::string& message, const std::string& title) {
    platformLog("message box: \"" + title + "\": \"" + message + "\"");
    shown_.push_back({message, title});
}

} // namespace eng
