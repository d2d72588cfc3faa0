/*
 * Keeps typed settings in a map in memory and mirrors them to one JSON file. Getters read only the
 * map, while a setter that changes something raises version_ and then, by the flush policy, either
 * saves at once or wakes a writer thread that saves once the burst has settled. A save writes the
 * whole map, and is skipped when version_ equals savedVersion_. mapMutex_ guards the values,
 * saveMutex_ lets one save run at a time, and wakeMutex_ guards the flags shared with the writer.
 */
#include "engine/platform/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace eng {

namespace {

// The shared store: made once, also when the first caller is not the main thread.
std::mutex instanceMutex;
// The owner is touched only under instanceMutex; the atomic copy lets getInstance() skip the lock
// once the store exists.
std::unique_ptr<UserDefault> instanceOwner;
std::atomic<UserDefault*> instancePointer{nullptr};

// Reads the whole file; false only when it exists and cannot be read.
bool readFile(const std::string& path, std::string& out, bool& exists) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file counts as success, with exists false and out empty; any other failure to
        // open means a file that cannot be read.
        exists = errno != ENOENT;
        return errno == ENOENT;
    }
    exists = true;
    char buffer[16 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

} // namespace

UserDefault* UserDefault::getInstance() {
    if (UserDefault* store = instancePointer.load(std::memory_order_acquire)) return store;
    std::lock_guard lock(instanceMutex);
    // Another thread may have made the store while this one waited for the lock.
    if (!instanceOwner) {
        std::string folder = FileUtils::getInstance()->getWritablePath();
        instanceOwner = std::make_unique<UserDefault>(folder + kFileName);
        instancePointer.store(instanceOwner.get(), std::memory_order_release);
    }
    return instanceOwner.get();
}

void UserDefault::destroyInstance() {
    std::lock_guard lock(instanceMutex);
    instancePointer.store(nullptr, std::memory_order_release);
    // Runs the destructor's final save with the mutex held, so a getInstance() that found the
    // pointer null waits and then loads the file after that save.
    instanceOwner.reset();
}

UserDefault::UserDefault(std::string filePath, FlushPolicy policy)
    : filePath_(std::move(filePath)), policy_(policy) {
    load();
    // Started after load(), so the writer cannot save before the file has been read.
    if (policy_ == FlushPolicy::Debounced) writer_ = std::thread([this] { writerLoop(); });
}

UserDefault::~UserDefault() {
    if (writer_.joinable()) {
        {
            // Without the lock the writer could test its condition, miss the notify and sleep on,
            // and join() would not return.
            std::lock_guard lock(wakeMutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        writer_.join();
    }
    // The writer leaves without saving, so changes it had not yet written reach the file here.
    flush();
}

// The stored type must match exactly, as nothing is converted: a 3 stored as an integer and read
// as a float gives defaultValue, just as an absent key does.
template <class T> T UserDefault::get(std::string_view key, T defaultValue) const {
    std::shared_lock lock(mapMutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

bool UserDefault::getBoolForKey(std::string_view key, bool defaultValue) const {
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

// Storing an equal value changes nothing and causes no save. A value of another type is never
// equal, so the integer 1 replaces a stored true.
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
        ++version_;
    }
    // Called after the map lock is released: under EveryWrite it saves on this thread, and save()
    // locks mapMutex_ itself.
    changed();
}

void UserDefault::deleteValueForKey(std::string_view key) {
    {
        std::unique_lock lock(mapMutex_);
        auto it = values_.find(key);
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
        dirty_ = true;
    }
    wake_.notify_all();
}

bool UserDefault::flush() {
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
        // Cleared before the save, so a write that comes during it sets the flag again and gets a
        // round of its own.
        dirty_ = false;
        while (true) {
            auto until = std::min(std::chrono::steady_clock::now() + kDebounce, deadline);
            // False means that the wait ran out with no new write, so the burst is over or the
            // deadline has come.
            if (!wake_.wait_until(lock, until, [this] { return dirty_ || stopping_; })) break;
            if (stopping_) return;
            dirty_ = false;
            if (std::chrono::steady_clock::now() >= deadline) break;
        }
        // Setters take wakeMutex_ in changed(), so it is not held during the disk write.
        lock.unlock();
        save();
        lock.lock();
    }
}

// Returns true when the file is already up to date, and false when the write failed.
bool UserDefault::save() {
    std::lock_guard saveLock(saveMutex_);
    rapidjson::StringBuffer buffer;
    std::uint64_t version;
    {
        std::shared_lock lock(mapMutex_);
        // The version belongs to the values written below. If a setter raises it from 5 to 6
        // during the disk write, savedVersion_ becomes 5 and the next save still writes.
        version = version_;
        if (version == savedVersion_) return true;
        // NaN and infinity are allowed here and in load(); without the flag the writer would
        // refuse such a float and leave its key without a value.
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
    if (!FileUtils::writeFileAtomically(filePath_, buffer.GetString(), buffer.GetSize())) return false;
    // Left unchanged after a failed write, so a later save tries again.
    savedVersion_ = version;
    return true;
}

// Loading is all or nothing: a file that cannot be read, parsed or fully typed is moved aside and
// the map stays empty. An empty file is a parse error too, while a missing one is simply an empty
// store.
void UserDefault::load() {
    removeStaleTemporaries();
    std::string text;
    bool exists = false;
    if (!readFile(filePath_, text, exists)) {
        int error = errno;
        moveAside(std::string("unreadable: ") + std::strerror(error));
        return;
    }
    if (!exists) return;
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseNanAndInfFlag>(text.data(), text.size());
    if (doc.HasParseError()) {
        moveAside(std::string("not valid JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) +
                  " at byte " + std::to_string(doc.GetErrorOffset()));
        return;
    }
    if (!doc.IsObject()) {
        moveAside("not a JSON object");
        return;
    }
    // Filled apart from values_, so a bad member found halfway leaves no partial settings behind.
    Map loaded;
    for (const auto& member : doc.GetObject()) {
        std::string key(member.name.GetString(), member.name.GetStringLength());
        const auto& v = member.value;
        // The JSON form decides the type: 2 loads as an integer and 2.0 as a float. A whole number
        // outside the int range, such as 3000000000, is neither and has the file moved aside.
        if (v.IsBool())
            loaded.emplace(std::move(key), v.GetBool());
        else if (v.IsInt())
            loaded.emplace(std::move(key), v.GetInt());
        else if (v.IsDouble())
            loaded.emplace(std::move(key), static_cast<float>(v.GetDouble()));
        else if (v.IsString())
            loaded.emplace(std::move(key), std::string(v.GetString(), v.GetStringLength()));
        else {
            moveAside("key \"" + key + "\" holds a value of no known type");
            return;
        }
    }
    std::unique_lock lock(mapMutex_);
    values_ = std::move(loaded);
}

// Temporaries of saves that a crash interrupted; the store itself is intact beside them.
void UserDefault::removeStaleTemporaries() {
    namespace fs = std::filesystem;
    fs::path file(filePath_);
    std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    // A bare file name has no parent path, so the working folder is searched.
    fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind(prefix, 0) == 0) fs::remove(it->path(), ec);
    }
}

// Renames the file to the first free numbered name, so earlier copies are kept: with .corrupt-1
// present, this one becomes .corrupt-2.
void UserDefault::moveAside(const std::string& reason) {
    std::string aside;
    for (int n = 1;; ++n) {
        aside = filePath_ + ".corrupt-" + std::to_string(n);
        struct stat st {};
        // lstat does not follow links, so a dangling link also counts as a name in use.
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
