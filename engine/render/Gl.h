/*
 * Declares the OpenGL functions the renderer uses as global function pointers and lets code call
 * them by their usual names. One macro list produces the pointer declarations, and a block of
 * #defines then redirects each plain GL name to its pointer. LoadGl has to succeed before the
 * first GL call, and it needs a current context, since on some platforms the addresses belong to
 * one. The pointers are shared by the whole program. Turning the prototypes off keeps gl3.h to
 * types, constants and pointer typedefs, so nothing refers to a linked GL function.
 */
#pragma once
// OpenGL ES 3.0 entry points, loaded at run time through the platform's
// GetProcAddress: the renderer links no GL library, so a headless build needs none.
// The same calls run on an ES 3.x context and on a desktop 3.3 core one.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

// Each row gives a pointer type from gl3.h and the function's name, and the macro passed as X
// decides what a row becomes. A new function needs a row here and a matching #define below. With
// only the row, the plain name stays undeclared, because prototypes are off; with only the
// #define, the name leads to a pointer that was not declared. Either way the compiler stops at the
// first use. The order of the rows does not matter for the declarations.
#define NL_GL_FUNCTIONS(X)                                                                          \
    X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                                                     \
    X(PFNGLATTACHSHADERPROC, glAttachShader)                                                       \
    X(PFNGLBINDATTRIBLOCATIONPROC, glBindAttribLocation)                                           \
    X(PFNGLBINDBUFFERPROC, glBindBuffer)                                                           \
    X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                                                 \
    X(PFNGLBINDTEXTUREPROC, glBindTexture)                                                         \
    X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                                                 \
    X(PFNGLBLENDFUNCSEPARATEPROC, glBlendFuncSeparate)                                             \
    X(PFNGLBLITFRAMEBUFFERPROC, glBlitFramebuffer)                                                 \
    X(PFNGLBUFFERDATAPROC, glBufferData)                                                           \
    X(PFNGLBUFFERSUBDATAPROC, glBufferSubData)                                                     \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)                                   \
    X(PFNGLCLEARPROC, glClear)                                                                     \
    X(PFNGLCLEARCOLORPROC, glClearColor)                                                           \
    X(PFNGLCLEARDEPTHFPROC, glClearDepthf)                                                         \
    X(PFNGLCOMPILESHADERPROC, glCompileShader)                                                     \
    X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                                                     \
    X(PFNGLCREATESHADERPROC, glCreateShader)                                                       \
    X(PFNGLCULLFACEPROC, glCullFace)                                                               \
    X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                                                     \
    X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)                                           \
    X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                                                     \
    X(PFNGLDELETESHADERPROC, glDeleteShader)                                                       \
    X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                                                   \
    X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)                                           \
    X(PFNGLDEPTHFUNCPROC, glDepthFunc)                                                             \
    X(PFNGLDEPTHMASKPROC, glDepthMask)                                                             \
    X(PFNGLDISABLEPROC, glDisable)                                                                 \
    X(PFNGLDRAWARRAYSPROC, glDrawArrays)                                                           \
    X(PFNGLDRAWELEMENTSPROC, glDrawElements)                                                       \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, glDrawElementsInstanced)                                     \
    X(PFNGLVERTEXATTRIBDIVISORPROC, glVertexAttribDivisor)                                         \
    X(PFNGLVERTEXATTRIBIPOINTERPROC, glVertexAttribIPointer)                                       \
    X(PFNGLENABLEPROC, glEnable)                                                                   \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)                                 \
    X(PFNGLFINISHPROC, glFinish)                                                                   \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)                                       \
    X(PFNGLFRONTFACEPROC, glFrontFace)                                                             \
    X(PFNGLGENBUFFERSPROC, glGenBuffers)                                                           \
    X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                                                 \
    X(PFNGLGENTEXTURESPROC, glGenTextures)                                                         \
    X(PFNGLGENERATEMIPMAPPROC, glGenerateMipmap)                                                   \
    X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                                                 \
    X(PFNGLGETERRORPROC, glGetError)                                                               \
    X(PFNGLGETINTEGERVPROC, glGetIntegerv)                                                         \
    X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)                                             \
    X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                                                       \
    X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                                               \
    X(PFNGLGETSHADERIVPROC, glGetShaderiv)                                                         \
    X(PFNGLGETSTRINGPROC, glGetString)                                                             \
    X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)                                           \
    X(PFNGLLINKPROGRAMPROC, glLinkProgram)                                                         \
    X(PFNGLPIXELSTOREIPROC, glPixelStorei)                                                         \
    X(PFNGLREADPIXELSPROC, glReadPixels)                                                           \
    X(PFNGLSCISSORPROC, glScissor)                                                                 \
    X(PFNGLSHADERSOURCEPROC, glShaderSource)                                                       \
    X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                                                           \
    X(PFNGLTEXIMAGE3DPROC, glTexImage3D)                                                           \
    X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                                                     \
    X(PFNGLTEXSUBIMAGE2DPROC, glTexSubImage2D)                                                     \
    X(PFNGLUNIFORM1FPROC, glUniform1f)                                                             \
    X(PFNGLUNIFORM1IPROC, glUniform1i)                                                             \
    X(PFNGLUNIFORM1IVPROC, glUniform1iv)                                                           \
    X(PFNGLUNIFORM2FPROC, glUniform2f)                                                             \
    X(PFNGLUNIFORM3FPROC, glUniform3f)                                                             \
    X(PFNGLUNIFORM3FVPROC, glUniform3fv)                                                           \
    X(PFNGLUNIFORM4FPROC, glUniform4f)                                                             \
    X(PFNGLUNIFORM4FVPROC, glUniform4fv)                                                           \
    X(PFNGLUNIFORMMATRIX3FVPROC, glUniformMatrix3fv)                                               \
    X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)                                               \
    X(PFNGLUSEPROGRAMPROC, glUseProgram)                                                           \
    X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)                                         \
    X(PFNGLVERTEXATTRIB4FPROC, glVertexAttrib4f)                                                   \
    X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, glDisableVertexAttribArray)                               \
    X(PFNGLVIEWPORTPROC, glViewport)

