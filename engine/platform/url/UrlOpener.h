#pragma once
// Opening a link in the system's browser. Only absolute http and https URLs of bounded length are
// opened; anything else is refused and logged (an empty link opens nothing). Backends: XdgUrlOpener
// starts the desktop's opener; RecordingUrlOpener keeps the links (headless, tests; the default).
#include <memory>
#include <string>
#include <vector>

namespace eng {

class UrlOpener {
public:
    static constexpr std::size_t kMaxLength = 2048;

    virtual ~UrlOpener() = default;

    // True when the link was handed on.
    bool openURL(const std::string& url);

    static UrlOpener* getInstance(); // never null
    static void setInstance(std::unique_ptr<UrlOpener> opener);

protected:
    virtual bool launch(const std::string& url) = 0; // the URL has been checked
};

class RecordingUrlOpener : public UrlOpener {
public:
    const std::vector<std::string>& opened() const { return opened_; }

protected:
    bool launch(const std::string& url) override;

private:
    std::vector<std::string> opened_;
};

// Runs the opener program (xdg-open) without a shell, the URL as its one argument.
class XdgUrlOpener : public UrlOpener {
public:
    explicit XdgUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

protected:
    bool launch(const std::string& url) override;

private:
    std::string program_;
};

} // namespace eng
