/*
 * Picks the button's action from two global flags and a connectivity question, asked only while
 * the account index is 1.
 */
#include "game/screens/MoreGamesChoice.h"

#include "game/shell/AdmobHelper.h"
#include "game/shell/Globals.h"

MoreGamesChoice moreGamesChoice() {
    if (isPlayGoogleAccountIndex != 1) return MoreGamesChoice::StorePage;
    if (!AdmobHelper::isInternetConnected()) return MoreGamesChoice::Nothing;
    return isLoadMoreGames ? MoreGamesChoice::InGameList : MoreGamesChoice::StorePage;
}
