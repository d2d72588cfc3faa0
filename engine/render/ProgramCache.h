#pragma once

#include "engine/render/GLProgram.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A program's name, looked up once when it is made: nodes keep it and the renderer finds the program by
// its number, without a look-up by string per quad. Names are numbered in the order first used, the
// same in every context; made on the main thread.
class ProgramName {
public:
    ProgramName(const std::string& name);
    ProgramName(const char* name) : ProgramName(std::string(name)) {}
    static const ProgramName& textured();
    static const ProgramName& alphaMask();

    std::size_t index() const { return index_; }
    const std::string& str() const;
    bool operator==(const ProgramName& other) const { return index_ == other.index_; }

private:
    std::size_t index_;
};

// Programs by name, compiled on first use in the current GL context. Nodes keep only the name, so they
// can be made before any context exists.
class ProgramCache {
public:
    // Texture colour times vertex colour; vertex colours are premultiplied like the textures.
    static constexpr const char* kTextured = "textured";
    // Vertex colour times the texture's alpha only (for coverage masks such as glyphs).
    static constexpr const char* kAlphaMask = "alpha_mask";

    // The vertex shader of our programs: positions in target points, the colour and texture coordinates
    // passed on (v_color, v_texCoord); a program added under a new name may reuse it.
    static const char* vertexShader();

    ProgramCache();
    // Registers sources under a name (replacing an earlier program of that name).
    void add(const ProgramName& name, std::string vertexSource, std::string fragmentSource);
    // The program of that name, or the textured one when the name is unknown or does not compile.
    GLProgram* get(const ProgramName& name);

private:
    struct Entry {
        bool known = false;
        std::string vertexSource;
        std::string fragmentSource;
        std::unique_ptr<GLProgram> program;
        bool failed = false;
    };
    std::vector<Entry> entries_; // by the name's number
};

} // namespace eng
