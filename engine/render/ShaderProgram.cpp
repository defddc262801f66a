/*
 * Compiles two GLSL sources, links them into one program and owns the resulting GL handle. Build
 * puts the version header before both sources, runs each through Compile, links, and stores the
 * handle last, so Use and Uniform have a program only after a successful Build. A step that fails
 * deletes what was created so far, hands the driver's message to the caller and leaves an earlier
 * program in place.
 */
#include "engine/render/ShaderProgram.h"

#include <vector>

#include "engine/render/Gl.h"

namespace nl {

namespace {

GLuint Compile(GLenum type, const std::string& source, std::string* log) {
    GLuint s = glCreateShader(type);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The reported length counts the terminating null and is 0 without a log; the one zeroed
        // byte kept then still reads as an empty string.
        std::vector<char> buf(size_t(len > 1 ? len : 1));
        glGetShaderInfoLog(s, GLsizei(buf.size()), nullptr, buf.data());
        *log = buf.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_ && glDeleteProgram) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const std::string& name, bool desktopGl, const char* vertex, const char* fragment,
                          std::string* error) {
    const std::string header = desktopGl ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2DArray;\n";
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex, &log);
    if (!vs) {
        *error = name + " vertex shader: " + log;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment, &log);
    if (!fs) {
        glDeleteShader(vs);
        *error = name + " fragment shader: " + log;
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Bound locations take effect at the next link, so these calls must come before glLinkProgram.
    glBindAttribLocation(p, 0, "aPos");
    glBindAttribLocation(p, 1, "aNormal");
    glBindAttribLocation(p, 2, "aColor");
    glBindAttribLocation(p, 3, "aParams");
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> buf(size_t(len > 1 ? len : 1));
        glGetProgramInfoLog(p, GLsizei(buf.size()), nullptr, buf.data());
        *error = name + " link: " + buf.data();
        glDeleteProgram(p);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    program_ = p;
    return true;
}

void ShaderProgram::Use() const { glUseProgram(program_); }

// Locations belong to one linked program, so they must be fetched again after another Build. A
// name that is not an active uniform gives -1.
int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace nl
