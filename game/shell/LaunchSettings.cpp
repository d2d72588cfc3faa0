/*
 * Writes the launch values into the settings store; the seeding sets "isFirstTime" itself, so
 * later launches leave at the early return and keep the stored values.
 */
#include "game/shell/LaunchSettings.h"

#include "engine/platform/UserDefault.h"
#include "game/shell/SettingsKeys.h"

void applyLaunchSettings(eng::UserDefault& store) {
    store.setBoolForKey("FistTiemChCome", false);
    if (store.getBoolForKey("isFirstTime")) return;
    for (const SeedKey& key : firstRunKeys()) {
        if (key.type == KeyType::Bool)
            store.setBoolForKey(key.name, key.value != 0);
        else
            store.setIntegerForKey(key.name, key.value);
    }
    store.flush();
}
