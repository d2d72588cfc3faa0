/*
 * Keeps typed settings in a map and mirrors them in one JSON file. The constructor loads the file;
 * a setter that changes the map raises version_ and calls changed(), which saves at once or wakes
 * the writer thread, depending on the policy. save() skips the disk when savedVersion_ already
 * matches. mapMutex_ guards the values and their version, wakeMutex_ the writer's flags, and
 * saveMutex_, taken before mapMutex_, puts saves in order. A file that cannot be used is moved
 * aside and the store starts empty.
 */
#include "engine/platform/settings/UserDefault.h"

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/platform/files/FileUtils.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace eng {

namespace {

// The shared store: made once, also when the first caller is not the main thread.
std::mutex instanceMutex;
// The owner is touched only under instanceMutex; the atomic pointer beside it lets getInstance
// skip the lock once the store exists.
std::unique_ptr<UserDefault> instanceOwner;
std::atomic<UserDefault*> instancePointer{nullptr};

// The largest settings file read: the game's keys take a few kilobytes.
constexpr off_t kMaxSettingsBytes = 1 << 20;

// Infinities and NaN are stored as such; a finite number beyond a float's range is not a float.
bool fitsFloat(double d) {
    // A float ends near 3.4e38, so 1e38 fits and 1e39 does not.
    return !std::isfinite(d) || std::fabs(d) <= std::numeric_limits<float>::max();
}

// The JSON reader refuses a number beyond a double's range (1e400) as a fault of the whole text. Such a
// number is written here as one beyond a float's range, which then costs its own key alone, like any
// other number out of range. Whether a number is too big is asked of the reader itself, number by number.
std::string narrowHugeNumbers(std::string_view text) {
    auto isNumberChar = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    };
    std::string out;
    out.reserve(text.size());
    rapidjson::Document alone;
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            out += c;
            // An escaped character is copied together with its backslash, so the quote in \" does
            // not end the string.
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == '"')
                inString = false;
            ++i;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i;
            // Takes the longest run of characters a number can hold: in "1e400," it stops at the
            // comma. A run that is no number is copied unchanged, which leaves its fault for the
            // reader to report.
            while (end < text.size() && isNumberChar(text[end]))
                ++end;
            const std::string_view number = text.substr(i, end - i);
            alone.Parse(number.data(), number.size());
            // The sign is kept, so -1e400 becomes -1e39; load() then finds a double that fitsFloat
            // refuses and drops that key.
            if (alone.GetParseError() == rapidjson::kParseErrorNumberTooBig)
                out += c == '-' ? "-1e39" : "1e39";
            else
                out += number;
            i = end;
        } else {
            inString = c == '"';
            out += c;
            ++i;
        }
    }
    return out;
}

// Missing is the normal state of a first start and leaves nothing to keep, whereas an Unusable
// file is moved aside.
enum class ReadResult { Read, Missing, Unusable };

// Reads the whole file when it is a regular file of at most the cap, through the files' one checked open.
ReadResult readFile(const std::string& path, std::string& out, std::string& why) {
    out.clear();
    std::vector<std::uint8_t> bytes;
    bool missing = false;
    if (!FileUtils::readRegularFile(path, static_cast<std::size_t>(kMaxSettingsBytes), bytes, &missing, &why))
        return missing ? ReadResult::Missing : ReadResult::Unusable;
    out.assign(bytes.begin(), bytes.end());
    return ReadResult::Read;
}

} // namespace

UserDefault* UserDefault::getInstance() {
    // The acquire pairs with the release store below: a thread that sees the pointer also sees the
    // finished store behind it.
    if (UserDefault* store = instancePointer.load(std::memory_order_acquire)) return store;
    std::lock_guard lock(instanceMutex);
    // Asked again under the lock, because another thread may have made the store between the load
    // above and this point.
    if (!instanceOwner) {
        std::string folder = FileUtils::getInstance()->getWritablePath();
        instanceOwner = std::make_unique<UserDefault>(folder + kFileName);
        instancePointer.store(instanceOwner.get(), std::memory_order_release);
    }
    return instanceOwner.get();
}

void UserDefault::destroyInstance() {
    std::lock_guard lock(instanceMutex);
    // Cleared first, so that a getInstance during the teardown waits for the lock instead of
    // picking up a store that is being destroyed. Pointers handed out earlier end here.
    instancePointer.store(nullptr, std::memory_order_release);
    instanceOwner.reset();
}

UserDefault::UserDefault(std::string filePath, FlushPolicy policy)
    : filePath_(std::move(filePath)), policy_(policy) {
    // Loaded before the writer starts, so the thread never meets a half-filled store.
    load();
    if (policy_ == FlushPolicy::Debounced) writer_ = std::thread([this] { writerLoop(); });
}

