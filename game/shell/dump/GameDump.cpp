/*
 * Adds the game's sections to the engine's state dump. Each section is a function that writes one
 * complete JSON value, reading the game's state at the moment it is called. The logs of audio,
 * links and message boxes exist only in the recording backends, so with another backend in place
 * the cast gives null and the section is an empty array. Keys and values go straight to the writer
 * in order, so every key must be followed by its value and every start by its end.
 */
#include "game/shell/dump/GameDump.h"

#include "engine/host/StateDump.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/platform/audio/RecordingAudio.h"
#include "engine/platform/messagebox/MessageBox.h"
#include "engine/platform/messagebox/RecordingMessageBox.h"
#include "engine/platform/settings/UserDefault.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/popups/PopUpTags.h"
#include "game/shell/desktop/DesktopActivity.h"
#include "game/shell/dump/GlobalsDump.h"
#include "game/shell/navigation/RunningLayer.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"
#include "game/shell/state/SettingsKeys.h"

namespace {

void string(eng::JsonWriter& out, const std::string& s) {
    // The length is passed along, so a string with a zero byte inside is written whole instead of
    // being cut there.
    out.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size()));
}

void writeSettings(eng::JsonWriter& out) {
    const auto* store = eng::UserDefault::getInstance();
    out.StartObject();
    for (const KnownKey& key : allSettingsKeys()) {
        out.Key(key.name.c_str());
        // The key's name is already written at this point, so a new key type needs a case of its
        // own here: without one the key would have no value and the object would be malformed.
        switch (key.type) {
        case KeyType::Bool:
            out.Bool(store->getBoolForKey(key.name));
            break;
        case KeyType::Int:
            out.Int(store->getIntegerForKey(key.name));
            break;
        case KeyType::String:
            string(out, store->getStringForKey(key.name));
            break;
        }
    }
    out.EndObject();
}

// The item is used without a check, so callers must pass a button that exists.
void writeButton(eng::JsonWriter& out, const char* name, const eng::MenuItemImage* item) {
    out.Key(name);
    out.StartObject();
    out.Key("visible");
    out.Bool(item->isVisible());
    out.Key("enabled");
    out.Bool(item->isEnabled());
    out.Key("x");
    out.Double(item->getPosition().x);
    out.Key("y");
    out.Double(item->getPosition().y);
    out.Key("scale");
    out.Double(item->getScale());
    out.EndObject();
}

void writePanel(eng::JsonWriter& out) {
    // Without a panel the section is null, not an object of closed and disabled entries.
    // Everything below relies on this check.
    if (!Setting) {
        out.Null();
        return;
    }
    out.StartObject();
    out.Key("menuEnabled");
    out.Bool(Setting->menu()->isEnabled());
    out.Key("menuOpen");
    out.Bool(Setting->isMenuOpen());
    out.Key("moreGamesListOpen");
    // Whether the list or the dialog is open is read from the panel's direct children by tag, so
    // one attached to another node shows as closed.
    out.Bool(Setting->getChildByTag(kMoreGamesListTag) != nullptr);
    out.Key("exitDialogOpen");
    out.Bool(Setting->getChildByTag(kDialogTag) != nullptr);
    writeButton(out, "menu", Setting->menuButton());
    writeButton(out, "sound", Setting->soundButton());
    writeButton(out, "home", Setting->homeButton());
    writeButton(out, "moreGames", Setting->moreGamesButton());
    writeButton(out, "next", Setting->nextButton());
    writeButton(out, "camera", Setting->cameraButton());
    writeButton(out, "pause", Setting->pauseButton());
    out.EndObject();
}

// Entries keep the order of the log, and their fields vary with the call, so a reader must not
// expect each field in each entry.
void writeAudio(eng::JsonWriter& out) {
    out.StartArray();
    if (auto* audio = dynamic_cast<eng::RecordingAudio*>(eng::AudioEngine::getInstance())) {
        for (const auto& call : audio->calls()) {
            out.StartObject();
            out.Key("time");
            out.Double(call.time);
            out.Key("op");
            string(out, call.op);
            // Calls that name no file leave out both the file and the loop flag.
            if (!call.file.empty()) {
                out.Key("file");
                string(out, call.file);
                out.Key("loop");
                out.Bool(call.loop);
            }
            // Chosen by the operation's name, with case respected: one called setVolume gets the
            // field, one called setvolume does not.
            if (call.op.find("Volume") != std::string::npos) {
                out.Key("volume");
                out.Double(call.volume);
            }
            out.EndObject();
        }
    }
    out.EndArray();
}

void writeJavaCalls(eng::JsonWriter& out) {
    out.StartArray();
    // The log belongs to the installed activity, so it starts again when another is installed or
    // clearCalls is used. With no activity the array is empty.
    if (auto* activity = DesktopActivity::installed()) {
        for (const auto& call : activity->calls()) {
            out.StartObject();
            out.Key("time");
            out.Double(call.time);
            out.Key("method");
            string(out, call.method);
            out.Key("args");
            // Written for every call, so a method without arguments shows an empty array and not a
            // missing key.
            out.StartArray();
            for (const auto& arg : call.args)
                string(out, arg);
            out.EndArray();
            out.EndObject();
        }
    }
    out.EndArray();
}

void writeUrls(eng::JsonWriter& out) {
    out.StartArray();
    if (auto* urls = dynamic_cast<eng::RecordingUrlOpener*>(eng::UrlOpener::getInstance()))
        for (const auto& url : urls->opened())
            string(out, url);
    out.EndArray();
}

void writeMessageBoxes(eng::JsonWriter& out) {
    out.StartArray();
    if (auto* boxes = dynamic_cast<eng::RecordingMessageBox*>(eng::MessageBoxBackend::getInstance())) {
        for (const auto& box : boxes->shown()) {
            out.StartObject();
            out.Key("message");
            string(out, box.message);
            out.Key("title");
            string(out, box.title);
            out.EndObject();
        }
    }
    out.EndArray();
}

} // namespace

// Must run before a dump is taken for these sections to be in it. The functions registered here
// capture nothing, so no object has to be kept alive for them.
void registerGameDump() {
    eng::registerDumpProvider("globals", [](eng::JsonWriter& out) { writeGlobals(out); });
    eng::registerDumpProvider("settings", writeSettings);
    eng::registerDumpProvider("screen",
                              [](eng::JsonWriter& out) { string(out, nodeClassName(runningTopLayer())); });
    eng::registerDumpProvider("panel", writePanel);
    eng::registerDumpProvider("audio", writeAudio);
    eng::registerDumpProvider("javaCalls", writeJavaCalls);
    eng::registerDumpProvider("urlsOpened", writeUrls);
    eng::registerDumpProvider("messageBoxes", writeMessageBoxes);
}
