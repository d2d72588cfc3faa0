#pragma once
// The navigation entries as data: which globals each entry writes, whether it purges unused textures,
// which screen it builds and how the new scene comes in. ScreenManager runs these; the Next chain
// picks among them. Every change of screen is one of these entries.
#include <array>
#include <optional>

enum class Screen {
    FaceSpa,
    HairSpa,
    HandSpa,
    LegSpa,
    Mahendi1,
    Mahendi2,
    Mahendi3,
    Makeup,
    Dressup,
    Mandap,
    Doli,
    LastScreen,
    MainScreen,
    LevelSelect,
    LoadingScreen,
};

enum class Entry {
    onFaceSpa,
    onHairSpa,
    onHandSpa,
    onLegSpa,
    onMahendi1,
    onMahendi2,
    onMahendi3,
    onMakeup,
    onDressup,
    onMandap,
    onDoli,
    onLastScreen,
    OnMainScreen,
    onLevelSelect,
    LoadAddToScreen,
    onSplash,
    // Back to the level map from the title's Play and the panel's Home: the page turns backwards.
    turnToLevelSelect,
    // Back to the level map from the end of the chain and the last screen's level button.
    fadeToLevelSelect,
};

enum class Transition {
    None,         // replace at once, or run as the first scene
    Fade,         // cross-fade through black
    PageTurnBack, // the page turns backwards
};

struct Route {
    Entry entry;
    const char* name;
    int levelNumber; // 0: the entry sets no level globals (neither indexScene nor LevelNumber)
    int subView;     // 0: SubView untouched
    bool photoView;  // sets isPhotoView (and clears isSharePoster)
    bool purge;      // drop the textures no node uses once the target is built
    Screen target;
    Transition transition;
    float seconds; // of the transition
};

inline constexpr int kScreenCount = static_cast<int>(Screen::LoadingScreen) + 1;

const std::array<Route, 18>& routes();
const Route& route(Entry entry);

// Where the panel's Next goes from a level (LevelNumber, and SubView inside level 5). No entry means
// "back to the level map through a 0.5 s fade".
std::optional<Entry> nextEntry(int levelNumber, int subView);

// Next asks for an interstitial everywhere but inside the mehndi level.
inline bool nextLoadsInterstitial(int levelNumber) {
    return levelNumber != 5;
}
