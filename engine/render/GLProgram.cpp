/*
 * Compiles and links a vertex and fragment shader pair and sets the uniforms for drawing. create
 * runs the steps in order and returns null at the first failure, with the GL log in the error
 * string. Attribute slots are fixed before linking and uniform locations are looked up after it.
 * use then selects the program and uploads the projection for the target's size.
 */
#include "engine/render/GLProgram.h"

#include <vector>

namespace eng {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminating zero; at least one zero byte is kept, so an
    // absent log reads as an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum kind, const std::string& source, std::string* error) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log must be fetched before the shader is deleted.
        if (error)
            *error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                     " shader does not compile: " + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::unique_ptr<GLProgram> GLProgram::create(const std::string& vertexSource,
                                             const std::string& fragmentSource, std::string* error) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return nullptr;
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return nullptr;
    }
    std::unique_ptr<GLProgram> program(new GLProgram());
    program->program_ = glCreateProgram();
    glAttachShader(program->program_, vertex);
    glAttachShader(program->program_, fragment);
    // Attribute bindings take effect only at the next link, so they must come before
    // glLinkProgram.
    glBindAttribLocation(program->program_, kPosition, "a_position");
    glBindAttribLocation(program->program_, kColor, "a_color");
    glBindAttribLocation(program->program_, kTexCoord, "a_texCoord");
    glLinkProgram(program->program_);
    // Attached shaders are only marked for deletion and go away with the program, so later paths
    // need not track them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program->program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        if (error) *error = "program does not link: " + infoLog(program->program_, true);
        // The destructor deletes the program that failed to link.
        return nullptr;
    }
    // The location is -1 when the linked program does not use the uniform; use then skips it.
    program->projection_ = glGetUniformLocation(program->program_, kProjectionUniform);
    program->texture_ = glGetUniformLocation(program->program_, kTextureUniform);
    return program;
}

GLProgram::~GLProgram() {
    if (program_) glDeleteProgram(program_);
}

// Both sizes must be nonzero, as they are divisors. For width 800 the scale is 0.0025, so x = 400
// maps to 0 and x = 800 to 1.
void GLProgram::use(float targetWidth, float targetHeight) const {
    glUseProgram(program_);
    // Points to clip space: x' = 2x/w - 1, y' = 2y/h - 1 (y up, like the scene).
    if (projection_ >= 0) glUniform4f(projection_, 2.0f / targetWidth, 2.0f / targetHeight, -1.0f, -1.0f);
    // Sampler value 0 means texture unit 0, so the texture to draw must be bound there.
    if (texture_ >= 0) glUniform1i(texture_, 0);
}

} // namespace eng
