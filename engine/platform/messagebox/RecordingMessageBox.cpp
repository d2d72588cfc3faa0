/*
 * Logs each box, title first, and appends it to a list that nothing here shortens.
 */
#include "engine/platform/messagebox/RecordingMessageBox.h"

#include "engine/base/Log.h"

namespace eng {

void RecordingMessageBox::show(const std::string& message, const std::string& title) {
    log("message box: \"%s\": \"%s\"", title.c_str(), message.c_str());
    shown_.push_back({message, title});
}

} // namespace eng
