// The settings file as the store loads it at launch, then read back and saved again.
#include "engine/platform/settings/UserDefault.h"
#include "tests/fuzz/FuzzInput.h"

#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzz::folder() / "UserDefault.json";
    std::filesystem::remove_all(fuzz::folder());
    std::filesystem::create_directories(fuzz::folder());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    eng::UserDefault store(file.string(), eng::UserDefault::FlushPolicy::EveryWrite);
    (void)store.getIntegerForKey("getPosterTurnIndex");
    (void)store.getBoolForKey("isSound");
    (void)store.getStringForKey("webPosterGameLink1");
    store.setIntegerForKey("getPosterTurnIndex", 2);
    return 0;
}
