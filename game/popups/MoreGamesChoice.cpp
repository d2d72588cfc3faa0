#include "game/popups/MoreGamesChoice.h"

#include "game/shell/java/AdmobHelper.h"
#include "game/shell/state/Globals.h"

MoreGamesChoice moreGamesChoice() {
    if (isPlayGoogleAccountIndex != 1) return MoreGamesChoice::StorePage;
    if (!AdmobHelper::isInternetConnected()) return MoreGamesChoice::Nothing;
    return isLoadMoreGames ? MoreGamesChoice::InGameList : MoreGamesChoice::StorePage;
}
