/*
 * Defines the game's shared state and the values it starts with. These are plain variables with no
 * lock around them, so they suit use from one thread only. The dump in GlobalsDump.cpp lists its
 * names by hand, so a variable added here appears there only once it is listed too.
 */
#include "game/shell/Globals.h"

int LevelNumber = 1;
int SubView = 0;
int indexScene = 0;
bool isPhotoView = false;
int loadingScreenTag = 0;
SettingPanel* Setting = nullptr;
bool isSharePoster = false;
int addcount = 0;

float scaleX = 0;
float scaleY = 0;
float minscale = 0;
int deviceOrientation = 0;

int RingIndex = 0;
int AlertIndex = 0;
int AlertIndexEx = 0;
int AlertIndex_MoreGame = 0;
int isWebPosterLoaded = 3;
bool isSplash = true;
int isPlayGoogleAccountIndex = 1;
bool isLoadMoreGames = false;
int isLoadedAllImageFromServer = 0;
int CallCount = 16;

std::string webStrIconURL[kWebTableSize];
std::string webStrMoregameURL[kWebTableSize];
std::string webStrName[kWebTableSize];
// Plain pointers hold no reference: whoever stores a texture here must keep it alive for as long
// as the slot points to it.
eng::Texture2D* webTexture[kWebTableSize] = {};
std::string webPosterURL;
std::string webPosterGameLink;
std::string webStrIconURL1[kWebTableSize];
std::string webStrMoregameURL1[kWebTableSize];
std::string webIconLink_Stable;
eng::Texture2D* webNewGameTexture = nullptr;
bool isNewGameTextureLoaded = false;

int requestVideoItemIndex = 1;
bool isAvail = false;
bool isAdActive = false;
bool isDebug = false;
bool IsBannerShow = false;
bool ShowAddWork = true;
int bannerAdLocation = 0;
int BannerNo = 1;
int AccountNo = 1;
int BannerSec = 0;
int WhichGame = 0;
bool AdManage = false;

int MahendiNo = 1;
int HairNo = 0;
int NeclessNo = 0;
int EaringNo = 0;
int TikkaNo = 0;
int NosePinNo = 0;
int LashNo = 0;
int BlusherNo = 0;
int LensNo = 0;
int LipsNo = 0;
int ShadowNo = 0;
int BindiNo = 0;
int DressNo = 0;
