#pragma once

#include "engine/render/GL.h"

#include <memory>
#include <string>

namespace eng {

// A linked vertex + fragment shader pair. Every program of the engine reads the same vertex layout
// (see Vertex in Quad.h) and the same two uniforms, so the renderer can switch programs freely.
class GLProgram {
public:
    // Fixed attribute slots, bound before linking.
    static constexpr GLuint kPosition = 0;
    static constexpr GLuint kColor = 1;
    static constexpr GLuint kTexCoord = 2;
    // The uniform names every program declares.
    static constexpr const char* kProjectionUniform = "u_projection"; // vec4: scale xy, offset zw
    static constexpr const char* kTextureUniform = "u_texture";

    // Returns null and the compiler's or linker's message in *error on failure.
    static std::unique_ptr<GLProgram> create(const std::string& vertexSource,
                                             const std::string& fragmentSource, std::string* error = nullptr);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    GLuint name() const { return program_; }
    // Makes it current and sets the projection from points to clip space for a target of this size.
    void use(float targetWidth, float targetHeight) const;

private:
    GLProgram() = default;
    GLuint program_ = 0;
    GLint projection_ = -1;
    GLint texture_ = -1;
};

} // namespace eng
