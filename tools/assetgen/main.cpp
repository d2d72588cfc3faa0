// assetgen: reads the asset manifest and writes every file it lists into the output folder.
//   assetgen <manifest> <hand-written assets folder> <output folder> [-j N] [--file-names]
//     --file-names prints each picture's file name on it, to check the art against the manifest.
//   assetgen --sheet <out.png> <folder> <picture>...   (a contact sheet of some generated pictures)
//   assetgen --compose <out.png> <W> <H> <folder> <picture:x:y[:scale]>...   (a scene preview)
// Pictures are drawn with Cairo, sounds are made with espeak-ng, sox and lame, hand-written files are
// copied, and the font is copied from the system under its mapping. Files whose manifest line (and
// generator) did not change since the last run are kept, so an edit regenerates only what it touched.
#include "tools/assetgen/AtlasPage.h"
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/Draw.h"
#include "tools/assetgen/Painters.h"
#include "tools/assetgen/Sound.h"
#include "tools/manifest/Manifest.h"

#include <algorithm>
#include <atomic>
#include <cairo.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace assets;

namespace {

std::string hashHex(const std::string& data, unsigned long long h = 1469598103934665603ull) {
    for (unsigned char c : data)
        h = (h ^ c) * 1099511628211ull;
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", h);
    return b;
}

std::string paintPicture(const Entry& e, const std::string& sourceDir, const std::string& outPath,
                         bool fileNames) {
    bool opaque = e.cls == "opaque";
    cairo_surface_t* surface =
        cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, e.width, e.height);
    cairo_t* cr = cairo_create(surface);
    Art art = parseLook(e);
    art.cr = cr;
    art.fileNames = fileNames;
    std::string error;
    if (opaque) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    if (art.shape == "atlas") {
        auto text = readFile(sourceDir + "/" + art.word(0));
        if (!text)
            error = "atlas file missing: " + art.word(0);
        else
            paintAtlasPage(art, parseAtlasRegions(*text));
    } else {
        auto it = painters().find(art.shape);
        if (it == painters().end())
            error = "no painter for shape '" + art.shape + "'";
        else
            it->second(art);
        if (error.empty() && fileNames && !art.notag && e.cls != "hidden") nameTag(art);
    }
    if (error.empty()) {
        cairo_surface_flush(surface);
        std::string tmp = outPath + ".part";
        if (cairo_surface_write_to_png(surface, tmp.c_str()) != CAIRO_STATUS_SUCCESS)
            error = "cannot write PNG";
        else if (std::rename(tmp.c_str(), outPath.c_str()) != 0)
            error = "cannot move " + tmp;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return error;
}

std::string copyFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::copy_file(from, to + ".part", fs::copy_options::overwrite_existing, ec);
    if (ec) return "cannot copy " + from + ": " + ec.message();
    fs::rename(to + ".part", to, ec);
    return ec ? "cannot move " + to : "";
}

std::string sourceOf(const Entry& e) {
    // look of a copied file: "file <path below the assets folder>"
    auto sp = e.look.find(' ');
    return sp == std::string::npos ? "" : e.look.substr(sp + 1);
}

std::string makeOne(const Entry& e, const std::string& sourceDir, const std::string& outDir,
                    const std::string& workDir, bool fileNames) {
    std::string out = outDir + "/" + e.storedName();
    switch (e.kind()) {
    case Kind::Picture:
        return paintPicture(e, sourceDir, out, fileNames);
    case Kind::Sound:
        return makeSound(e, out, workDir);
    case Kind::Copied:
        return copyFile(sourceDir + "/" + sourceOf(e), out);
    case Kind::Font:
        for (const std::string& src : e.fontSources())
            if (fs::exists(src)) {
                std::string err = copyFile(src, out);
                if (!err.empty() || e.name == e.storedName()) return err;
                // the game's name as a link to the free font, so a loader that opens the name finds it
                std::error_code ec;
                fs::remove(outDir + "/" + e.name, ec);
                fs::create_symlink(e.storedName(), outDir + "/" + e.name, ec);
                return ec ? "cannot link " + e.name + ": " + ec.message() : "";
            }
        return "none of the font files of the mapping is installed";
    }
    return "unknown kind";
}

// What an entry's output depends on: its manifest line, the generator itself and any source file.
std::string entryKey(const Entry& e, const std::string& sourceDir, const std::string& generatorHash,
                     bool fileNames) {
    std::string key = e.name + "|" + e.cls + "|" + e.size + "|" + e.look + "|" + generatorHash;
    if (fileNames && e.kind() == Kind::Picture) key += "|file-names";
    if (e.kind() == Kind::Copied) key += readFile(sourceDir + "/" + sourceOf(e)).value_or("");
    if (e.kind() == Kind::Picture && e.look.rfind("atlas ", 0) == 0)
        key += readFile(sourceDir + "/" + sourceOf(e)).value_or("");
    if (e.kind() == Kind::Font)
        for (const std::string& src : e.fontSources())
            key += src + (fs::exists(src) ? "+" : "-");
    return hashHex(key);
}

} // namespace

