#pragma once
// The Java activity's stand-in on the desktop and headless hosts: it answers the fifteen static methods
// the game calls as a desktop user would expect, calls the game's natives back the way the Java side does
// (on a later frame), and records every call for tests and the dump.
#include "engine/base/Ref.h"
#include "game/shell/desktop/ConnectivityWatch.h"

#include <functional>
#include <string>
#include <vector>

class DesktopActivity : public eng::Ref {
public:
    struct Options {
        bool adAvailable = true;               // how isAvailAd answers (AvailAd or NotAvailAd)
        float videoSeconds = 1.0f;             // game time a rewarded video "plays"
        bool offline = false;                  // isConnected always false
        float connectivityCacheSeconds = 5.0f; // game time between probes of the web service
        bool initGameAtStart = true; // like the activity's start: initGameViaNative on the first frame
        // Methods the activity lacks, by Java name (a real activity can lack any of them).
        std::vector<std::string> missing;
    };
    struct Call {
        std::string method;
        std::vector<std::string> args;
        float time; // game time of the call
    };

    // Registers a new activity with the engine's desktop Java bridge, replacing any earlier one.
    static DesktopActivity* install(const Options& options);
    static DesktopActivity* installed();
    static void uninstall();

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<std::string> callNames() const;
    void clearCalls() { calls_.clear(); }
    const Options& options() const { return options_; }
    // Waits (a few seconds at the most) until no connectivity probe runs; for tests and the dump.
    bool waitForConnectivityProbe() const;

private:
    explicit DesktopActivity(const Options& options);
    void registerMethods();
    void record(const std::string& method, std::vector<std::string> args = {});
    // Runs the work once, that many seconds of game time from now (0: on the next frame).
    void later(float seconds, const std::string& key, std::function<void()> work);
    bool connected();
    void startProbe();

    Options options_;
    std::vector<Call> calls_;
    bool closeAppMarked_ = false;
    ConnectivityWatch connectivity_;
    float probedAt_ = 0;    // game time of the latest probe's start
    std::string waitedFor_; // the service whose first question has had its wait
};
