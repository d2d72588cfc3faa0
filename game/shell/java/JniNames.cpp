/*
 * Builds JNI export names at run time, by the escaping rules JNI uses.
 */
#include "game/shell/java/JniNames.h"

namespace {
// For example, "com/a_b/Main" becomes "com_a_1b_Main".
std::string mangle(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '/')
            out += '_';
        else if (c == '_')
            out += "_1";
        else
            out += c;
    }
    return out;
}
} // namespace

std::string jniExportName(std::string_view classPath, std::string_view method) {
    return "Java_" + mangle(classPath) + "_" + mangle(method);
}
