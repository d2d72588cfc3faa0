/*
 * Feeds decodeEmbeddedPicture base64 texts, made from one 5000-byte picture or broken on purpose,
 * and checks that it returns either exactly those bytes or no value and an error text.
 */
#include "engine/scene/particle/EmbeddedPicture.h"

#include "tests/engine/support/PackedText.h"

#include <gtest/gtest.h>

using eng::particle::decodeEmbeddedPicture;

TEST(EmbeddedPicture, UnpacksGzipOrTakesPlainBytesAndRefusesTheRest) {
    std::vector<std::uint8_t> picture(5000);
    // The cast keeps the low byte: index 37 gives 259, stored as 3.
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<std::uint8_t>(i * 7);
    const std::string packed = veil_test::base64(veil_test::gzipPacked(picture));
    std::string cut = packed.substr(0, packed.size() / 2);
    // Rounds down to whole groups of four characters, so the text stays well-formed base64 and it
    // is the gzip data that ends early.
    cut.resize(cut.size() / 4 * 4);
    struct Case {
        const char* what;
        std::string text;
        // Limits the unpacked size: 4000 refuses the 5000-byte picture.
        std::size_t maxBytes;
        bool ok;
    } cases[] = {
        {"gzip", packed, 1u << 20, true},
        {"gzip, lines broken", packed.substr(0, 40) + "\n  " + packed.substr(40), 1u << 20, true},
        {"plain", veil_test::base64(picture), 1u << 20, true},
        {"too large once unpacked", packed, 4000, false},
        {"cut short", cut, 1u << 20, false},
        {"not base64", "this is not base64!", 1u << 20, false},
        {"empty", "", 1u << 20, false},
    };
    for (const Case& c : cases) {
        std::string error;
        auto bytes = decodeEmbeddedPicture(c.text, c.maxBytes, error);
        EXPECT_EQ(bytes.has_value(), c.ok) << c.what;
        if (c.ok && bytes) {
            EXPECT_EQ(*bytes, picture) << c.what;
        } else {
            EXPECT_FALSE(error.empty()) << c.what;
        }
    }
}
