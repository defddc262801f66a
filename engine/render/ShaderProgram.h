#pragma once
// A linked GLSL program built from the shared sources with the context's version line
// ("#version 300 es" on ES, "#version 330 core" on desktop GL).
#include <string>

namespace nl {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False with the compiler's or linker's message in *error.
    bool Build(const std::string& name, bool desktopGl, const char* vertex, const char* fragment, std::string* error);
    void Use() const;
    int Uniform(const char* name) const;
    unsigned id() const { return program_; }

private:
    unsigned program_ = 0;
};

}  // namespace nl
