// The folders include each other only downwards, in the order docs/architecture.md gives: the check
// reads that page's `layers` block, so the page and the test cannot drift apart.
#include "tests/architecture/IncludeOrder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty text, which readLayerOrder then reports as a missing
// block.
std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// the check reads it.
void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

} // namespace

TEST(IncludeOrder, EveryIncludeOfTheTreeFollowsTheDocumentedOrder) {
    const architecture::LayerOrder order =
        architecture::readLayerOrder(readFile(fs::path(VEIL_SOURCE_DIR) / "docs" / "architecture.md"));
    // The message is evaluated only when the assertion fails, so front() is not reached on an
    // empty list.
    ASSERT_TRUE(order.problems.empty()) << order.problems.front();
    // With no folders at all, every file of the tree would be reported as outside the order and
    // bury the real cause.
    ASSERT_FALSE(order.layerOf.empty());
    // ADD_FAILURE does not end the test, so one run lists all the findings.
    for (const std::string& finding : architecture::includesAgainstOrder(VEIL_SOURCE_DIR, order))
        ADD_FAILURE() << finding;
}

// A small tree with one include of each kind, so that the check shows it names each fault.
TEST(IncludeOrder, NamesTheFileAndLineOfEachIncludeAgainstTheOrder) {
    // The process id keeps test runs that go on at the same time out of each other's tree.
    const fs::path root = fs::temp_directory_path() / ("veil-include-order-" + std::to_string(getpid()));
    fs::remove_all(root);
    writeFile(root / "engine/base/Low.h", "#pragma once\n");
    // A.h and B.h include each other across two folders of one together layer, which must give no
    // finding.
    writeFile(root / "engine/core/A.h", "#pragma once\n#include \"engine/scene/B.h\"\n");
    writeFile(root / "engine/scene/B.h", "#pragma once\n#include \"engine/core/A.h\"\n");
    // Both includes are allowed: engine/base lies lower, and <vector> names nothing in the checked
    // trees.
    writeFile(root / "game/state/S.h", "#pragma once\n#include \"engine/base/Low.h\"\n#include <vector>\n");
    // The spaces around '#' test the pattern, the blank line tests the line count, and the include
    // of N.h is passed over as being in the same folder.
    writeFile(root / "game/nav/N.cpp", "#include \"game/nav/N.h\"\n\n  #  include \"game/levels/L.h\"\n");
    writeFile(root / "game/levels/L.h", "#include \"game/screens/M.h\"\n#include \"game/state/S.h\"\n");
    // The angle brackets show that this form is checked like the quoted one.
    writeFile(root / "game/screens/M.h", "#include \"game/levels/L.h\"\n#include <game/loose/X.h>\n");
    writeFile(root / "game/loose/X.h", "#pragma once\n");
    writeFile(root / "app/main.cpp", "#include \"game/nav/N.h\"\n");
    // Gives engine/base 0, engine/core and engine/scene 1, game/state 2, game/nav 3, game/levels
    // and game/screens 4 and app 5. So game/nav including game/levels goes from 3 up to 4 and is a
    // finding. Reading stops at the first closing fence, before the second block.
    const architecture::LayerOrder order = architecture::readLayerOrder("text\n"
                                                                        "```layers\n"
                                                                        "engine/base # the floor\n"
                                                                        "together: engine/core engine/scene\n"
                                                                        "\n"
                                                                        "game/state\n"
                                                                        "game/nav\n"
                                                                        "game/levels game/screens\n"
                                                                        "app\n"
                                                                        "```\n"
                                                                        "```layers\nignored\n```\n");
    EXPECT_TRUE(order.problems.empty());
    // Comparing whole lists also proves that the allowed includes stay silent and that the
    // findings come sorted by file. EXPECT, unlike ASSERT, lets the test go on to remove its tree
    // after a mismatch.
    EXPECT_EQ(architecture::includesAgainstOrder(root, order),
              (std::vector<std::string>{
                  "game/levels/L.h:1: includes game/screens/M.h, but game/screens and game/levels are peers "
                  "that do not include each other",
                  "game/loose/X.h: its folder game/loose is not in the order",
                  "game/nav/N.cpp:3: includes game/levels/L.h, but game/levels stands above game/nav",
                  "game/screens/M.h:1: includes game/levels/L.h, but game/levels and game/screens are peers "
                  "that do not include each other",
                  "game/screens/M.h:2: includes game/loose/X.h, whose folder game/loose is not in the order",
              }));
    fs::remove_all(root);
}

TEST(IncludeOrder, AFolderOnTwoLinesOrAMissingBlockIsAProblem) {
    EXPECT_EQ(architecture::readLayerOrder("no block here\n").problems,
              std::vector<std::string>{"no ```layers block"});
    // game/a keeps layer 0 from the first line; its second mention on layer 1 is the single
    // problem, and game/b is entered as usual.
    EXPECT_EQ(architecture::readLayerOrder("```layers\ngame/a\ngame/b game/a\n```\n").problems,
              std::vector<std::string>{"folder game/a stands on two lines"});
}
