/*
 * Checks how FileUtils finds, reads, writes and removes files, on real files in a temporary folder
 * made for each test. Failures don't throw: lookups give an empty path, reads give empty data,
 * sizes give -1, and writes and removals give false. Refusals also leave a log line that starts
 * with "files: ", which the tests catch with a LogCapture made before the calls under test.
 */
#include "engine/platform/files/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/FontFace.h"
#include "engine/render/Image.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/support/BlockingFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using eng::FileUtils;
using veil_test::TempFolder;
namespace fs = std::filesystem;

namespace {
// Writes through the standard library, so reads are checked against bytes that FileUtils had no
// part in. The stream is a temporary that closes at the end of its statement, so the file is
// complete when put returns.
void put(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
} // namespace

TEST(FileUtils, SearchPathsAreTriedInOrderAndNamesStayInside) {
    TempFolder tmp;
    put(tmp / "assets/button.png", "assets");
    put(tmp / "extra/button.png", "extra");
    put(tmp / "extra/only_extra.png", "only");
    // Lies beside the two search folders, so "../secret.txt" seen from assets names a file that
    // exists. Without it the lookups below would fail merely because nothing is there.
    put(tmp / "secret.txt", "outside");
    FileUtils files;
    files.setSearchPaths({tmp / "assets", tmp / "extra"});

    // button.png is in both folders and the earlier one wins, while only_extra.png is found by
    // going on to the second.
    EXPECT_EQ(files.fullPathForFilename("button.png"), tmp / "assets/button.png");
    EXPECT_EQ(files.fullPathForFilename("only_extra.png"), tmp / "extra/only_extra.png");
    EXPECT_EQ(files.fullPathForFilename("nowhere.png"), "");
    EXPECT_EQ(files.getStringFromFile("button.png"), "assets");
    EXPECT_EQ(files.getFileSize("only_extra.png"), 4);
    // The true puts the folder in front, although it is already in the list. button.png was looked
    // up before, so a path remembered from the old order would show up here as "assets".
    files.addSearchPath(tmp / "extra", true);
    EXPECT_EQ(files.getStringFromFile("button.png"), "extra");

    // Nothing climbs out of the resource folders.
    for (const char* name : {"../secret.txt", "sub/../../secret.txt", "..", "a/..", ""}) {
        SCOPED_TRACE(name);
        // The rule looks at the name, not only at where it leads: "a/.." would end at the search
        // folder itself and is refused too, as is the empty name.
        EXPECT_EQ(files.fullPathForFilename(name), "");
        EXPECT_FALSE(files.isFileExist(name));
        EXPECT_TRUE(files.getDataFromFile(name).empty());
        EXPECT_EQ(files.getFileSize(name), -1);
    }
    // A dotted name that is not ".." is an ordinary name.
    put(tmp / "assets/..hidden", "dots");
    EXPECT_EQ(files.getStringFromFile("..hidden"), "dots");

    // webPoster1.png is never written here, so joinInside only builds the path and doesn't ask
    // whether the file exists. An empty string is its refusal.
    EXPECT_EQ(FileUtils::joinInside(tmp.path(), "webPoster1.png"), tmp / "webPoster1.png");
    for (const char* name : {"../x", "/etc/passwd", "a/../../x", ""})
        EXPECT_EQ(FileUtils::joinInside(tmp.path(), name), "");
}

TEST(FileUtils, MissingFilesReadAsEmpty) {
    TempFolder tmp;
    FileUtils files;
    files.setSearchPaths({tmp.path()});
    // Empty data alone can't tell a missing file from an empty one. getFileSize can: it gives -1
    // here, but 0 for a file without bytes.
    EXPECT_TRUE(files.getDataFromFile("moregame.json").empty());
    EXPECT_EQ(files.getStringFromFile(tmp / "moregame.json"), "");
    EXPECT_FALSE(files.isFileExist("moregame.json"));
    EXPECT_EQ(files.getFileSize("moregame.json"), -1);
    fs::create_directories(tmp / "folder.json");
    EXPECT_FALSE(files.isFileExist("folder.json")); // a folder is not a file
}

// A file that would hold the reader (a FIFO waits for a writer in open(), /dev/zero never ends) or that
// is no file or too large reads as missing, with a line that says why, through every reader of files.
TEST(FileUtils, FilesThatWouldHoldTheReaderAreRefusedAsMissing) {
    TempFolder tmp;
    FileUtils files;
    files.setSearchPaths({tmp.path()});
    for (const auto& c : veil_test::unreadableCases()) {
        SCOPED_TRACE(c.name);
        const std::string path = tmp / "webPoster1.png";
        ASSERT_TRUE(veil_test::placeUnreadable(path, c.kind));
        // Must be in place before the first read of the path, since its rescued() at the end of
        // the round tells whether a reader got stuck in open().
        veil_test::FifoRescue rescue(path);
        eng::LogCapture log;
        EXPECT_TRUE(files.getDataFromFile(path).empty());
        const std::vector<std::string> lines = log.texts();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.rfind("files: refused " + path + ": ", 0) == 0;
        })) << "a line says why";
        std::vector<std::uint8_t> bytes;
        // Starts as the opposite of what is expected, so the check below proves that the call
        // wrote it. A refused file is reported as present, with a reason in why. The missing file
        // after the loop is tested the other way round.
        bool missing = true;
        std::string why;
        EXPECT_FALSE(FileUtils::readRegularFile(path, FileUtils::kMaxReadBytes, bytes, &missing, &why));
        EXPECT_FALSE(missing);
        EXPECT_FALSE(why.empty());
        eng::Image image;
        EXPECT_FALSE(image.initWithFile(path));
        EXPECT_TRUE(image.empty());
        EXPECT_EQ(eng::FontFace::get(path, 18), nullptr);
        EXPECT_FALSE(rescue.rescued()) << "a reader waited in open()";
    }
    bool missing = false;
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(FileUtils::readRegularFile(tmp / "none.png", 10, bytes, &missing, nullptr));
    EXPECT_TRUE(missing);
    put(tmp / "small.json", "{}");
    // The cap is inclusive: two bytes pass with a cap of 2. With a cap of 1 the read fails as a
    // whole and doesn't return a shortened file.
    EXPECT_TRUE(FileUtils::readRegularFile(tmp / "small.json", 2, bytes, &missing, nullptr));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "{}");
    EXPECT_FALSE(FileUtils::readRegularFile(tmp / "small.json", 1, bytes, &missing, nullptr))
        << "the cap holds";
}

