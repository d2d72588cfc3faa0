// The three web-service documents as the game reads them: the body written to the writable folder, parsed
// from there, and every element and field the title, the poster and the list look at.
#include "engine/platform/files/FileUtils.h"
#include "game/web/WebDocument.h"
#include "tests/fuzz/FuzzInput.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        eng::FileUtils::getInstance()->setWritablePath(fuzz::folder().string());
        return true;
    }();
    (void)ready;
    const std::vector<char> body(data, data + size);
    if (!web::writeBody(body, "fuzz.json")) return 0;
    const auto document = web::readDocument("fuzz.json");
    if (!document) return 0;
    const char* arrays[] = {"singlegame", "banner1", "banner2", "banner3", "banner4", "banner5", "moregame"};
    const char* fields[] = {"icon", "ituneslink", "appname", "bannerportrait", "bannerlandscape"};
    for (const char* array : arrays) {
        for (const rapidjson::Value* element : web::objectElements(*document, array))
            for (const char* field : fields)
                (void)web::stringMember(*element, field);
        if (const auto all = web::arrayElements(*document, array))
            for (const rapidjson::Value* element : *all)
                if (element)
                    for (const char* field : fields)
                        (void)web::stringMember(*element, field);
    }
    return 0;
}
