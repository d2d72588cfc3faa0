/*
 * Finds, reads and writes the program's files by name. Reads look through the search paths in
 * order and then go through openForReading, which accepts only regular files up to a size limit.
 * Writes with a relative name land in the writable folder and replace the target in one step
 * through a temporary file. Names with a ".." component are refused on both ways by the name
 * lookups. One mutex guards the paths and the missing-file handler, and it is released before the
 * handler runs or folders are created.
 */
#include "engine/platform/files/FileUtils.h"

#include "engine/base/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;

namespace {

// The owner is touched only under instanceMutex. The atomic pointer mirrors it so that
// getInstance() can skip the lock once the object exists.
std::mutex instanceMutex;
std::unique_ptr<FileUtils> instanceOwner;
std::atomic<FileUtils*> instancePointer{nullptr};

// Until the program picks a folder, files go to a per-user one named after the running program.
std::string defaultWritablePath() {
    const char* program = program_invocation_short_name;
    const std::string app = program && *program ? program : "app";
    // An empty variable counts as unset. For a program called "game" with HOME=/home/u and no
    // XDG_DATA_HOME the result is /home/u/.local/share/game/. The last resort carries the user id
    // so that users sharing /tmp get different folders.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/" + app + "/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + app + "/";
    return "/tmp/" + app + "-" + std::to_string(getuid()) + "/";
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts as one.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string withTrailingSlash(std::string path) {
    // An empty path stays empty: adding a slash would turn the current folder into the root.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // write may take only part of the data, so the loop goes on from where it stopped; a call
        // interrupted by a signal is repeated.
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

FileUtils* FileUtils::getInstance() {
    if (FileUtils* files = instancePointer.load(std::memory_order_acquire)) return files;
    std::lock_guard lock(instanceMutex);
    // Tested again under the lock, since another thread may have made the object between the first
    // look and the lock. The release store pairs with the acquire load above, so a thread that
    // sees the pointer also sees the finished object.
    if (!instanceOwner) {
        instanceOwner = std::make_unique<FileUtils>();
        instancePointer.store(instanceOwner.get(), std::memory_order_release);
    }
    return instanceOwner.get();
}

void FileUtils::destroyInstance() {
    std::lock_guard lock(instanceMutex);
    // Cleared before the object dies, so the lock-free path cannot hand out the dying one.
    // Pointers obtained earlier are invalid after this call.
    instancePointer.store(nullptr, std::memory_order_release);
    instanceOwner.reset();
}

FileUtils::FileUtils() : writablePath_(defaultWritablePath()) {}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard lock(mutex_);
    searchPaths_.clear();
    for (const auto& p : paths)
        searchPaths_.push_back(withTrailingSlash(p));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard lock(mutex_);
    auto p = withTrailingSlash(path);
    if (front)
        searchPaths_.insert(searchPaths_.begin(), p);
    else
        searchPaths_.push_back(p);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard lock(mutex_);
    return searchPaths_;
}

// Compares whole components: "a/../b" is refused, "a..b" passes. An embedded NUL is refused
// because system calls would stop there and use a shorter name than the one checked.
bool FileUtils::isPathAcceptable(const std::string& path) {
    if (path.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// An empty result means refusal. Folder "saves" and name "a.txt" give "saves/a.txt"; an absolute
// name is refused because it would ignore the folder.
std::string FileUtils::joinInside(const std::string& folder, const std::string& name) {
    if (name.empty() || name.front() == '/' || !isPathAcceptable(name)) return {};
    return withTrailingSlash(folder) + name;
}

// Absolute names skip the search paths, and with no search paths a relative name is tried against
// the working directory. Neither case calls the missing-file handler; only a search through all
// the folders that finds nothing does. That call still returns empty, so a file the handler
// supplies is found by a later lookup.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty() || !isPathAcceptable(filename)) return {};
    if (filename.front() == '/') return isRegularFile(filename) ? filename : std::string();
    MissingFileHandler missing;
    {
        std::lock_guard lock(mutex_);
        if (searchPaths_.empty()) return isRegularFile(filename) ? filename : std::string();
        for (const auto& folder : searchPaths_) {
            std::string candidate = folder + filename;
            if (isRegularFile(candidate)) return candidate;
        }
        missing = missingFileHandler_;
    }
    if (missing) missing(filename); // outside the lock: the handler may look files up itself
    return {};
}

void FileUtils::setMissingFileHandler(MissingFileHandler handler) {
    std::lock_guard lock(mutex_);
    missingFileHandler_ = std::move(handler);
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard lock(mutex_);
    writablePath_ = withTrailingSlash(path);
}

std::string FileUtils::getWritablePath() const {
    std::string path;
    {
        std::lock_guard lock(mutex_);
        path = writablePath_;
    }
    std::error_code ec;
    // Runs on each call, so a folder deleted meanwhile comes back. A failure is only logged; the
    // path is returned anyway and the later write reports its own error.
    fs::create_directories(path, ec);
    if (ec) log("files: cannot create the writable folder %s: %s", path.c_str(), ec.message().c_str());
    return path;
}

std::string FileUtils::resolveForRead(const std::string& path) const {
    return fullPathForFilename(path);
}

// Empty means refused. An absolute path is used as given, and only a relative one is placed in the
// writable folder.
std::string FileUtils::resolveForWrite(const std::string& path) const {
    if (path.empty() || !isPathAcceptable(path)) return {};
    if (path.front() == '/') return path;
    return getWritablePath() + path;
}

// Returns an open descriptor the caller must close, or -1. An absent file sets missing and leaves
// why alone, while a refusal clears missing and fills why, so callers can stay quiet about the
// first and log the second. Both pointers may be null.
int FileUtils::openForReading(const std::string& fullPath, std::size_t maxBytes, bool* missing,
                              std::string* why) {
    auto refuse = [&](int fd, std::string reason) {
        if (fd >= 0) ::close(fd);
        if (missing) *missing = false;
        if (why) *why = std::move(reason);
        return -1;
    };
    // Without O_NONBLOCK, opening a named pipe would wait for a writer before the type could be
    // checked.
    int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // ENOTDIR also means absent: "a/b" cannot exist when "a" is a file.
        if (errno == ENOENT || errno == ENOTDIR) {
            if (missing) *missing = true;
            return -1;
        }
        return refuse(-1, std::string("unreadable: ") + std::strerror(errno));
    }
    struct stat st {};
    // Checks the opened descriptor and not the path, so the file examined is the one read, even if
    // the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return refuse(fd, "not a regular file");
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        return refuse(fd, "larger than " + std::to_string(maxBytes) + " bytes");
    // Reads of a regular file never wait; blocking mode only keeps the reads plain.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (missing) *missing = false;
    return fd;
}

bool FileUtils::readRegularFile(const std::string& fullPath, std::size_t maxBytes,
                                std::vector<std::uint8_t>& out, bool* missing, std::string* why) {
    out.clear();
    const int fd = openForReading(fullPath, maxBytes, missing, why);
    if (fd < 0) return false;
    auto fail = [&](std::string reason) {
        if (why) *why = std::move(reason);
        out.clear();
        ::close(fd);
        return false;
    };
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::string("unreadable: ") + std::strerror(errno));
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
        // The size check at opening cannot see later growth, so the limit is tested after each
        // block; out exceeds it by at most one 64 KiB buffer before the read fails.
        if (out.size() > maxBytes) return fail("larger than " + std::to_string(maxBytes) + " bytes"); // grew
    }
    ::close(fd);
    return true;
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& path) const {
    // An absolute name goes straight to the open, which says why a file in its place is refused.
    const bool absolute = !path.empty() && path.front() == '/' && isPathAcceptable(path);
    const std::string full = absolute ? path : resolveForRead(path);
    std::vector<std::uint8_t> data;
    if (full.empty()) return data;
    bool missing = false;
    std::string why;
    // An absent file gives empty data without a log line. An empty file gives the same result, so
    // callers who must tell them apart need isFileExist.
    if (!readRegularFile(full, kMaxReadBytes, data, &missing, &why) && !missing)
        log("files: refused %s: %s", full.c_str(), why.c_str());
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& path) const {
    auto data = getDataFromFile(path);
    return std::string(data.begin(), data.end());
}

