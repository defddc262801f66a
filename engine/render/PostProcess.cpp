/*
 * Holds the GLSL for the screen effects and runs the full-screen passes around the scene:
 * background fill, ambient occlusion and the final stretch to the window. Init must succeed before
 * a pass is drawn, as it builds the four programs and the vertex array they share. Occlusion is
 * computed from the scene's depth and then handed to Composite as a texture. The passes set the GL
 * state they need and mostly leave it changed, so code that draws afterwards must set its own
 * blending, culling and depth test.
 */
#include "engine/render/PostProcess.h"

#include <string>

#include "engine/render/Gl.h"

namespace nl {

namespace {

// The corners come from gl_VertexID alone: 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), a triangle
// whose clipped part is exactly the screen. uDepth places it in depth: 1 puts it at the far plane
// for the background, and the other passes use 0 with the depth test off.
const char* kFullscreenVertex = R"(
uniform float uDepth;
out vec2 vUv;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, uDepth, 1.0);
}
)";

// Dithering comes last so that the grain and grading are quantised too. With 64 steps, 0.5 becomes
// 31.5 plus the threshold: the eight pixels of a 4x4 block with thresholds above 0.5 round to
// 32/63 and the other eight to 31/63, which averages to 0.5. The grading clamps at 0 because its
// contrast step takes black to -0.06. uFx.w must be 0 or at least 2, since the last line divides
// by uFx.w - 1.
const char* kEffects = R"(
uniform vec4 uFx;       // x grading, y vignette, z grain, w colour steps (0: no effects)
uniform vec3 uFxFrame;  // xy the scene's size in pixels, z time
float FxHash(vec2 p) {
    p = fract(p * vec2(443.897, 441.423));
    p += dot(p, p.yx + 19.19);
    return fract((p.x + p.y) * p.x);
}
// `pixel` is the scene pixel being finished (whole numbers): at a reduced resolution the
// grain and the dither come in blocks of the blown-up pixels, as the scene does.
vec3 ApplyScreenEffects(vec3 c, vec2 pixel) {
    if (uFx.w <= 0.0) return c;
    if (uFx.x > 0.0) {
        // Cold, slightly green and desaturated, with lifted contrast.
        float l = dot(c, vec3(0.299, 0.587, 0.114));
        vec3 g = mix(vec3(l), c, 0.7);
        g = (g - 0.5) * 1.12 + 0.5;
        g *= vec3(0.92, 1.0, 1.04);
        c = mix(c, max(g, 0.0), uFx.x);
    }
    if (uFx.y > 0.0) {
        vec2 q = (pixel + 0.5) / uFxFrame.xy - 0.5;
        float v = smoothstep(0.85, 0.2, length(q * vec2(1.15, 1.0)));
        c *= mix(1.0, v, uFx.y);
    }
    if (uFx.z > 0.0) {
        float n = FxHash(pixel + 0.5 + fract(uFxFrame.z * 7.13) * 113.0) - 0.5;
        c += n * 0.09 * uFx.z * (0.35 + c);
    }
    // Ordered 4x4 dither to a few colour steps: the banding of old hardware without its
    // ugliness. The Bayer threshold comes from the bits of x ^ y and y, interleaved.
    ivec2 ip = ivec2(pixel) & 3;
    int e = ip.x ^ ip.y;
    int bayer = ((e & 1) << 3) | ((ip.y & 1) << 2) | (e & 2) | ((ip.y >> 1) & 1);
    float th = (float(bayer) + 0.5) / 16.0;
    return floor(clamp(c, 0.0, 1.0) * (uFx.w - 1.0) + th) / (uFx.w - 1.0);
}
)";

