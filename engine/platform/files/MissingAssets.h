#pragma once
// Records the asset names a run asked for that no resource folder holds, so a play-through test can
// fail on a missing asset instead of drawing a blank. Reads the assets folder's list (manifest.txt) too,
// which tells a name the assets should have had from one they never listed (a misspelt request).
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace eng {

class FileUtils;

class MissingAssets {
public:
    // Records the misses of `files` from now until destruction (it takes over the missing-file handler).
    explicit MissingAssets(FileUtils& files);
    ~MissingAssets();
    MissingAssets(const MissingAssets&) = delete;
    MissingAssets& operator=(const MissingAssets&) = delete;

    // Each missing name once, in the order first asked for.
    std::vector<std::string> names() const;
    void clear();

private:
    FileUtils& files_;
    mutable std::mutex mutex_;
    std::vector<std::string> names_;
    std::set<std::string> seen_;
};

// The names of an asset list: the first tab-separated field of each line, '#' lines skipped.
// Empty when the file cannot be read.
std::set<std::string> readAssetList(const std::string& listPath);

} // namespace eng
