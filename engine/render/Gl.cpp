/*
 * Expands the header's function list twice: once to define every pointer as null, once to fill it
 * through getProc.
 */
#include "engine/render/Gl.h"

#define NL_GL_DEFINE(type, name) type nl_##name = nullptr;
extern "C" {
NL_GL_FUNCTIONS(NL_GL_DEFINE)
}

namespace nl {

// Stops at the first null, so pointers later in the list keep their old value.
bool LoadGl(GlGetProc getProc, std::string* missing) {
#define NL_GL_LOAD(type, name)                                        \
    nl_##name = reinterpret_cast<type>(getProc(#name));              \
    if (!nl_##name) {                                                 \
        if (missing) *missing = #name;                                \
        return false;                                                 \
    }
    NL_GL_FUNCTIONS(NL_GL_LOAD)
#undef NL_GL_LOAD
    return true;
}

}  // namespace nl
