/*
 * Gathers missing asset names through the handler it installs in FileUtils: a set filters repeats
 * while a vector keeps the order, both under one mutex.
 */
#include "engine/platform/files/MissingAssets.h"

#include "engine/platform/files/FileUtils.h"

#include <fstream>

namespace eng {

MissingAssets::MissingAssets(FileUtils& files) : files_(files) {
    files_.setMissingFileHandler([this](const std::string& name) {
        std::lock_guard lock(mutex_);
        if (seen_.insert(name).second) names_.push_back(name);
    });
}

// The handler captures this, so it is removed before the members it writes to are destroyed.
MissingAssets::~MissingAssets() {
    files_.setMissingFileHandler(nullptr);
}

std::vector<std::string> MissingAssets::names() const {
    std::lock_guard lock(mutex_);
    return names_;
}

void MissingAssets::clear() {
    std::lock_guard lock(mutex_);
    names_.clear();
    seen_.clear();
}

std::set<std::string> readAssetList(const std::string& listPath) {
    std::set<std::string> names;
    std::ifstream in(listPath);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Without a tab, find gives npos and the whole line is kept.
        names.insert(line.substr(0, line.find('\t')));
    }
    return names;
}

} // namespace eng
