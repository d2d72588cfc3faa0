#pragma once
// The order in which the folders of engine/, game/ and app/ may include each other, as
// docs/architecture.md writes it in its `layers` block, and the check of a source tree against it.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace architecture {

struct LayerOrder {
    std::map<std::string, int> layerOf; // folder -> its line in the block, lowest first
    std::map<int, bool> together;       // layer -> its folders may include each other
    std::vector<std::string> problems;  // lines of the block that could not be read
};

// Reads the first fenced block of the markdown text whose info string is "layers": one layer a line,
// lowest first, its folders separated by spaces; "together:" before a line lets its folders include
// each other; '#' starts a comment.
LayerOrder readLayerOrder(std::string_view markdown);

// Every #include of a .h or .cpp file below root/engine, root/game and root/app that names a file of
// those three trees and goes against the order: "file:line: what is wrong". A file's folder is the
// directory it stands in; a folder that the order does not name is reported too. Sorted by file.
std::vector<std::string> includesAgainstOrder(const std::filesystem::path& root, const LayerOrder& order);

} // namespace architecture