// fontconfig keeps its caches until exit; the leak checker of a sanitizer build would call that ours,
// in the build step and wherever a test or the demo runs the tool.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    if (argc >= 7 && std::string(argv[1]) == "--compose") {
        std::vector<std::string> items(argv + 6, argv + argc);
        std::string err = writeComposition(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5], items);
        if (!err.empty()) std::fprintf(stderr, "assetgen: %s\n", err.c_str());
        return err.empty() ? 0 : 1;
    }
    if (argc >= 5 && std::string(argv[1]) == "--sheet") {
        std::vector<std::string> names(argv + 4, argv + argc);
        std::string err = writeContactSheet(argv[2], argv[3], names, 256);
        if (!err.empty()) std::fprintf(stderr, "assetgen: %s\n", err.c_str());
        return err.empty() ? 0 : 1;
    }
    if (argc < 4) {
        std::fprintf(
            stderr,
            "usage: assetgen <manifest> <assets source folder> <output folder> [-j N] [--file-names]\n");
        return 2;
    }
    std::string manifestPath = argv[1], sourceDir = argv[2], outDir = argv[3];
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    bool fileNames = false;
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-j" && i + 1 < argc) {
            jobs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--file-names") {
            fileNames = true;
        } else {
            std::fprintf(stderr, "assetgen: unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    auto start = std::chrono::steady_clock::now();

    auto text = readFile(manifestPath);
    if (!text) {
        std::fprintf(stderr, "assetgen: cannot read %s\n", manifestPath.c_str());
        return 1;
    }
    Manifest manifest = parseManifest(*text);
    for (const auto& err : manifest.errors)
        std::fprintf(stderr, "assetgen: %s\n", err.c_str());
    if (!manifest.errors.empty()) return 1;

    fs::create_directories(outDir);
    std::string workRoot = outDir + "/.work";
    fs::create_directories(workRoot);
    std::string generatorHash = hashHex(readFile("/proc/self/exe").value_or(argv[0]));

    // the state of the last run: name -> key
    std::map<std::string, std::string> previous;
    std::string statePath = outDir + "/.assetgen-state";
    if (auto state = readFile(statePath)) {
        std::istringstream in(*state);
        std::string line;
        while (std::getline(in, line)) {
            auto tab = line.find('\t');
            if (tab != std::string::npos) previous[line.substr(tab + 1)] = line.substr(0, tab);
        }
    }

    std::vector<const Entry*> todo;
    std::map<std::string, std::string> keys;
    for (const Entry& e : manifest.entries) {
        std::string key = entryKey(e, sourceDir, generatorHash, fileNames);
        keys[e.storedName()] = key;
        auto it = previous.find(e.storedName());
        if (it == previous.end() || it->second != key || !fs::exists(outDir + "/" + e.storedName()))
            todo.push_back(&e);
    }
    // files of an earlier manifest that this one no longer lists must not linger as if they were assets
    for (const auto& [name, key] : previous)
        if (!keys.count(name)) fs::remove(outDir + "/" + name);
    // a font's link under the game's name must exist too, or the font is made again
    for (const Entry& e : manifest.entries)
        if (e.kind() == Kind::Font && e.name != e.storedName() && !fs::is_symlink(outDir + "/" + e.name) &&
            std::find(todo.begin(), todo.end(), &e) == todo.end())
            todo.push_back(&e);

    // sounds take longest (three programs each): start them first
    std::stable_sort(todo.begin(), todo.end(), [](const Entry* a, const Entry* b) {
        return (a->kind() == Kind::Sound) > (b->kind() == Kind::Sound);
    });
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::vector<std::string> failures;
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < jobs; ++t)
        pool.emplace_back([&, t] {
            std::string work = workRoot + "/" + std::to_string(t);
            fs::create_directories(work);
            for (size_t i; (i = next++) < todo.size();) {
                std::string err = makeOne(*todo[i], sourceDir, outDir, work, fileNames);
                if (!err.empty()) {
                    std::lock_guard<std::mutex> g(lock);
                    failures.push_back(todo[i]->name + " (manifest line " + std::to_string(todo[i]->line) +
                                       "): " + err);
                    keys.erase(todo[i]->storedName());
                }
            }
        });
    for (auto& th : pool)
        th.join();
    fs::remove_all(workRoot);

    std::ofstream state(statePath, std::ios::trunc);
    for (const auto& [name, key] : keys)
        state << key << "\t" << name << "\n";
    state.close();

    std::ofstream list(outDir + "/manifest.txt.part", std::ios::trunc);
    list << plainList(manifest);
    list.close();
    fs::rename(outDir + "/manifest.txt.part", outDir + "/manifest.txt");

    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: %zu of %zu files made in %.2f s on %u threads\n", todo.size() - failures.size(),
                manifest.entries.size(), secs, jobs);
    for (const auto& f : failures)
        std::fprintf(stderr, "assetgen: FAILED %s\n", f.c_str());
    return failures.empty() ? 0 : 1;
}
