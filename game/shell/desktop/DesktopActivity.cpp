#include "game/shell/desktop/DesktopActivity.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/platform/java/StandInJavaBridge.h"
#include "engine/platform/url/UrlOpener.h"
#include "game/shell/java/JavaMethods.h"
#include "game/shell/java/JniExports.h"
#include "game/shell/state/BuildSettings.h"
#include "game/web/WebServiceBase.h"

#include <algorithm>

namespace {
// Owns the installed activity. Bridge handlers and scheduled work hold plain pointers to it, so
// both have to go before this reference does.
eng::RefPtr<DesktopActivity> current;

float gameTime() {
    return eng::Director::getInstance()->getTotalTime();
}
} // namespace

DesktopActivity* DesktopActivity::install(const Options& options) {
    // The old activity goes first because handlers are removed by class, method name and
    // signature: removing it after registerMethods would take away the new handlers.
    uninstall();
    current = eng::adoptRef(new DesktopActivity(options));
    current->registerMethods();
    // On the first frame, once the host has set the web service's address; a question before that
    // starts its own probe.
    if (!options.offline)
        current->later(0, "connectivityProbe", [activity = current.get()] {
            if (activity->connectivity_.service().empty()) activity->startProbe();
        });
    if (options.initGameAtStart)
        current->later(0, "initGame", [] { JNI_NATIVE(initGameViaNative)(nullptr, nullptr); });
    return current.get();
}

DesktopActivity* DesktopActivity::installed() {
    return current.get();
}

void DesktopActivity::uninstall() {
    if (!current) return;
    // Pending work may still point to the activity, so it is dropped before the object can be
    // freed.
    eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(current.get());
    if (auto* bridge = dynamic_cast<eng::StandInJavaBridge*>(eng::JavaBridge::getInstance()))
        for (const JavaMethod& m : java::all)
            bridge->remove(kActivityClassPath, m.name, m.signature);
    current = nullptr;
}

DesktopActivity::DesktopActivity(const Options& options) : options_(options) {}

std::vector<std::string> DesktopActivity::callNames() const {
    std::vector<std::string> names;
    for (const auto& c : calls_)
        names.push_back(c.method);
    return names;
}

void DesktopActivity::record(const std::string& method, std::vector<std::string> args) {
    calls_.push_back({method, std::move(args), gameTime()});
}

// The activity is the target of all its scheduled work, which lets uninstall drop everything
// pending with one call.
void DesktopActivity::later(float seconds, const std::string& key, std::function<void()> work) {
    eng::Director::getInstance()->getScheduler()->schedule([work](float) { work(); }, this, 0, 0, seconds,
                                                           false, key);
}

void DesktopActivity::startProbe() {
    connectivity_.probe(WebServiceBase::get());
    // Marks the start of the probe, not its end, so the time a probe takes counts towards the age
    // of its answer.
    probedAt_ = gameTime();
}

// Answers from the latest finished probe, so that a service that does not answer never holds up a frame.
// Only the first question about a service waits for its probe, for 200 ms at the most.
bool DesktopActivity::connected() {
    if (options_.offline) return false;
    const std::string service = WebServiceBase::get();
    // With the default 5 seconds, a probe started at game time 10 still serves a question at 14,
    // while one at 15 starts a new probe. The old answer stays in use until that one finishes. A
    // probe of the same service that is still running is left alone, however old it is.
    if (connectivity_.service() != service ||
        (!connectivity_.running() && gameTime() - probedAt_ >= options_.connectivityCacheSeconds))
        startProbe();
    if (waitedFor_ != service) {
        // Set before the wait, so a service that stays silent for the 200 ms is not waited for
        // again on the next question.
        waitedFor_ = service;
        connectivity_.waitForAnswer(std::chrono::milliseconds(200));
    }
    // Until a first probe has finished, the service counts as unreachable.
    return connectivity_.answer().value_or(false);
}

bool DesktopActivity::waitForConnectivityProbe() const {
    // Longer than the watch's default probe limit of 1.5 seconds, which leaves time for a running
    // probe to end by itself.
    return connectivity_.waitUntilIdle(std::chrono::seconds(5));
}

