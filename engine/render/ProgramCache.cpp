/*
 * Numbers program names once for the whole process, while each cache holds its own sources and
 * compiled programs in a table indexed by those numbers. Adding a program only stores its sources;
 * the first request compiles it, and the result, or the failure, is kept for later requests.
 */
#include "engine/render/ProgramCache.h"

#include "engine/base/Log.h"

#include <deque>
#include <unordered_map>

namespace eng {

namespace {

const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const kTexturedFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// All four channels are scaled by the same alpha, so a premultiplied vertex colour stays
// premultiplied.
const char* const kAlphaMaskFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord).a;
}
)";

} // namespace

namespace {

struct ProgramNames {
    std::deque<std::string> byIndex; // a deque keeps each name where it is as the list grows
    std::unordered_map<std::string, std::size_t> indices;
};

// Built on the first call, so names made during static initialisation find it ready.
ProgramNames& programNames() {
    static ProgramNames names;
    return names;
}

} // namespace

ProgramName::ProgramName(const std::string& name) {
    ProgramNames& names = programNames();
    // A known name keeps its old number, since emplace leaves an existing entry alone; a new one
    // gets the next free index.
    auto [it, added] = names.indices.emplace(name, names.byIndex.size());
    if (added) names.byIndex.push_back(name);
    index_ = it->second;
}

const ProgramName& ProgramName::textured() {
    static const ProgramName name(ProgramCache::kTextured);
    return name;
}

const ProgramName& ProgramName::alphaMask() {
    static const ProgramName name(ProgramCache::kAlphaMask);
    return name;
}

const std::string& ProgramName::str() const {
    return programNames().byIndex[index_];
}

const char* ProgramCache::vertexShader() {
    return kVertexShader;
}

ProgramCache::ProgramCache() {
    add(ProgramName::textured(), kVertexShader, kTexturedFragment);
    add(ProgramName::alphaMask(), kVertexShader, kAlphaMaskFragment);
}

void ProgramCache::add(const ProgramName& name, std::string vertexSource, std::string fragmentSource) {
    // Numbers are shared by all caches, so this may open gaps; their entries stay not known, and
    // get treats them as unknown names.
    if (entries_.size() <= name.index()) entries_.resize(name.index() + 1);
    // Replacing the whole entry destroys any program compiled from the old sources, so pointers
    // get returned for it end here, and clears an earlier failure.
    entries_[name.index()] = Entry{true, std::move(vertexSource), std::move(fragmentSource), nullptr, false};
}

GLProgram* ProgramCache::get(const ProgramName& name) {
    const ProgramName& textured = ProgramName::textured();
    const bool known = name.index() < entries_.size() && entries_[name.index()].known;
    Entry& entry = entries_[known ? name.index() : textured.index()];
    if (!entry.program && !entry.failed) {
        std::string error;
        entry.program = GLProgram::create(entry.vertexSource, entry.fragmentSource, &error);
        if (!entry.program) {
            // Remembered so that a broken shader is compiled and logged once, not on every
            // request.
            entry.failed = true;
            log("GL program %s: %s", (known ? name : textured).str().c_str(), error.c_str());
        }
    }
    if (entry.program) return entry.program.get();
    // Recurses once at most: the textured program has no further fallback and gives null.
    return name == textured ? nullptr : get(textured);
}

} // namespace eng
