#include "game/popups/GameName.h"

#include "engine/base/Utf8.h"
#include "engine/scene/Label.h"

namespace {

// From the name's start (x 120 in the 330-unit tile) to 10 units before the tile's right edge.
constexpr float kNameWidth = 200;
constexpr int kNameLines = 2;

bool continues(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::string shortGameName(const std::string& name, std::size_t characters) {
    std::string text = eng::validUtf8(name);
    std::size_t end = 0, count = 0;
    while (end < text.size() && count < characters) {
        ++end;
        while (end < text.size() && continues(static_cast<unsigned char>(text[end])))
            ++end;
        ++count;
    }
    const bool cut = end < text.size();
    text.resize(end);
    for (char& c : text) // a line of its own: breaks and other control bytes show as spaces
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return cut ? text + "..." : text;
}

eng::Label* createGameName(const std::string& name) {
    std::size_t characters = kGameNameChars;
    eng::Label* label =
        eng::Label::createWithTTF(shortGameName(name, characters), "Arial_Rounded_MT_Bold.ttf", 18,
                                  eng::Size::ZERO, eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
    if (!label || label->getContentSize().width <= kNameWidth) return label;
    const float line = label->getContentSize().height;
    label->setDimensions(kNameWidth, 0);
    while (characters > 1 && label->getContentSize().height > kNameLines * line + 0.5f)
        label->setString(shortGameName(name, --characters));
    return label;
}
