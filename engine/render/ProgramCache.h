#pragma once

#include "engine/render/GLProgram.h"

#include <map>
#include <memory>
#include <string>

namespace eng {

// Programs by name, compiled on first use in the current GL context. Nodes keep only the name, so they
// can be made before any context exists.
class ProgramCache {
public:
    // Texture colour times vertex colour; vertex colours are premultiplied like the textures.
    static constexpr const char* kTextured = "textured";
    // Vertex colour times the texture's alpha only (for coverage masks such as glyphs).
    static constexpr const char* kAlphaMask = "alpha_mask";

    ProgramCache();
    // Registers sources under a name (replacing an earlier program of that name).
    void add(const std::string& name, std::string vertexSource, std::string fragmentSource);
    // The program of that name, or the textured one when the name is unknown or does not compile.
    GLProgram* get(const std::string& name);

private:
    struct Entry {
        std::string vertexSource;
        std::string fragmentSource;
        std::unique_ptr<GLProgram> program;
        bool failed = false;
    };
    std::map<std::string, Entry> entries_;
};

} // namespace eng
