#pragma once
// The game's shared state: plain globals that screens, levels and pop-ups write and read on the main
// thread (the Java callbacks hand their writes to the main thread too). Nothing resets them but their
// writers and resetGlobals; they live for the whole run.
#include <string>

namespace eng {
class Texture2D;
}
class SettingPanel;

// Navigation and level state.
extern int LevelNumber;       // 1..9; 5 in all three mehndi views
extern int SubView;           // mehndi view 1..3
extern int indexScene;        // 0 while the main screen asks (exit yes / no), 1 elsewhere
extern bool isPhotoView;      // the panel offers the camera instead of Next
extern int loadingScreenTag;  // level button last tapped on the level map
extern SettingPanel* Setting; // the running level's panel; null when there is none
extern bool isSharePoster;    // written by the dress-up entry and the main screen; read by nothing
extern int addcount;          // reset by the main screen; read by nothing

// Layout: the design space is 768 x 1024.
extern float scaleX;
extern float scaleY;
extern float minscale;
extern int deviceOrientation; // 1 landscape, 2 portrait

// Pop-up protocol.
extern int RingIndex;           // 20: a pop-up has just closed
extern int AlertIndex;          // web poster: 201 while active
extern int AlertIndexEx;        // dialog: 51 exit, 3 social
extern int AlertIndex_MoreGame; // more-games list: 200 while open
extern int isWebPosterLoaded;   // 1 poster shown, 2 a web pop-up closed, 3 handled
extern bool isSplash;
extern int isPlayGoogleAccountIndex;
extern bool isLoadMoreGames;
extern int isLoadedAllImageFromServer;
extern int CallCount;

// Web content, kept until the run ends. Whoever stores a texture here retains it, so the purge of
// unused textures leaves it alone.
constexpr int kWebTableSize = 100;
extern std::string webStrIconURL[kWebTableSize];
extern std::string webStrMoregameURL[kWebTableSize];
extern std::string webStrName[kWebTableSize];
extern eng::Texture2D* webTexture[kWebTableSize];
extern std::string webPosterURL;
extern std::string webPosterGameLink;
extern std::string webStrIconURL1[kWebTableSize];
extern std::string webStrMoregameURL1[kWebTableSize];
extern std::string webIconLink_Stable;
extern eng::Texture2D* webNewGameTexture;
extern bool isNewGameTextureLoaded;

// Ads and the Java side.
extern int requestVideoItemIndex; // key number of the item the next rewarded video unlocks
extern bool isAvail;              // an interstitial is ready
extern bool isAdActive;
extern bool isDebug;
extern bool IsBannerShow; // the inverse of the last banner callback's name
extern bool ShowAddWork;
extern int bannerAdLocation; // house banner: 2 bottom, 1 top
extern int BannerNo;
extern int AccountNo;
extern int BannerSec;
extern int WhichGame;
extern bool AdManage;

// The bride's choices: 0 nothing yet, 1..12 the item.
extern int MahendiNo;
extern int HairNo;
extern int NeclessNo;
extern int EaringNo;
extern int TikkaNo;
extern int NosePinNo;
extern int LashNo;
extern int BlusherNo;
extern int LensNo;
extern int LipsNo;
extern int ShadowNo;
extern int BindiNo;
extern int DressNo;

// Every global above back to its value at launch; the textures held in them are released. For a run
// that starts over in the same process (each test case starts from a fresh run).
void resetGlobals();
