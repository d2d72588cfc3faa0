#pragma once
namespace eng {
class UserDefault;
}

// The settings part of every launch: "FistTiemChCome" is written false, and while "isFirstTime" reads
// false the 216 first-run keys are written in their order, each one that the store does not already
// hold with its type (a first run holds none of them).
void applyLaunchSettings(eng::UserDefault& store);
