/*
 * Owns a framebuffer with its textures and rebuilds them only when the size, depth or filtering
 * asked for differs from the last success. Ensure has to succeed before Bind, because a released
 * target holds framebuffer name 0, which is the window's own.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Gl.h"

namespace nl {

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Release() {
    // A target destroyed before GL was loaded has nothing to delete and no function to call.
    if (!glDeleteFramebuffers) return;
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteTextures(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

bool RenderTarget::Ensure(int w, int h, bool withDepth, bool linear) {
    if (fbo_ && w == width_ && h == height_ && withDepth == withDepth_ && linear == linear_) return true;
    Release();
    width_ = w;
    height_ = h;
    withDepth_ = withDepth;
    linear_ = linear;
    auto texture = [](GLuint& t, GLint internal, GLenum format, GLenum type, int tw, int th, bool lin) {
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexImage2D(GL_TEXTURE_2D, 0, internal, tw, th, 0, format, type, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, lin ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, lin ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    };
    texture(color_, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, w, h, linear);
    if (withDepth) texture(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, w, h, false);
    glGenFramebuffers(1, &fbo_);
    // A rebuild leaves the framebuffer binding changed, while the early return above leaves it
    // alone, so callers bind explicitly afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (withDepth) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindTexture(GL_TEXTURE_2D, 0);
    // Release zeroes the name, so the next Ensure tries again instead of taking the early return.
    if (!ok) Release();
    return ok;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
}

}  // namespace nl