// Depths are made linear first, so differences are in view units: a stored 0 gives the near plane
// and 1 the far plane. The threshold grows with distance; at d = 5 it is 0.03, and a pair counts
// fully from 0.15. Eight samples make four pairs, across and up at the full radius and then at
// half; two samples leave only the pair across. Pixels past 95% of the far distance are skipped
// and stay at 1. At full strength the factor can't drop below 0.35.
const char* kAoFragment = R"(
in vec2 vUv;
uniform sampler2D uDepthTex;
uniform vec2 uStep;       // depth texels per occlusion pixel
uniform vec2 uNearFar;
uniform int uSamples;
uniform float uRadius;
uniform float uStrength;
out vec4 fragColor;
float LinearDepth(float d) {
    float z = d * 2.0 - 1.0;
    return 2.0 * uNearFar.x * uNearFar.y / (uNearFar.y + uNearFar.x - z * (uNearFar.y - uNearFar.x));
}
void main() {
    // Darken creases and corners: where a pair of samples on opposite sides of the pixel
    // stands, on average, in front of it. On a flat surface of any slant the pair
    // averages to the pixel's own depth, so only concave places darken (the floor along
    // a wall, the ground under a crate). Samples are whole depth texels.
    //
    // The pairs lie along fixed directions (across the screen and up it), the same for
    // every pixel: a crease then darkens in a smooth band that
    // fades as the pair stops straddling it. A direction turned at random per pixel
    // left speckles along every edge and corner, since with few pairs a pixel's pairs
    // straddle a crease or miss it by chance.
    ivec2 size = textureSize(uDepthTex, 0);
    ivec2 c0 = min(ivec2(gl_FragCoord.xy * uStep), size - 1);
    float d = LinearDepth(texelFetch(uDepthTex, c0, 0).r);
    float occ = 0.0;
    int pairs = clamp(uSamples / 2, 1, 4);
    if (d < uNearFar.y * 0.95) {
        float radius = uRadius / max(d, 6.5);  // at most a fifteenth of the view
        float threshold = 0.02 + 0.0004 * d * d;
        for (int i = 0; i < pairs; ++i) {
            // Across and up the screen at the full radius, then at half of it: the
            // darkening fades in two steps away from a crease.
            vec2 dir = (i & 1) == 0 ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
            ivec2 off = ivec2(round(dir * radius * (i < 2 ? 1.0 : 0.5)));
            float s1 = LinearDepth(texelFetch(uDepthTex, clamp(c0 + off, ivec2(0), size - 1), 0).r);
            float s2 = LinearDepth(texelFetch(uDepthTex, clamp(c0 - off, ivec2(0), size - 1), 0).r);
            float diff = d - 0.5 * (s1 + s2);
            // A sample far in front is an object before the surface (the weapon in
            // hand, a post), not the other side of a crease: no dark halo round it.
            float front = d - min(s1, s2);
            occ += smoothstep(threshold, threshold * 5.0, diff) * (1.0 - smoothstep(0.5, 1.0, front));
        }
        // Depth steps grow with the square of the distance; far away the fog hides
        // creases anyway.
        occ *= (1.0 - smoothstep(10.0, 22.0, d)) / float(pairs);
    }
    // Few samples leave some noise: a softer darkening keeps it from showing.
    fragColor = vec4(1.0 - uStrength * 0.65 * occ, 0.0, 0.0, 1.0);
}
)";

// The last pass: the scene blown up to the window (nearest filtering), darkened by the
// occlusion where there is one, then the screen effects once per window pixel.
const char* kBackgroundFragment = R"(
uniform vec3 uColor;
out vec4 fragColor;
void main() { fragColor = vec4(ApplyScreenEffects(uColor, floor(gl_FragCoord.xy)), 1.0); }
)";

// The last pass below the window's resolution or with occlusion: the scene blown up to the
// window (nearest), darkened by the occlusion where there is one. Whole texels fetched,
// not filtered samples: a software rasteriser's sampling path costs several times a fetch.
const char* kCompositeFragment = R"(
uniform sampler2D uScene;
uniform vec2 uToScene;  // scene pixels per window pixel
#ifdef OCCLUSION
uniform sampler2D uAo;
uniform vec2 uToAo;
#endif
out vec4 fragColor;
void main() {
    vec3 c = texelFetch(uScene, ivec2(gl_FragCoord.xy * uToScene), 0).rgb;
#ifdef OCCLUSION
    c *= texelFetch(uAo, ivec2(gl_FragCoord.xy * uToAo), 0).r;
#endif
    fragColor = vec4(c, 1.0);
}
)";