// Each function is a pointer nl_glXxx; the macro keeps the familiar name in the code.
#define NL_GL_DECLARE(type, name) extern type nl_##name;
extern "C" {
// The row for glClear becomes "extern PFNGLCLEARPROC nl_glClear;". These lines only declare, so
// each pointer also needs exactly one definition in the program. The ## in NL_GL_DECLARE pastes
// the name as written, so the same pattern still works where the #defines below are active; a
// macro that used the name without # or ## would receive nl_glClear instead. The nl_ prefix
// matters because C linkage leaves names unmangled: a pointer called plain glClear could clash
// with the function of a GL library in the same process.
NL_GL_FUNCTIONS(NL_GL_DECLARE)
}
#undef NL_GL_DECLARE

// From here on the preprocessor replaces these words wherever they appear, not just in calls, so a
// member or local named glClear would be renamed as well. A header that declares the real GL
// functions must not come after this one, or its prototypes would turn into conflicting
// declarations of the pointers.
#define glActiveTexture nl_glActiveTexture
#define glAttachShader nl_glAttachShader
// Takes effect at the next glLinkProgram, so locations have to be bound before linking.
#define glBindAttribLocation nl_glBindAttribLocation
#define glBindBuffer nl_glBindBuffer
#define glBindFramebuffer nl_glBindFramebuffer
#define glBindTexture nl_glBindTexture
// The vertex array records attribute pointers, enabled arrays, divisors and the index buffer
// binding, but not the GL_ARRAY_BUFFER binding. A desktop core context refuses to draw with none
// bound.
#define glBindVertexArray nl_glBindVertexArray
#define glBlendFuncSeparate nl_glBlendFuncSeparate
#define glBlitFramebuffer nl_glBlitFramebuffer
#define glBufferData nl_glBufferData
#define glBufferSubData nl_glBufferSubData
#define glCheckFramebufferStatus nl_glCheckFramebufferStatus
// Clearing obeys the scissor box and the write masks: with glDepthMask off, a depth clear changes
// nothing.
#define glClear nl_glClear
#define glClearColor nl_glClearColor
// The float form is the one ES has; desktop GL's older glClearDepth takes a double and does not
// exist in ES.
#define glClearDepthf nl_glClearDepthf
#define glCompileShader nl_glCompileShader
#define glCreateProgram nl_glCreateProgram
#define glCreateShader nl_glCreateShader
#define glCullFace nl_glCullFace
#define glDeleteBuffers nl_glDeleteBuffers
#define glDeleteFramebuffers nl_glDeleteFramebuffers
#define glDeleteProgram nl_glDeleteProgram
// A shader still attached to a program is only marked, and goes away once it is detached or the
// program is deleted.
#define glDeleteShader nl_glDeleteShader
#define glDeleteTextures nl_glDeleteTextures
#define glDeleteVertexArrays nl_glDeleteVertexArrays
#define glDepthFunc nl_glDepthFunc
#define glDepthMask nl_glDepthMask
#define glDisable nl_glDisable
#define glDrawArrays nl_glDrawArrays
#define glDrawElements nl_glDrawElements
#define glDrawElementsInstanced nl_glDrawElementsInstanced
// Used with glDrawElementsInstanced: a divisor of 1 moves an attribute on once per instance, and 0
// once per vertex.
#define glVertexAttribDivisor nl_glVertexAttribDivisor
// Passes integers to the shader unconverted, so the shader input must be an integer type;
// glVertexAttribPointer would turn them into floats.
#define glVertexAttribIPointer nl_glVertexAttribIPointer
#define glEnable nl_glEnable
#define glEnableVertexAttribArray nl_glEnableVertexAttribArray
#define glFinish nl_glFinish
#define glFramebufferTexture2D nl_glFramebufferTexture2D
#define glFrontFace nl_glFrontFace
#define glGenBuffers nl_glGenBuffers
#define glGenFramebuffers nl_glGenFramebuffers
#define glGenTextures nl_glGenTextures
#define glGenerateMipmap nl_glGenerateMipmap
#define glGenVertexArrays nl_glGenVertexArrays
// Returns one recorded error and clears it, so draining them takes repeated calls until
// GL_NO_ERROR.
#define glGetError nl_glGetError
#define glGetIntegerv nl_glGetIntegerv
#define glGetProgramInfoLog nl_glGetProgramInfoLog
#define glGetProgramiv nl_glGetProgramiv
#define glGetShaderInfoLog nl_glGetShaderInfoLog
#define glGetShaderiv nl_glGetShaderiv
#define glGetString nl_glGetString
// Gives -1 for a uniform the shader compiler removed as unused; the glUniform calls silently
// ignore that location.
#define glGetUniformLocation nl_glGetUniformLocation
#define glLinkProgram nl_glLinkProgram
// Rows are assumed to start on 4-byte boundaries by default. A one-byte-per-pixel image 5 wide
// would be read with a stride of 8, so tightly packed data such as GlyphBitmap::coverage needs
// GL_UNPACK_ALIGNMENT set to 1.
#define glPixelStorei nl_glPixelStorei
// Rows arrive bottom first, so an image stored top-down has to be flipped.
#define glReadPixels nl_glReadPixels
#define glScissor nl_glScissor
#define glShaderSource nl_glShaderSource
#define glTexImage2D nl_glTexImage2D
#define glTexImage3D nl_glTexImage3D
// The default minifying filter expects mipmaps; a texture with only level 0 needs another filter
// or a lower GL_TEXTURE_MAX_LEVEL to be complete.
#define glTexParameteri nl_glTexParameteri
#define glTexSubImage2D nl_glTexSubImage2D
// The glUniform calls write to the program made current by glUseProgram, and the values stay with
// that program.
#define glUniform1f nl_glUniform1f
#define glUniform1i nl_glUniform1i
#define glUniform1iv nl_glUniform1iv
#define glUniform2f nl_glUniform2f
#define glUniform3f nl_glUniform3f
#define glUniform3fv nl_glUniform3fv
#define glUniform4f nl_glUniform4f
#define glUniform4fv nl_glUniform4fv
#define glUniformMatrix3fv nl_glUniformMatrix3fv
#define glUniformMatrix4fv nl_glUniformMatrix4fv
#define glUseProgram nl_glUseProgram
#define glVertexAttribPointer nl_glVertexAttribPointer
// Sets the constant an attribute supplies while its array is disabled. It is context state, not
// part of the vertex array, so it carries over when another one is bound.
#define glVertexAttrib4f nl_glVertexAttrib4f
#define glDisableVertexAttribArray nl_glDisableVertexAttribArray
#define glViewport nl_glViewport

#include <string>

namespace nl {

using GlGetProc = void* (*)(const char* name);

// Loads every entry point; false with the first missing name in *missing.
bool LoadGl(GlGetProc getProc, std::string* missing);

}  // namespace nl
