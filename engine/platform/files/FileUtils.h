#pragma once
// Files the game reads and writes: resources found through search paths, and the writable folder.
// A missing file reads as empty. Whole-file writes are atomic: the old file stays until the new one is
// complete. A name that would climb out of its folder ("..") is refused everywhere.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    FileUtils();

    // Resource folders, searched in order (the assets folder first). With none set, relative names
    // are taken from the working folder.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    // The first existing file of that name in the search paths; an absolute path is returned as it is
    // if the file exists. Empty when not found or when the name is refused.
    std::string fullPathForFilename(const std::string& filename) const;

    // Told the name whenever a relative name is looked up in the search paths and none holds it (a
    // missing asset: the game gets an empty read). Tests use it to fail on missing assets; empty: none.
    using MissingFileHandler = std::function<void(const std::string& filename)>;
    void setMissingFileHandler(MissingFileHandler handler);

    // The writable folder, ending in '/'. It is created when missing.
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;

    // Whole-file reads. A relative name is resolved through the search paths; missing reads as empty, and
    // so does a file that openForReading refuses (with a log line).
    std::vector<std::uint8_t> getDataFromFile(const std::string& path) const;
    std::string getStringFromFile(const std::string& path) const;
    bool isFileExist(const std::string& path) const;
    // Size in bytes, -1 when the file does not exist.
    long getFileSize(const std::string& path) const;

    // Atomic whole-file writes: temporary file, flushed to disk, renamed over the target. A relative
    // name lands in the writable folder. False (and a log line) on any failure.
    bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) const;
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    // Removes a file (a relative name in the writable folder). True when no file of that name is left,
    // also when there was none; false (and a log line) when it stays or the name is refused.
    bool removeFile(const std::string& path) const;

    // The one open of every file read: a regular file of at most maxBytes, opened without blocking (a
    // FIFO in a file's place would hold the game in open() for good; a link to a device or a folder is no
    // regular file). The descriptor, or -1 with *missing set when there is no such file and the reason in
    // *why when there is one but it is refused.
    static int openForReading(const std::string& fullPath, std::size_t maxBytes, bool* missing,
                              std::string* why);
    // The whole file through openForReading; false (out empty) when it is missing or refused.
    static bool readRegularFile(const std::string& fullPath, std::size_t maxBytes,
                                std::vector<std::uint8_t>& out, bool* missing, std::string* why);
    // The largest file the game reads: its biggest picture or sound is a few megabytes.
    static constexpr std::size_t kMaxReadBytes = 64u << 20;

    // The atomic write itself, to a full path (no name resolution). Safe from any thread.
    static bool writeFileAtomically(const std::string& fullPath, const void* data, std::size_t size);

    // folder + "/" + name, or empty when the name is absolute, empty, contains a NUL or a ".." part.
    static std::string joinInside(const std::string& folder, const std::string& name);
    // True when no part of the path is "..", and it holds no NUL.
    static bool isPathAcceptable(const std::string& path);

private:
    std::string resolveForRead(const std::string& path) const;
    std::string resolveForWrite(const std::string& path) const;
    bool writeBytes(const void* data, std::size_t size, const std::string& path) const;

    mutable std::mutex mutex_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    MissingFileHandler missingFileHandler_;
};

} // namespace eng
