/*
 * Keeps shader sources by name and links each pair only when it is first asked for. The
 * constructor registers the two built-in programs, which share a vertex shader. get() remembers a
 * failed link, so it is logged and tried once, and then falls back to the textured program.
 */
#include "engine/render/ProgramCache.h"

#include "engine/base/Log.h"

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

ProgramCache::ProgramCache() {
    add(kTextured, kVertexShader, kTexturedFragment);
    add(kAlphaMask, kVertexShader, kAlphaMaskFragment);
}

void ProgramCache::add(const std::string& name, std::string vertexSource, std::string fragmentSource) {
    // Replacing an entry destroys its linked program, so pointers that get() returned for that
    // name end here. The failure mark is reset too, giving new sources a fresh try.
    entries_[name] = Entry{std::move(vertexSource), std::move(fragmentSource), nullptr, false};
}

GLProgram* ProgramCache::get(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) it = entries_.find(kTextured);
    Entry& entry = it->second;
    if (!entry.program && !entry.failed) {
        std::string error;
        entry.program = GLProgram::create(entry.vertexSource, entry.fragmentSource, &error);
        if (!entry.program) {
            entry.failed = true;
            log("GL program %s: %s", it->first.c_str(), error.c_str());
        }
    }
    if (entry.program) return entry.program.get();
    // The fallback recurses at most once: for the textured program itself the answer is null,
    // which callers must check.
    return name == kTextured ? nullptr : get(kTextured);
}

} // namespace eng