void DesktopActivity::registerMethods() {
    auto* bridge = dynamic_cast<eng::StandInJavaBridge*>(eng::JavaBridge::getInstance());
    if (!bridge) {
        auto standIn = std::make_unique<eng::StandInJavaBridge>();
        // Taken before ownership moves to the engine, because standIn is empty afterwards.
        bridge = standIn.get();
        eng::JavaBridge::setInstance(std::move(standIn));
    }
    auto define = [&](const JavaMethod& method, std::function<bool(const std::vector<std::string>&)> work) {
        const std::string name(method.name);
        // A missing method gets no handler at all, so a call to it is not recorded either.
        if (std::find(options_.missing.begin(), options_.missing.end(), name) != options_.missing.end())
            return;
        bridge->define(kActivityClassPath, method.name, method.signature,
                       [this, name, work](const std::vector<std::string>& args) {
                           // The handler outlives this function, which is why it keeps its own
                           // copies of the name and the work.
                           record(name, args);
                           return work(args);
                       });
    };
    auto logOnly = [](const char* line) {
        // Only the pointer is captured, so the text must outlive the handler; the string literals
        // passed below do.
        return [line](const std::vector<std::string>&) {
            eng::log("desktop activity: %s", line);
            return true;
        };
    };
    const std::string picture = eng::FileUtils::getInstance()->getWritablePath() + "RenderedImage.jpg";

    define(java::showAd, logOnly("banner shown"));
    define(java::hideAd, logOnly("banner hidden"));
    // The true returned here is not the answer: availability arrives through one of the two
    // natives.
    define(java::isAvailAd, [this](const std::vector<std::string>&) {
        if (options_.adAvailable)
            later(0, "isAvailAd", [] { JNI_NATIVE(AvailAd)(nullptr, nullptr); });
        else
            later(0, "isAvailAd", [] { JNI_NATIVE(NotAvailAd)(nullptr, nullptr); });
        return true;
    });
    define(java::loadAdmob, [this](const std::vector<std::string>&) {
        eng::log("desktop activity: interstitial shown");
        // The exit dialog marks the leave first; the app closes once the interstitial is dismissed.
        if (closeAppMarked_) later(0, "closeApp", [] { eng::Director::getInstance()->end(); });
        return true;
    });
    define(java::loadChartboost, logOnly("second network's interstitial shown"));
    define(java::setValueForCheckScreen, [this](const std::vector<std::string>& args) {
        // Any other argument, or none, clears the mark, so just the latest call counts.
        closeAppMarked_ = !args.empty() && args[0] == "closeApp";
        return true;
    });
    define(java::showMoreApps, [](const std::vector<std::string>& args) {
        if (!args.empty()) eng::UrlOpener::getInstance()->openURL(args[0]);
        return true;
    });
    define(java::loadApp, logOnly("ad set-up received"));
    // Only logs the path; the file is neither checked nor copied.
    define(java::SaveImageAndroidJNI, [picture](const std::vector<std::string>&) {
        eng::log("desktop activity: picture saved to the gallery: %s", picture.c_str());
        return true;
    });
    define(java::ShareImageJNI, [picture](const std::vector<std::string>&) {
        eng::log("desktop activity: sharing the picture %s", picture.c_str());
        return true;
    });
    define(java::SharePoster, logOnly("sharing the game"));
    define(java::loadVungleFullScreenAds, logOnly("full-screen ad shown"));
    define(java::loadAdcolony_Interstitial, logOnly("interstitial shown"));
    define(java::loadAdcolony_Reward, [this](const std::vector<std::string>&) {
        eng::log("desktop activity: rewarded video playing");
        // The native is called once the video's game time is over, 1 second by default, while this
        // call returns at once.
        later(options_.videoSeconds, "rewardedVideo", [] { JNI_NATIVE(myCppFunction)(nullptr, nullptr); });
        return true;
    });
    // The one handler whose return value carries the answer, so it may hold up its caller for the
    // short first wait in connected.
    define(java::isConnected, [this](const std::vector<std::string>&) { return connected(); });
}
