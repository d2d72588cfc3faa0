/*
 * Picks what a more-games button does from the account setting, the connection and a flag, then
 * does it; the choice is made afresh on each call.
 */
#include "game/popups/MoreGamesChoice.h"

#include "engine/event/Touch.h"
#include "game/popups/PopUpStack.h"
#include "game/popups/PopUpTags.h"
#include "game/popups/RingAlert_MoreGame.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/state/BuildSettings.h"
#include "game/shell/state/Globals.h"

MoreGamesChoice moreGamesChoice() {
    // Tested before the connection, so any value but 1 gives the store page even offline.
    if (isPlayGoogleAccountIndex != 1) return MoreGamesChoice::StorePage;
    if (!AdmobHelper::isInternetConnected()) return MoreGamesChoice::Nothing;
    return isLoadMoreGames ? MoreGamesChoice::InGameList : MoreGamesChoice::StorePage;
}

void openMoreGames(eng::Node* opener, const std::function<void()>& beforeList) {
    switch (moreGamesChoice()) {
    case MoreGamesChoice::StorePage:
        AdmobHelper::showMoreApps(kDeveloperPageLink);
        break;
    case MoreGamesChoice::Nothing:
        break;
    case MoreGamesChoice::InGameList:
        // Runs on this branch alone, before the list is created.
        if (beforeList) beforeList();
        AlertIndex_MoreGame = 200;
        if (auto* list = RingAlert_MoreGame::create()) addPopUp(opener, list, 101, kMoreGamesListTag);
        break;
    }
}
