/*
 * Turns the documented folder order into numbers and compares the includes of a source tree with
 * them. readLayerOrder gives each folder the number of its line, and includesAgainstOrder looks up
 * the including and the included folder for every include line. A higher number on the included
 * side is a finding, and an equal one is too unless that layer is marked as together. Faults in
 * the block itself are collected in problems, which the caller should look at before trusting the
 * findings.
 */
#include "tests/architecture/IncludeOrder.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace architecture {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

// "game/web/WebDocument.h" gives "game/web"; a path without a slash gives an empty name.
// Subfolders are folders of their own and inherit no layer from their parent.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool inCheckedTree(const std::string& path) {
    return path.starts_with("engine/") || path.starts_with("game/") || path.starts_with("app/");
}

} // namespace

LayerOrder readLayerOrder(std::string_view markdown) {
    LayerOrder order;
    std::istringstream in{std::string(markdown)};
    std::string line;
    bool inBlock = false, seen = false;
    int layer = 0;
    while (std::getline(in, line)) {
        if (!inBlock) {
            // Once set, seen stays true, which tells a missing block from an empty one after the
            // loop.
            if (!seen && line.starts_with("```layers")) inBlock = seen = true;
            continue;
        }
        if (line.starts_with("```")) break;
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::vector<std::string> folders = words(line);
        // Blank and comment lines are skipped before the counter moves, so they take up no layer
        // number.
        if (folders.empty()) continue;
        if (folders.front() == "together:") {
            order.together[layer] = true;
            folders.erase(folders.begin());
        }
        for (const std::string& folder : folders) {
            // emplace keeps the first entry, so a repeated folder stays on its earlier layer and
            // is only reported.
            if (!order.layerOf.emplace(folder, layer).second)
                order.problems.push_back("folder " + folder + " stands on two lines");
        }
        ++layer;
    }
    if (!seen) order.problems.push_back("no ```layers block");
    return order;
}

std::vector<std::string> includesAgainstOrder(const std::filesystem::path& root, const LayerOrder& order) {
    namespace fs = std::filesystem;
    static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    std::vector<std::string> files;
    for (const char* top : {"engine", "game", "app"}) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    // Directory iteration comes in no fixed order; sorting makes the findings the same on every
    // run.
    std::sort(files.begin(), files.end());

    std::vector<std::string> found;
    for (const std::string& file : files) {
        const std::string folder = folderOf(file);
        const auto own = order.layerOf.find(folder);
        if (own == order.layerOf.end()) {
            found.push_back(file + ": its folder " + folder + " is not in the order");
            continue;
        }
        std::ifstream in(root / file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            if (!inCheckedTree(target)) continue;
            const std::string where = file + ":" + std::to_string(number) + ": includes " + target;
            const std::string targetFolder = folderOf(target);
            // Files of one folder may include each other even where the layer is not together.
            if (targetFolder == folder) continue;
            const auto other = order.layerOf.find(targetFolder);
            if (other == order.layerOf.end())
                found.push_back(where + ", whose folder " + targetFolder + " is not in the order");
            else if (other->second > own->second)
                found.push_back(where + ", but " + targetFolder + " stands above " + folder);
            else if (other->second == own->second && !order.together.contains(own->second))
                found.push_back(where + ", but " + targetFolder + " and " + folder +
                                " are peers that do not include each other");
        }
    }
    return found;
}

} // namespace architecture