UserDefault::~UserDefault() {
    // The writer is joined before the last flush. It leaves without saving once stopping_ is set,
    // so the flush below is what brings its pending changes to disk.
    if (writer_.joinable()) {
        {
            std::lock_guard lock(wakeMutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        writer_.join();
    }
    flush();
}

// Types are not converted: a key that holds the integer 1 gives the default when it is read as a
// float.
template <class T> T UserDefault::get(std::string_view key, T defaultValue) const {
    std::shared_lock lock(mapMutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

template <class T> bool UserDefault::holds(std::string_view key) const {
    std::shared_lock lock(mapMutex_);
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<T>(it->second);
}

bool UserDefault::hasKey(std::string_view key) const {
    std::shared_lock lock(mapMutex_);
    return values_.find(key) != values_.end();
}
bool UserDefault::hasBoolForKey(std::string_view key) const {
    return holds<bool>(key);
}
bool UserDefault::hasIntegerForKey(std::string_view key) const {
    return holds<int>(key);
}

bool UserDefault::getBoolForKey(std::string_view key, bool defaultValue) const {
    // The type of the default picks the type that get() looks for, here and in the getters below.
    return get(key, defaultValue);
}
int UserDefault::getIntegerForKey(std::string_view key, int defaultValue) const {
    return get(key, defaultValue);
}
float UserDefault::getFloatForKey(std::string_view key, float defaultValue) const {
    return get(key, defaultValue);
}
std::string UserDefault::getStringForKey(std::string_view key, const std::string& defaultValue) const {
    return get(key, defaultValue);
}

void UserDefault::setBoolForKey(std::string_view key, bool value) {
    set(key, value);
}
void UserDefault::setIntegerForKey(std::string_view key, int value) {
    set(key, value);
}
void UserDefault::setFloatForKey(std::string_view key, float value) {
    set(key, value);
}
void UserDefault::setStringForKey(std::string_view key, const std::string& value) {
    set(key, value);
}

// Storing an equal value of the same type leaves the version alone and causes no save. A change of
// type counts as a change, so 1 replaced by 1.0f is written.
void UserDefault::set(std::string_view key, Value value) {
    {
        std::unique_lock lock(mapMutex_);
        auto it = values_.find(key);
        if (it == values_.end())
            values_.emplace(std::string(key), std::move(value));
        else if (it->second == value)
            return;
        else
            it->second = std::move(value);
        // Raised under the same lock as the value, so a snapshot in save() carries the number that
        // belongs to it.
        ++version_;
    }
    // Called after the map lock is released: with EveryWrite it runs save() on this thread, which
    // takes mapMutex_ again and would deadlock.
    changed();
}

void UserDefault::deleteValueForKey(std::string_view key) {
    {
        std::unique_lock lock(mapMutex_);
        auto it = values_.find(key);
        // Deleting an absent key changes nothing, so no save follows.
        if (it == values_.end()) return;
        values_.erase(it);
        ++version_;
    }
    changed();
}

void UserDefault::changed() {
    if (policy_ == FlushPolicy::EveryWrite) {
        save();
        return;
    }
    {
        std::lock_guard lock(wakeMutex_);
        // Set under wakeMutex_, so the writer cannot check the flag, miss this change and then go
        // to sleep.
        dirty_ = true;
    }
    wake_.notify_all();
}

bool UserDefault::flush() {
    // Runs on the caller's thread without waiting for the debounce; also true when there was
    // nothing new to write.
    return save();
}

void UserDefault::writerLoop() {
    std::unique_lock lock(wakeMutex_);
    for (;;) {
        wake_.wait(lock, [this] { return dirty_ || stopping_; });
        if (stopping_) return; // the destructor saves
        // Let a burst of writes settle: each new write restarts the wait, up to a second in all, so
        // steady writing still reaches the disk.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        // Cleared before the waiting starts, so that a raised flag below means a further write.
        dirty_ = false;
        while (true) {
            // Whichever comes first: a full kDebounce from now, or the end of the second that
            // began with the burst.
            auto until = std::min(std::chrono::steady_clock::now() + kDebounce, deadline);
            // False means that the time ran out with no new write, so the burst has settled.
            if (!wake_.wait_until(lock, until, [this] { return dirty_ || stopping_; })) break;
            if (stopping_) return;
            // Clearing the flag loses no write: set() changes the map before it calls changed(),
            // so the save below includes it.
            dirty_ = false;
            if (std::chrono::steady_clock::now() >= deadline) break;
        }
        // Released for the disk work, since setters need wakeMutex_ in changed(). A write during
        // the save raises dirty_ again, and the next wait returns at once.
        lock.unlock();
        save();
        lock.lock();
    }
}

bool UserDefault::save() {
    // Held through the file write, so that a flush and the writer cannot overlap and leave an
    // older snapshot on top of a newer one.
    std::lock_guard saveLock(saveMutex_);
    rapidjson::StringBuffer buffer;
    std::uint64_t version;
    {
        std::shared_lock lock(mapMutex_);
        // The number is copied with the values under one lock; the lock ends before the file is
        // written, so setters are not held up by the disk.
        version = version_;
        if (version == savedVersion_) return true;
        // Without this flag the writer refuses NaN and infinities; load() parses with the matching
        // one.
        rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>,
                          rapidjson::CrtAllocator, rapidjson::kWriteNanAndInfFlag>
            writer(buffer);
        writer.StartObject();
        for (const auto& [key, value] : values_) {
            writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
            if (auto* b = std::get_if<bool>(&value))
                writer.Bool(*b);
            else if (auto* i = std::get_if<int>(&value))
                writer.Int(*i);
            else if (auto* f = std::get_if<float>(&value))
                writer.Double(static_cast<double>(*f)); // always written with a fraction or exponent
            else {
                const auto& s = std::get<std::string>(value);
                writer.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
            }
        }
        writer.EndObject();
    }
    // On failure savedVersion_ stays behind, so the next save tries again.
    if (!FileUtils::writeFileAtomically(filePath_, buffer.GetString(), buffer.GetSize())) return false;
    // The copied number, not version_: if a setter moved from 5 to 6 during the write, 5 is noted
    // here and the next save still writes 6.
    savedVersion_ = version;
    return true;
}

void UserDefault::load() {
    removeStaleTemporaries();
    std::string text, why;
    switch (readFile(filePath_, text, why)) {
    case ReadResult::Missing:
        return;
    case ReadResult::Unusable:
        moveAside(why);
        return;
    case ReadResult::Read:
        break;
    }
    rapidjson::Document doc;
    std::string error = parseJsonText<rapidjson::kParseNanAndInfFlag>(doc, text);
    // Only a text refused for this one reason is rewritten and parsed a second time; other faults
    // go straight to moveAside.
    if (!error.empty() && doc.GetParseError() == rapidjson::kParseErrorNumberTooBig)
        error = parseJsonText<rapidjson::kParseNanAndInfFlag>(doc, narrowHugeNumbers(text));
    if (!error.empty()) {
        moveAside("not valid JSON: " + error);
        return;
    }
    if (!doc.IsObject()) {
        moveAside("not a JSON object");
        return;
    }
    // One unusable value costs that key alone, not every other setting with it.
    Map loaded;
    // By index: the library's member iterators trip clang's C++20 operator-rewriting warning.
    for (rapidjson::SizeType i = 0; i < doc.MemberCount(); ++i) {
        const auto& member = doc.MemberBegin()[i];
        std::string key(member.name.GetString(), member.name.GetStringLength());
        const auto& v = member.value;
        // The spelling decides the type: 3 loads as an integer and 3.0 as a float, which is why
        // save() writes floats with a fraction or exponent. 3000000000 is too big for an int and
        // not a double to the library, so it is dropped.
        if (v.IsBool())
            loaded.emplace(std::move(key), v.GetBool());
        else if (v.IsInt())
            loaded.emplace(std::move(key), v.GetInt());
        else if (v.IsDouble() && fitsFloat(v.GetDouble()))
            loaded.emplace(std::move(key), static_cast<float>(v.GetDouble()));
        else if (v.IsString())
            loaded.emplace(std::move(key), std::string(v.GetString(), v.GetStringLength()));
        else
            log("settings: %s: key \"%s\" holds %s; dropped", filePath_.c_str(), key.c_str(),
                v.IsNumber() ? "a number beyond the range of its type" : "a value of no usable type");
    }
    std::unique_lock lock(mapMutex_);
    // version_ is not raised, as these values came from the disk.
    values_ = std::move(loaded);
}

// Temporaries of saves that a crash interrupted; the store itself is intact beside them.
void UserDefault::removeStaleTemporaries() {
    namespace fs = std::filesystem;
    fs::path file(filePath_);
    // For "/data/settings.json" the sweep looks in "/data" for names that begin with
    // "settings.json.tmp-"; a path without a folder means the current directory.
    std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // The error_code overloads make an unreadable folder end the sweep quietly instead of throwing
    // out of the constructor.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind(prefix, 0) == 0) fs::remove(it->path(), ec);
    }
}

void UserDefault::moveAside(const std::string& reason) {
    std::string aside;
    // Takes the first free number: with ".corrupt-1" and ".corrupt-2" present the file becomes
    // ".corrupt-3", so files kept earlier are not replaced.
    for (int n = 1;; ++n) {
        aside = filePath_ + ".corrupt-" + std::to_string(n);
        struct stat st {};
        // lstat does not follow links, so a dangling symbolic link also counts as a name in use.
        if (::lstat(aside.c_str(), &st) != 0) break;
    }
    if (::rename(filePath_.c_str(), aside.c_str()) == 0)
        log("settings: %s is %s; kept as %s, starting empty", filePath_.c_str(), reason.c_str(),
            aside.c_str());
    else
        log("settings: %s is %s; could not keep it aside (%s), starting empty", filePath_.c_str(),
            reason.c_str(), std::strerror(errno));
}

} // namespace eng
