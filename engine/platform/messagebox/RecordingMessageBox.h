#pragma once
// Message boxes without a screen: each is logged and kept, so tests can read what was shown.
#include "engine/platform/messagebox/MessageBox.h"

#include <vector>

namespace eng {

class RecordingMessageBox : public MessageBoxBackend {
public:
    struct Shown {
        std::string message, title;
        bool operator==(const Shown&) const = default;
    };
    void show(const std::string& message, const std::string& title) override;
    const std::vector<Shown>& shown() const { return shown_; }

private:
    std::vector<Shown> shown_;
};

} // namespace eng
