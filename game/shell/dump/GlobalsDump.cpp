/*
 * Writes the globals as one JSON object. Simple values come from a table that pairs each name with
 * the variable's address, so the dump shows what the variable holds when writeGlobals runs, and
 * the pointer's type decides the JSON type. Object pointers and the web tables do not fit that
 * table and are written one by one after it.
 */
#include "game/shell/dump/GlobalsDump.h"

#include "game/shell/state/Globals.h"

#include <string>
#include <variant>

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;
using Value = std::variant<const int*, const bool*, const float*, const std::string*>;

// The value points at a global, which lives as long as the program, so an entry cannot dangle.
struct Named {
    const char* name;
    Value value;
};

// Kept by hand: nothing warns when a global is absent. The order here is the order of the keys in
// the output. A variable of a further type needs both an alternative in Value and an overload in
// ValueWriter.
const Named kScalars[] = {
    {"LevelNumber", &LevelNumber},
    {"SubView", &SubView},
    {"indexScene", &indexScene},
    {"isPhotoView", &isPhotoView},
    {"loadingScreenTag", &loadingScreenTag},
    {"isSharePoster", &isSharePoster},
    {"addcount", &addcount},
    {"scaleX", &scaleX},
    {"scaleY", &scaleY},
    {"minscale", &minscale},
    {"deviceOrientation", &deviceOrientation},
    {"RingIndex", &RingIndex},
    {"AlertIndex", &AlertIndex},
    {"AlertIndexEx", &AlertIndexEx},
    {"AlertIndex_MoreGame", &AlertIndex_MoreGame},
    {"isWebPosterLoaded", &isWebPosterLoaded},
    {"isSplash", &isSplash},
    {"isPlayGoogleAccountIndex", &isPlayGoogleAccountIndex},
    {"isLoadMoreGames", &isLoadMoreGames},
    {"isLoadedAllImageFromServer", &isLoadedAllImageFromServer},
    {"CallCount", &CallCount},
    {"webPosterURL", &webPosterURL},
    {"webPosterGameLink", &webPosterGameLink},
    {"webIconLink_Stable", &webIconLink_Stable},
    {"isNewGameTextureLoaded", &isNewGameTextureLoaded},
    {"requestVideoItemIndex", &requestVideoItemIndex},
    {"isAvail", &isAvail},
    {"isAdActive", &isAdActive},
    {"isDebug", &isDebug},
    {"IsBannerShow", &IsBannerShow},
    {"ShowAddWork", &ShowAddWork},
    {"bannerAdLocation", &bannerAdLocation},
    {"BannerNo", &BannerNo},
    {"AccountNo", &AccountNo},
    {"BannerSec", &BannerSec},
    {"WhichGame", &WhichGame},
    {"AdManage", &AdManage},
    {"MahendiNo", &MahendiNo},
    {"HairNo", &HairNo},
    {"NeclessNo", &NeclessNo},
    {"EaringNo", &EaringNo},
    {"TikkaNo", &TikkaNo},
    {"NosePinNo", &NosePinNo},
    {"LashNo", &LashNo},
    {"BlusherNo", &BlusherNo},
    {"LensNo", &LensNo},
    {"LipsNo", &LipsNo},
    {"ShadowNo", &ShadowNo},
    {"BindiNo", &BindiNo},
    {"DressNo", &DressNo},
};

// Has one overload for each alternative of Value; std::visit does not compile if one is lacking.
// An int such as LevelNumber at its start value comes out as 1, a bool such as isSplash as true.
struct ValueWriter {
    Writer& out;
    void operator()(const int* v) { out.Int(*v); }
    void operator()(const bool* v) { out.Bool(*v); }
    // The float is widened to a double first, so a value set as 0.1f is printed as about
    // 0.100000001, not 0.1.
    void operator()(const float* v) { out.Double(*v); }
    void operator()(const std::string* v) {
        out.String(v->c_str(), static_cast<rapidjson::SizeType>(v->size()));
    }
};

// Takes the array by reference with its size in the type, so a table of another length is refused
// at compile time. Empty slots are written too, which keeps each position equal to its index.
void writeStrings(Writer& out, const char* name, const std::string (&table)[kWebTableSize]) {
    out.Key(name);
    out.StartArray();
    for (const auto& s : table)
        out.String(s.c_str(), static_cast<rapidjson::SizeType>(s.size()));
    out.EndArray();
}

void writeTextures(Writer& out, const char* name, eng::Texture2D* const (&table)[kWebTableSize]) {
    out.Key(name);
    out.StartArray();
    for (const auto* t : table)
        out.Bool(t != nullptr);
    out.EndArray();
}

} // namespace

void writeGlobals(Writer& out) {
    out.StartObject();
    for (const Named& g : kScalars) {
        out.Key(g.name);
        std::visit(ValueWriter{out}, g.value);
    }
    out.Key("Setting");
    // Written as a flag, because an address would differ from run to run and say nothing about the
    // state.
    out.Bool(Setting != nullptr);
    out.Key("webNewGameTexture");
    out.Bool(webNewGameTexture != nullptr);
    writeStrings(out, "webStrIconURL", webStrIconURL);
    writeStrings(out, "webStrMoregameURL", webStrMoregameURL);
    writeStrings(out, "webStrName", webStrName);
    writeStrings(out, "webStrIconURL1", webStrIconURL1);
    writeStrings(out, "webStrMoregameURL1", webStrMoregameURL1);
    writeTextures(out, "webTexture", webTexture);
    out.EndObject();
}
