#pragma once
// The screen benchmark's plays: each brings the level on screen, as a player would, to the states that
// may cost most to draw, and calls `measure` with each state's name once it stands there.
#include <functional>
#include <string>

#include "tests/support/FrontWorld.h"
#include "tests/support/ScriptedPlayer.h"

namespace screen_plays {

using Measure = std::function<void(const std::string& state)>;
using Play = void (*)(veil_test::FrontWorld& world, veil_test::ScriptedPlayer& player,
                      const Measure& measure);

// Mehndi 1: each pour a second in (particles under way), the stirring halfway, the packed cone.
void hennaPaste(veil_test::FrontWorld& world, veil_test::ScriptedPlayer& player, const Measure& measure);
// Mehndi 2: the list scrolled to the middle, then a design chosen (its burst).
void designChoice(veil_test::FrontWorld& world, veil_test::ScriptedPlayer& player, const Measure& measure);
// Mehndi 3: washed and dried, the first and the last stage half painted (the canvas in use).
void hennaApplication(veil_test::FrontWorld& world, veil_test::ScriptedPlayer& player,
                      const Measure& measure);
// Makeup and dress-up: a free item of every category applied, the item panel out.
void makeup(veil_test::FrontWorld& world, veil_test::ScriptedPlayer& player, const Measure& measure);
void dressup(veil_test::FrontWorld& world, veil_test::ScriptedPlayer& player, const Measure& measure);
// The wedding stage and the palanquin: every category changed once (the mandap's fire lit).
void decorations(veil_test::FrontWorld& world, veil_test::ScriptedPlayer& player, const Measure& measure);

} // namespace screen_plays
