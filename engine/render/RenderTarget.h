#pragma once
// An offscreen framebuffer: a colour texture and optionally a depth texture, sampled
// with nearest filtering unless asked otherwise.
namespace nl {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)creates the buffers when the size changes. False if the driver refuses.
    // `linear` filters the colour texture when it is sampled (the occlusion buffer).
    bool Ensure(int width, int height, bool withDepth, bool linear = false);
    void Bind() const;
    void Release();

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned framebuffer() const { return fbo_; }
    unsigned colorTexture() const { return color_; }
    unsigned depthTexture() const { return depth_; }

private:
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool withDepth_ = false, linear_ = false;
};

}  // namespace nl
