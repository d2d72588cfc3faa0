#pragma once
// One row of a level's `DelaySound` table: the code, the sound file and whether it loops.

struct SoundCode {
    int code;
    const char* file;
    bool loop;
};