bool FileUtils::isFileExist(const std::string& path) const {
    return !resolveForRead(path).empty();
}

// Returns -1 when the file cannot be found.
long FileUtils::getFileSize(const std::string& path) const {
    std::string full = resolveForRead(path);
    struct stat st {};
    if (full.empty() || ::stat(full.c_str(), &st) != 0) return -1;
    return static_cast<long>(st.st_size);
}

bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) const {
    return writeBytes(data.data(), data.size(), path);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    return writeBytes(text.data(), text.size(), path);
}

// A relative name refers to the writable folder only, not to the search paths. A file that is
// already gone counts as removed.
bool FileUtils::removeFile(const std::string& path) const {
    const std::string target = resolveForWrite(path);
    if (target.empty()) {
        log("files: refused to remove \"%s\": the name leaves its folder", path.c_str());
        return false;
    }
    if (::unlink(target.c_str()) == 0 || errno == ENOENT) return true;
    log("files: cannot remove %s: %s", target.c_str(), std::strerror(errno));
    return false;
}

bool FileUtils::writeBytes(const void* data, std::size_t size, const std::string& path) const {
    std::string target = resolveForWrite(path);
    if (target.empty()) {
        log("files: refused to write \"%s\": the name leaves its folder", path.c_str());
        return false;
    }
    return writeFileAtomically(target, data, size);
}

// Readers of target see either the old content or the complete new one. The data goes to a
// temporary file beside the target, because rename replaces atomically only within one file
// system. For "save.dat" in process 4711 the first name is "save.dat.tmp-4711-0"; the process id
// and counter keep concurrent writers apart.
bool FileUtils::writeFileAtomically(const std::string& target, const void* data, std::size_t size) {
    static std::atomic<unsigned> counter{0};
    std::string temp = target + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    auto fail = [&](const char* step, int fd) {
        // The reason is taken first, because close and unlink may change errno.
        std::string reason = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        log("files: cannot write %s (%s): %s", target.c_str(), step, reason.c_str());
        return false;
    };
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fail("create", -1);
    if (!writeAll(fd, data, size)) return fail("write", fd);
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete content.
    if (::fsync(fd) != 0) return fail("flush", fd);
    // -1 is passed on because the descriptor must not be closed a second time, even after a failed
    // close.
    if (::close(fd) != 0) return fail("close", -1);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename", -1);
    // Make the rename itself durable.
    std::string folder = fs::path(target).parent_path().string();
    // A bare file name has no parent part, so the current folder is synced. The target is already
    // replaced here, so a failure in this step does not change the result.
    if (int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace eng
