#pragma once
// The persistent key-value settings store. Reads come from an in-memory map (scenes poll dozens of
// keys every frame); writes change the map at once and reach the file in the writable folder through
// an atomic whole-file write, so a crash leaves either the old or the new store on disk.
//
// Persistence: with FlushPolicy::Debounced (the default) a background writer saves a short moment
// after the last change, so a burst of writes (the first-run seeding writes 216 keys) costs one file
// write; flush() saves at once and is what callers use after a write that must survive a crash. With
// FlushPolicy::EveryWrite each set saves before it returns. bench_user_default measures both.
//
// Any thread may write while the main thread reads; a reader sees the old or the new value.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <variant>

namespace eng {

class UserDefault {
public:
    enum class FlushPolicy { Debounced, EveryWrite };
    static constexpr std::chrono::milliseconds kDebounce{100};
    static constexpr const char* kFileName = "UserDefault.json";

    // The process-wide store, in the writable folder of FileUtils.
    static UserDefault* getInstance();
    // Saves and drops the process-wide store (shutdown, and tests that simulate a restart).
    static void destroyInstance();

    // A store kept in the given file. A corrupt or unreadable file is logged, moved aside to
    // "<file>.corrupt-<n>" and the store starts empty. In a file that reads, a value of no usable type
    // (an array, null, a number beyond the range of its type) is logged and drops that key alone.
    explicit UserDefault(std::string filePath, FlushPolicy policy = FlushPolicy::Debounced);
    ~UserDefault(); // saves what is pending
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // An absent key, or a key holding another type, reads as the default.
    bool getBoolForKey(std::string_view key, bool defaultValue = false) const;
    int getIntegerForKey(std::string_view key, int defaultValue = 0) const;
    float getFloatForKey(std::string_view key, float defaultValue = 0.0f) const;
    std::string getStringForKey(std::string_view key, const std::string& defaultValue = "") const;

    // Whether the key is present at all, and whether it holds a value of that type.
    bool hasKey(std::string_view key) const;
    bool hasBoolForKey(std::string_view key) const;
    bool hasIntegerForKey(std::string_view key) const;

    void setBoolForKey(std::string_view key, bool value);
    void setIntegerForKey(std::string_view key, int value);
    void setFloatForKey(std::string_view key, float value);
    void setStringForKey(std::string_view key, const std::string& value);
    void deleteValueForKey(std::string_view key);

    // Saves pending changes now. False when the file could not be written (the changes stay pending).
    bool flush();

    const std::string& filePath() const { return filePath_; }

private:
    using Value = std::variant<bool, int, float, std::string>;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

    template <class T> T get(std::string_view key, T defaultValue) const;
    template <class T> bool holds(std::string_view key) const;
    void set(std::string_view key, Value value);
    void changed(); // after the map changed: save now or wake the writer
    void load();
    void removeStaleTemporaries();
    void moveAside(const std::string& reason);
    bool save();
    void writerLoop();

    const std::string filePath_;
    const FlushPolicy policy_;

    mutable std::shared_mutex mapMutex_;
    Map values_;
    std::uint64_t version_ = 0; // bumped under mapMutex_ by every change

    std::mutex saveMutex_; // one file write at a time
    std::uint64_t savedVersion_ = 0;

    std::mutex wakeMutex_;
    std::condition_variable wake_;
    bool dirty_ = false;
    bool stopping_ = false;
    std::thread writer_;
};

} // namespace eng
