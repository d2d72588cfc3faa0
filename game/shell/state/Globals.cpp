/*
 * Defines the storage behind the shared globals and can put all of it back to its launch state.
 * Two lists drive everything: one holds a type, a name and a launch value for each plain global,
 * the other a type and a name for each web table. Each list is expanded twice, once into
 * definitions and once into assignments inside resetGlobals, so a global added to a list is
 * covered by both. The extern declarations in the header are kept by hand and must agree with the
 * lists in type and name.
 */
#include "game/shell/state/Globals.h"

#include "engine/render/Texture2D.h"

// Every plain global with its value at launch: the one list both defines them and puts them back.
#define VEIL_PLAIN_GLOBALS(X)                                                                                \
    X(int, LevelNumber, 1)                                                                                   \
    X(int, SubView, 0)                                                                                       \
    X(int, indexScene, 0)                                                                                    \
    X(bool, isPhotoView, false)                                                                              \
    X(int, loadingScreenTag, 0)                                                                              \
    X(SettingPanel*, Setting, nullptr)                                                                       \
    X(bool, isSharePoster, false)                                                                            \
    X(int, addcount, 0)                                                                                      \
    X(float, scaleX, 0)                                                                                      \
    X(float, scaleY, 0)                                                                                      \
    X(float, minscale, 0)                                                                                    \
    X(int, deviceOrientation, 0)                                                                             \
    X(int, RingIndex, 0)                                                                                     \
    X(int, AlertIndex, 0)                                                                                    \
    X(int, AlertIndexEx, 0)                                                                                  \
    X(int, AlertIndex_MoreGame, 0)                                                                           \
    X(int, isWebPosterLoaded, 3)                                                                             \
    X(bool, isSplash, true)                                                                                  \
    X(int, isPlayGoogleAccountIndex, 1)                                                                      \
    X(bool, isLoadMoreGames, false)                                                                          \
    X(int, isLoadedAllImageFromServer, 0)                                                                    \
    X(int, CallCount, 16)                                                                                    \
    X(std::string, webPosterURL, )                                                                           \
    X(std::string, webPosterGameLink, )                                                                      \
    X(std::string, webIconLink_Stable, )                                                                     \
    X(eng::Texture2D*, webNewGameTexture, nullptr)                                                           \
    X(bool, isNewGameTextureLoaded, false)                                                                   \
    X(int, requestVideoItemIndex, 1)                                                                         \
    X(bool, isAvail, false)                                                                                  \
    X(bool, isAdActive, false)                                                                               \
    X(bool, isDebug, false)                                                                                  \
    X(bool, IsBannerShow, false)                                                                             \
    X(bool, ShowAddWork, true)                                                                               \
    X(int, bannerAdLocation, 0)                                                                              \
    X(int, BannerNo, 1)                                                                                      \
    X(int, AccountNo, 1)                                                                                     \
    X(int, BannerSec, 0)                                                                                     \
    X(int, WhichGame, 0)                                                                                     \
    X(bool, AdManage, false)                                                                                 \
    X(int, MahendiNo, 1)                                                                                     \
    X(int, HairNo, 0)                                                                                        \
    X(int, NeclessNo, 0)                                                                                     \
    X(int, EaringNo, 0)                                                                                      \
    X(int, TikkaNo, 0)                                                                                       \
    X(int, NosePinNo, 0)                                                                                     \
    X(int, LashNo, 0)                                                                                        \
    X(int, BlusherNo, 0)                                                                                     \
    X(int, LensNo, 0)                                                                                        \
    X(int, LipsNo, 0)                                                                                        \
    X(int, ShadowNo, 0)                                                                                      \
    X(int, BindiNo, 0)                                                                                       \
    X(int, DressNo, 0)

// The web tables start empty.
#define VEIL_WEB_TABLES(X)                                                                                   \
    X(std::string, webStrIconURL)                                                                            \
    X(std::string, webStrMoregameURL)                                                                        \
    X(std::string, webStrName)                                                                               \
    X(eng::Texture2D*, webTexture)                                                                           \
    X(std::string, webStrIconURL1)                                                                           \
    X(std::string, webStrMoregameURL1)

// Turns one list entry into a definition: X(int, LevelNumber, 1) becomes int LevelNumber{1};. The
// strings leave their third argument empty, which gives empty braces and so an empty string.
// Braces also reject a launch value that would be narrowed, such as 0.5 for an int.
#define VEIL_DEFINE_GLOBAL(type, name, initial) type name{initial};
// Each table gets kWebTableSize slots, 100 at present, so valid indexes run from 0 to 99. The
// empty braces matter for webTexture: they make every slot null, which is what the release loop
// tests for.
#define VEIL_DEFINE_TABLE(type, name) type name[kWebTableSize] = {};
// Numbers, flags and pointers have their launch values before any constructor of a static object
// runs. The strings may be constructed later, in an order that is not fixed between source files,
// so static initialisers elsewhere should not read them.
VEIL_PLAIN_GLOBALS(VEIL_DEFINE_GLOBAL)
VEIL_WEB_TABLES(VEIL_DEFINE_TABLE)

void resetGlobals() {
    // The textures held here carry the retain of whoever stored them.
    if (webNewGameTexture) webNewGameTexture->release();
    // Releasing has to come before the assignments below, which overwrite the pointers and would
    // lose the last way to reach these references. Empty slots are skipped. Each filled slot gives
    // back one reference, so a texture stored in two slots must have been retained twice. Since
    // the slots are null afterwards, a second reset releases nothing again.
    for (eng::Texture2D* texture : webTexture)
        if (texture) texture->release();
// decltype is needed because a pointer type cannot be written directly in front of braces:
// eng::Texture2D*{nullptr} does not parse, while decltype(webNewGameTexture){nullptr} does. For
// LevelNumber the result is LevelNumber = decltype(LevelNumber){1};. An empty third argument again
// yields an empty string.
#define VEIL_RESET_GLOBAL(type, name, initial) name = decltype(name){initial};
// The loop takes each entry by reference; with a copy the table itself would stay unchanged. Empty
// braces suit both element types, giving an empty string or a null pointer. The type argument goes
// unused here but has to be accepted, since the list passes it.
#define VEIL_RESET_TABLE(type, name)                                                                         \
    for (auto& entry : name)                                                                                 \
        entry = {};
    // Not everything returns to zero: isWebPosterLoaded goes back to 3, CallCount to 16 and
    // MahendiNo to 1. The three scales do become 0, so they must be computed again before a screen
    // is laid out, or a position such as 68 * scaleX collapses to 0. Setting is only cleared, not
    // destroyed; a panel still alive then finds that Setting is not itself and leaves it alone in
    // its destructor.
    VEIL_PLAIN_GLOBALS(VEIL_RESET_GLOBAL)
    VEIL_WEB_TABLES(VEIL_RESET_TABLE)
}
