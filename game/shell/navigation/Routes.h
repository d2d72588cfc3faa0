#pragma once
// The navigation entries as data: which globals each entry writes, whether it purges unused textures,
// which screen it builds and how the new scene comes in. ScreenManager runs these; the Next chain
// picks among them.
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
};

struct Route {
    Entry entry;
    const char* name;
    int levelNumber; // 0: the entry sets no level globals (neither indexScene nor LevelNumber)
    int subView;     // 0: SubView untouched
    bool photoView;  // sets isPhotoView (and clears isSharePoster)
    bool purge;      // drop the textures no node uses once the target is built
    Screen target;
    float fadeSeconds; // 0: replace at once (or run as the first scene)
};

const std::array<Route, 16>& routes();
const Route& route(Entry entry);

// Where the panel's Next goes from a level (LevelNumber, and SubView inside level 5). No entry means
// "back to the level map through a 0.5 s fade".
std::optional<Entry> nextEntry(int levelNumber, int subView);

// Next asks for an interstitial everywhere but inside the mehndi level.
inline bool nextLoadsInterstitial(int levelNumber) {
    return levelNumber != 5;
}
