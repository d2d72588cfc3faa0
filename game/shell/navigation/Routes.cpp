/*
 * Holds the navigation table and the order in which levels follow one another. ScreenManager looks
 * up an entry's row with route and acts on it, while nextEntry turns the current level into the
 * entry that comes next.
 */
#include "game/shell/navigation/Routes.h"

const std::array<Route, 18>& routes() {
    // Rows must stand in the order of the Entry enum, because route uses the enum value as the
    // index. Reading one row: onMahendi2 sets level 5 and sub view 2, leaves the photo flags
    // alone, purges, and fades to Mahendi2 in 1.5 s.
    static const std::array<Route, 18> table = {{
        {Entry::onFaceSpa, "onFaceSpa", 1, 0, false, true, Screen::FaceSpa, Transition::Fade, 1.5f},
        {Entry::onHairSpa, "onHairSpa", 2, 0, false, true, Screen::HairSpa, Transition::Fade, 1.5f},
        {Entry::onHandSpa, "onHandSpa", 3, 0, false, true, Screen::HandSpa, Transition::Fade, 1.5f},
        {Entry::onLegSpa, "onLegSpa", 4, 0, false, true, Screen::LegSpa, Transition::Fade, 1.5f},
        {Entry::onMahendi1, "onMahendi1", 5, 1, false, true, Screen::Mahendi1, Transition::Fade, 1.5f},
        {Entry::onMahendi2, "onMahendi2", 5, 2, false, true, Screen::Mahendi2, Transition::Fade, 1.5f},
        {Entry::onMahendi3, "onMahendi3", 5, 3, false, true, Screen::Mahendi3, Transition::Fade, 1.5f},
        {Entry::onMakeup, "onMakeup", 6, 0, false, true, Screen::Makeup, Transition::Fade, 1.5f},
        {Entry::onDressup, "onDressup", 7, 0, true, true, Screen::Dressup, Transition::Fade, 1.5f},
        {Entry::onMandap, "onMandap", 8, 0, false, true, Screen::Mandap, Transition::Fade, 1.5f},
        {Entry::onDoli, "onDoli", 9, 0, false, true, Screen::Doli, Transition::Fade, 1.5f},
        {Entry::onLastScreen, "onLastScreen", 0, 0, false, true, Screen::LastScreen, Transition::Fade, 1.5f},
        {Entry::OnMainScreen, "OnMainScreen", 0, 0, false, false, Screen::MainScreen, Transition::Fade, 1.5f},
        {Entry::onLevelSelect, "onLevelSelect", 0, 0, false, false, Screen::LevelSelect, Transition::Fade,
         1.5f},
        {Entry::LoadAddToScreen, "LoadAddToScreen", 0, 0, false, false, Screen::LoadingScreen,
         Transition::Fade, 1.5f},
        {Entry::onSplash, "onSplash", 0, 0, false, true, Screen::MainScreen, Transition::None, 0.0f},
        {Entry::turnToLevelSelect, "turnToLevelSelect", 0, 0, false, false, Screen::LevelSelect,
         Transition::PageTurnBack, 0.5f},
        {Entry::fadeToLevelSelect, "fadeToLevelSelect", 0, 0, false, false, Screen::LevelSelect,
         Transition::Fade, 0.5f},
    }};
    return table;
}

// The reference points into a static table, so it stays valid after the call.
const Route& route(Entry entry) {
    return routes()[static_cast<int>(entry)];
}

// The chain runs from 1 to 7 and then to the last screen, not to level 8. Level 8 leads to 9, and
// 9 falls to the default, back to the level map.
std::optional<Entry> nextEntry(int levelNumber, int subView) {
    switch (levelNumber) {
    case 1:
        return Entry::onHairSpa;
    case 2:
        return Entry::onHandSpa;
    case 3:
        return Entry::onLegSpa;
    case 4:
        return Entry::onMahendi1;
    // Only level 5 looks at subView: 2 gives onMahendi3, 3 leaves the level for onMakeup, and a
    // value outside 1 to 3 gives no entry.
    case 5:
        if (subView == 1) return Entry::onMahendi2;
        if (subView == 2) return Entry::onMahendi3;
        if (subView == 3) return Entry::onMakeup;
        return std::nullopt;
    case 6:
        return Entry::onDressup;
    case 7:
        return Entry::onLastScreen;
    case 8:
        return Entry::onDoli;
    default:
        return std::nullopt;
    }
}
