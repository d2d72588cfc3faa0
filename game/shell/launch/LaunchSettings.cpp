#include "game/shell/launch/LaunchSettings.h"

#include "engine/base/Log.h"
#include "engine/platform/settings/UserDefault.h"
#include "game/shell/state/SettingsKeys.h"

void applyLaunchSettings(eng::UserDefault& store) {
    store.setBoolForKey("FistTiemChCome", false);
    if (store.getBoolForKey("isFirstTime")) return;
    // On a first run every key is missing. A store whose "isFirstTime" went bad still holds the player's
    // progress: only what is missing, or holds another type, is written, and "isFirstTime" itself.
    int kept = 0;
    for (const SeedKey& key : firstRunKeys()) {
        const bool isBool = key.type == KeyType::Bool;
        const bool usable = isBool ? store.hasBoolForKey(key.name) : store.hasIntegerForKey(key.name);
        if (usable && key.name != "isFirstTime") {
            ++kept;
            continue;
        }
        if (store.hasKey(key.name) && !usable)
            eng::log("settings: \"%s\" holds another type than %s; seeded again", key.name.c_str(),
                     isBool ? "a bool" : "an int");
        if (isBool)
            store.setBoolForKey(key.name, key.value != 0);
        else
            store.setIntegerForKey(key.name, key.value);
    }
    if (kept > 0)
        eng::log("settings: \"isFirstTime\" did not read true; seeded only the missing keys, kept %d", kept);
    store.flush();
}
