#pragma once
// Desktop message boxes through SDL. SDL's box waits for the player, so boxes are shown one after
// another by a thread of their own and the game goes on meanwhile. Each is also logged and recorded.
#include "engine/platform/messagebox/RecordingMessageBox.h"

#include <memory>

namespace eng {

class SdlMessageBox : public RecordingMessageBox {
public:
    SdlMessageBox();
    ~SdlMessageBox() override; // a box still open is left to close with the process

    void show(const std::string& message, const std::string& title) override;

    struct Worker; // the thread that shows the boxes

private:
    std::shared_ptr<Worker> worker_;
};

} // namespace eng