// Without a chosen folder the files land in the user's data folder under the program's own name.
TEST(FileUtils, DefaultWritableFolderIsNamedAfterTheProgram) {
    TempFolder tmp;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", tmp.path().c_str(), 1);
    FileUtils files;
    // The folder must be asked for while the variable is changed. The variable is put back before
    // the checks, and unset if it was unset before, because the environment is shared by the whole
    // process.
    const std::string folder = files.getWritablePath();
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(folder, tmp.path() + "/" + program_invocation_short_name + "/");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(FileUtils, WritableFolderIsCreatedAndWritesAreWholeAndAtomic) {
    TempFolder tmp;
    FileUtils files;
    // Neither level of this path exists yet. Both are created, and the path comes back with a
    // slash at the end, so names can be appended directly.
    files.setWritablePath(tmp / "deep/writable");
    std::string folder = files.getWritablePath();
    EXPECT_EQ(folder, tmp / "deep/writable/");
    EXPECT_TRUE(fs::is_directory(folder));

    // The zero bytes and the 255 would be lost or changed if the data were handled as text or as a
    // C string.
    std::vector<std::uint8_t> bytes{0, 1, 2, 255, 0, 'x'};
    ASSERT_TRUE(files.writeDataToFile(bytes, "bannerFile.json")); // relative: into the writable folder
    EXPECT_EQ(files.getDataFromFile(folder + "bannerFile.json"), bytes);
    EXPECT_EQ(files.getFileSize(folder + "bannerFile.json"), 6);

    // Rewriting replaces the whole file, shorter or longer, and leaves no temporary behind.
    ASSERT_TRUE(files.writeStringToFile("{}", folder + "bannerFile.json"));
    EXPECT_EQ(files.getStringFromFile(folder + "bannerFile.json"), "{}");
    ASSERT_TRUE(files.writeStringToFile("", folder + "bannerFile.json"));
    EXPECT_EQ(files.getFileSize(folder + "bannerFile.json"), 0);
    // A temporary left over from any of the three writes would be a second entry.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(FileUtils, FailedWritesAreReportedAndKeepTheOldFile) {
    TempFolder tmp;
    FileUtils files;
    files.setWritablePath(tmp.path());
    eng::LogCapture capture;
    ASSERT_TRUE(files.writeStringToFile("old", "keep.txt"));
    put(tmp / "plainfile", "x");

    EXPECT_FALSE(files.writeStringToFile("new", tmp / "plainfile/inside.txt")); // parent is a file
    // Missing parent folders of a target are not created. Only the writable folder itself is.
    EXPECT_FALSE(files.writeStringToFile("new", tmp / "no/such/folder/file.txt"));
    EXPECT_FALSE(files.writeStringToFile("new", "../escape.txt"));
    EXPECT_FALSE(files.writeStringToFile("new", ""));
    fs::create_directories(tmp / "adir");
    EXPECT_FALSE(files.writeStringToFile("new", tmp / "adir")); // cannot replace a folder
    EXPECT_TRUE(fs::is_directory(tmp / "adir"));
    EXPECT_FALSE(fs::exists(fs::path(tmp.path()).parent_path() / "escape.txt"));
    EXPECT_EQ(files.getStringFromFile(tmp / "keep.txt"), "old");
    // One line for each of the five refused writes, and none for the first one, which succeeded.
    EXPECT_EQ(capture.texts().size(), 5u);
    for (const auto& line : capture.texts())
        EXPECT_EQ(line.rfind("files: ", 0), 0u) << line;
}

TEST(FileUtils, RemovedFilesAreGoneAndWhatCannotGoIsReported) {
    TempFolder tmp;
    FileUtils files;
    files.setWritablePath(tmp.path());
    eng::LogCapture capture;
    ASSERT_TRUE(files.writeStringToFile("old picture", "RenderedImage.jpg"));
    put(tmp / "outside.txt", "stays");
    fs::create_directories(tmp / "adir/inner");

    EXPECT_TRUE(files.removeFile("RenderedImage.jpg")); // relative: in the writable folder
    EXPECT_FALSE(fs::exists(tmp / "RenderedImage.jpg"));
    // Success means that the file is absent afterwards, so removing it twice is no error and logs
    // nothing.
    EXPECT_TRUE(files.removeFile("RenderedImage.jpg")); // nothing left to remove
    EXPECT_TRUE(capture.texts().empty());

    // This path would end inside the writable folder, at a file that exists. It is refused for its
    // ".." alone, so outside.txt has to survive.
    EXPECT_FALSE(files.removeFile("adir/../outside.txt"));
    EXPECT_FALSE(files.removeFile(""));
    EXPECT_FALSE(files.removeFile("adir")); // a folder is not a file
    EXPECT_TRUE(fs::exists(tmp / "outside.txt"));
    EXPECT_TRUE(fs::is_directory(tmp / "adir/inner"));
    // The dotted path, the empty name and the folder give one line each.
    EXPECT_EQ(capture.texts().size(), 3u);
    for (const auto& line : capture.texts())
        EXPECT_EQ(line.rfind("files: ", 0), 0u) << line;
}
