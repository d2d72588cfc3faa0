/*
 * Turns manifest text into checked entries and writes them back out as a tab-separated list.
 * parseManifest takes one line at a time through splitting, class, size, extension and name
 * checks, and a line reaches entries only after passing them all. A failed line adds a message to
 * errors and parsing goes on, so callers need to look at errors as well as entries. The class text
 * drives the rest through Entry::kind(), which selects the size syntax, the allowed extension and
 * how the stored name is found.
 */
#include "tools/manifest/Manifest.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace assets {

namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        // The separator needs a space on both sides, so an empty middle field takes two spaces
        // between its bars: "a |  | b" gives three fields, "a | | b" only two.
        size_t bar = line.find(" | ", start);
        if (bar == std::string::npos) {
            out.push_back(trim(line.substr(start)));
            break;
        }
        out.push_back(trim(line.substr(start, bar - start)));
        start = bar + 3;
    }
    return out;
}

bool parseSize(Entry& e, std::string& error) {
    if (e.kind() == Kind::Picture) {
        int w = 0, h = 0;
        char tail = 0;
        // The trailing %c catches leftovers: "64x32" converts two items and passes, while
        // "64x32px" converts three and is rejected.
        if (std::sscanf(e.size.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0 || w > 4096 ||
            h > 4096) {
            error = "picture size must be WxH";
            return false;
        }
        e.width = w;
        e.height = h;
        return true;
    }
    if (e.kind() == Kind::Sound) {
        double s = 0;
        char unit = 0, tail = 0;
        // "1.25s" converts exactly two items; "1.25" gives one and "1.25sec" three, so both fail.
        if (std::sscanf(e.size.c_str(), "%lf%c%c", &s, &unit, &tail) != 2 || unit != 's' || s <= 0 ||
            s > 120) {
            error = "sound length must be like 1.25s";
            return false;
        }
        e.seconds = s;
        return true;
    }
    if (e.size != "-") {
        error = "size must be '-' for this class";
        return false;
    }
    return true;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

Kind Entry::kind() const {
    if (cls == "opaque" || cls == "picture" || cls == "overlay" || cls == "hidden") return Kind::Picture;
    if (cls == "speech" || cls == "effect" || cls == "music") return Kind::Sound;
    if (cls == "font") return Kind::Font;
    // Unknown classes land here too, so parseManifest checks the class name before it relies on
    // kind().
    return Kind::Copied;
}

std::vector<std::string> Entry::fontSources() const {
    // look: "map <stored name> <system file> [<fallback system file> ...]"
    std::istringstream in(look);
    std::string word, stored;
    std::vector<std::string> out;
    in >> word >> stored;
    // The first two words are already consumed, so "map a.ttf b.ttf c.ttf" yields b.ttf and c.ttf.
    while (in >> word)
        out.push_back(word);
    return out;
}

std::string Entry::storedName() const {
    if (kind() != Kind::Font) return name;
    std::istringstream in(look);
    std::string word, stored;
    in >> word >> stored;
    return stored;
}

// The pointer refers into entries, so it dangles once that vector reallocates or the manifest is
// destroyed.
const Entry* Manifest::find(const std::string& name) const {
    for (const Entry& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

Manifest parseManifest(const std::string& text) {
    Manifest m;
    std::istringstream in(text);
    std::string line;
    std::set<std::string> seen;
    int number = 0;
    static const std::set<std::string> classes = {"opaque", "picture", "overlay",  "hidden",   "speech",
                                                  "effect", "music",   "particle", "skeleton", "font"};
    while (std::getline(in, line)) {
        // Blank and comment lines count too, which keeps reported numbers equal to those in the
        // text.
        ++number;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        std::vector<std::string> f = splitFields(t);
        auto fail = [&](const std::string& why) {
            m.errors.push_back("manifest line " + std::to_string(number) + ": " + why + ": " + t);
        };
        if (f.size() != 5) {
            fail("expected 5 fields");
            continue;
        }
        // Aggregate initialisation follows the member order in Entry; reordering those members
        // would silently swap fields.
        Entry e{f[0], f[1], f[2], f[3], f[4], number};
        if (!classes.count(e.cls)) {
            fail("unknown class '" + e.cls + "'");
            continue;
        }
        std::string error;
        if (!parseSize(e, error)) {
            fail(error);
            continue;
        }
        bool extOk = (e.kind() == Kind::Picture && endsWith(e.name, ".png")) ||
                     (e.kind() == Kind::Sound && endsWith(e.name, ".mp3")) ||
                     (e.cls == "particle" && endsWith(e.name, ".plist")) ||
                     (e.cls == "skeleton" && (endsWith(e.name, ".json") || endsWith(e.name, ".atlas"))) ||
                     (e.kind() == Kind::Font && endsWith(e.name, ".ttf"));
        if (!extOk) {
            fail("file extension does not fit class " + e.cls);
            continue;
        }
        // A tab inside a name would shift the columns written by plainList.
        if (e.name.find('/') != std::string::npos || e.name.find('\t') != std::string::npos) {
            fail("names are plain file names");
            continue;
        }
        // Runs last so that a rejected line doesn't reserve its name; among valid duplicates the
        // first wins.
        if (!seen.insert(e.name).second) {
            fail("duplicate name");
            continue;
        }
        m.entries.push_back(std::move(e));
    }
    return m;
}

// Gives nullopt when the file can't be opened, but an empty string for an empty file.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string plainList(const Manifest& manifest) {
    std::string out = "# Every asset file the game loads: name, class, size, the file that holds it here.\n";
    for (const Entry& e : manifest.entries)
        out += e.name + "\t" + e.cls + "\t" + e.size + "\t" + e.storedName() + "\n";
    return out;
}

} // namespace assets
