#pragma once
// What the more-games button of the level map or the last screen does at this moment: the in-game list
// only once the main screen's own button has opened it in this run, the store's developer page before
// that (or when the cross-promotion account is off), nothing offline.
#include <functional>

namespace eng {
class Node;
}

enum class MoreGamesChoice { StorePage, Nothing, InGameList };

MoreGamesChoice moreGamesChoice();

// Does what the button asks at this moment: opens the store's developer page, does nothing, or opens the
// in-game list on the opener (z 101, kMoreGamesListTag), calling beforeList first.
void openMoreGames(eng::Node* opener, const std::function<void()>& beforeList = {});
