#pragma once
// What the more-games button of the level map or the last screen does at this moment: the in-game list
// only once the main screen's own button has opened it in this run, the store's developer page before
// that (or when the cross-promotion account is off), nothing offline.
enum class MoreGamesChoice { StorePage, Nothing, InGameList };

MoreGamesChoice moreGamesChoice();