// The caller must have its program in use and its state set. No vertex buffers are read, but
// core-profile GL still refuses to draw without a vertex array bound.
void DrawTriangle(unsigned vao) {
    glBindVertexArray(vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace

PostProcess::PostProcess() = default;

// vao_ stays 0 until Init has succeeded, so an object that was never set up makes no GL call here.
// Otherwise the context must still be current.
PostProcess::~PostProcess() {
    if (vao_ && glDeleteVertexArrays) glDeleteVertexArrays(1, &vao_);
}

// The text is a string literal: callers must not free it, and must put it ahead of the code that
// calls ApplyScreenEffects.
const char* PostProcess::EffectsGlsl() { return kEffects; }

bool PostProcess::Init(bool desktopGl, std::string* error) {
    const std::string fx = kEffects;
    // Building stops at the first program that fails, and vao_ then stays 0. The composite shaders
    // leave out the effects because the scene's colours already went through them; running them
    // again would dither twice. Both composites share one source, and the OCCLUSION define adds
    // the second texture.
    if (!background_.Build("background", desktopGl, kFullscreenVertex, (fx + kBackgroundFragment).c_str(), error) ||
        !ao_.Build("ambient occlusion", desktopGl, kFullscreenVertex, (fx + kAoFragment).c_str(), error) ||
        !composite_.Build("composite", desktopGl, kFullscreenVertex, kCompositeFragment, error) ||
        !compositeAo_.Build("composite with occlusion", desktopGl, kFullscreenVertex,
                            (std::string("#define OCCLUSION\n") + kCompositeFragment).c_str(), error))
        return false;
    glGenVertexArrays(1, &vao_);
    return true;
}

// glUniform writes to the program in use, so `program` must be bound already, not just named.
// Names the program doesn't use get location -1, which GL ignores.
void PostProcess::SetEffects(unsigned program, const PostSettings& s, int w, int h) {
    // Fewer than 2 levels is sent as 0, which makes the shader return the colour untouched; 1
    // would make it divide by zero.
    glUniform4f(glGetUniformLocation(program, "uFx"), s.colorGrading, s.vignette, s.grain,
                s.ditherLevels >= 2 ? s.ditherLevels : 0.0f);
    glUniform3f(glGetUniformLocation(program, "uFxFrame"), float(w), float(h), s.time);
}

void PostProcess::DrawBackground(float r, float g, float b, const PostSettings& s, int w, int h) {
    background_.Use();
    SetEffects(background_.id(), s, w, h);
    glUniform3f(background_.Uniform("uColor"), r, g, b);
    glUniform1f(background_.Uniform("uDepth"), 1.0f);
    glEnable(GL_DEPTH_TEST);
    // The triangle lies at depth 1, the same as a cleared depth buffer, so GL_LESS would reject
    // every pixel. With GL_LEQUAL it passes just where nothing nearer was drawn, so run after the
    // solid objects it shades only the gaps.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    DrawTriangle(vao_);
    // The depth mask also governs glClear, so leaving it off would stop the next depth clear from
    // working.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

// The caller binds the target and sets its viewport to w x h first; neither is done here.
void PostProcess::ComputeAmbientOcclusion(unsigned depth, int dw, int dh, const PostSettings& s, int w, int h) {
    ao_.Use();
    SetEffects(ao_.id(), s, w, h);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depth);
    glUniform1i(ao_.Uniform("uDepthTex"), 1);
    glActiveTexture(GL_TEXTURE0);
    // With a depth buffer 960 wide and a target 320 wide the step is 3: the first pixel's centre,
    // 0.5, maps to 1.5 and so reads texel 1, the middle of its three.
    glUniform2f(ao_.Uniform("uStep"), float(dw) / float(w), float(dh) / float(h));
    glUniform2f(ao_.Uniform("uNearFar"), s.nearPlane, s.farPlane);
    // A count of 0 or less still gives one pair, as the shader halves the number and clamps it to
    // 1 to 4.
    glUniform1i(ao_.Uniform("uSamples"), s.aoSamples > 0 ? s.aoSamples : 1);
    glUniform1f(ao_.Uniform("uRadius"), s.aoRadiusPixels);
    glUniform1f(ao_.Uniform("uStrength"), s.ambientOcclusion);
    glUniform1f(ao_.Uniform("uDepth"), 0.0f);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    DrawTriangle(vao_);
}

void PostProcess::Composite(unsigned color, int sceneWidth, int sceneHeight, unsigned ao, int aoWidth, int aoHeight, int w,
                            int h) {
    // A texture name of 0 means no occlusion, and the plain variant then saves a fetch per pixel.
    ShaderProgram& p = ao ? compositeAo_ : composite_;
    p.Use();
    // The scene and occlusion passes may have drawn at smaller sizes, so the viewport has to be
    // set back to the whole target.
    glViewport(0, 0, w, h);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color);
    glUniform1i(p.Uniform("uScene"), 0);
    // A 640-wide scene in a 1280-wide window gives 0.5: window pixels 2 and 3 have centres 2.5 and
    // 3.5, which map to 1.25 and 1.75, both scene pixel 1. Pixel centres stay below the window's
    // size, so the fetch never runs past the last texel.
    glUniform2f(p.Uniform("uToScene"), float(sceneWidth) / float(w), float(sceneHeight) / float(h));
    if (ao) {
        glUniform2f(p.Uniform("uToAo"), float(aoWidth) / float(w), float(aoHeight) / float(h));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, ao);
        glUniform1i(p.Uniform("uAo"), 1);
        // Unit 0 is made active again so that later texture binds don't replace the occlusion on
        // unit 1.
        glActiveTexture(GL_TEXTURE0);
    }
    glUniform1f(p.Uniform("uDepth"), 0.0f);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    DrawTriangle(vao_);
}

}  // namespace nl
