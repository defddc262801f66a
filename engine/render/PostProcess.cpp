#include "engine/render/PostProcess.h"

#include "engine/render/Gl.h"

namespace nl {

namespace {

const char* kPostVertex = R"(
out vec2 vUv;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kPostFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uDepth;
uniform vec2 uTexel;
uniform float uTime;
uniform float uGrading;
uniform float uAO;
uniform int uAoSamples;
uniform float uAoRadius;
uniform float uVignette;
uniform float uGrain;
uniform float uLevels;
uniform vec2 uNearFar;
out vec4 fragColor;

float LinearDepth(float d) {
    float z = d * 2.0 - 1.0;
    return 2.0 * uNearFar.x * uNearFar.y / (uNearFar.y + uNearFar.x - z * (uNearFar.y - uNearFar.x));
}
float Hash(vec2 p) {
    p = fract(p * vec2(443.897, 441.423));
    p += dot(p, p.yx + 19.19);
    return fract((p.x + p.y) * p.x);
}

void main() {
    vec3 c = texture(uScene, vUv).rgb;
    if (uAO > 0.0) {
        // Darken where nearby samples stand in front of the surface through this pixel:
        // creases, corners, the ground under props. The depth's screen gradient predicts
        // where a flat surface would be, so slanted walls don't shade themselves.
        float d = LinearDepth(texture(uDepth, vUv).r);
        vec2 grad = vec2(dFdx(d), dFdy(d));
        if (d < uNearFar.y * 0.95) {
            float radius = min(uAoRadius / d, 40.0);
            float occ = 0.0;
            float a = Hash(gl_FragCoord.xy) * 6.2831853;
            for (int i = 0; i < uAoSamples; ++i) {
                float t = (float(i) + 0.5) / float(uAoSamples);
                float ang = a + float(i) * 2.3999632;
                vec2 px = vec2(cos(ang), sin(ang)) * radius * t;
                float s = LinearDepth(texture(uDepth, vUv + px * uTexel).r);
                float expected = d + clamp(dot(grad, px), -0.5 * d, 0.5 * d);
                float diff = expected - s;
                occ += step(0.04 + 0.01 * d, diff) * clamp(1.0 - diff / 1.5, 0.0, 1.0);
            }
            c *= 1.0 - uAO * 0.7 * occ / float(uAoSamples);
        }
    }
    if (uGrading > 0.0) {
        // Cold, slightly green and desaturated, with lifted contrast.
        float l = dot(c, vec3(0.299, 0.587, 0.114));
        vec3 g = mix(vec3(l), c, 0.7);
        g = (g - 0.5) * 1.12 + 0.5;
        g *= vec3(0.92, 1.0, 1.04);
        c = mix(c, max(g, 0.0), uGrading);
    }
    if (uVignette > 0.0) {
        vec2 q = vUv - 0.5;
        float v = smoothstep(0.85, 0.2, length(q * vec2(1.15, 1.0)));
        c *= mix(1.0, v, uVignette);
    }
    if (uGrain > 0.0) {
        float n = Hash(gl_FragCoord.xy + fract(uTime * 7.13) * 113.0) - 0.5;
        c += n * 0.09 * uGrain * (0.35 + c);
    }
    // Ordered 4x4 dither to a few colour steps: the banding of old hardware without
    // its ugliness.
    // 4x4 Bayer threshold from the bits of x ^ y and y, interleaved and reversed.
    ivec2 ip = ivec2(gl_FragCoord.xy) & 3;
    int e = ip.x ^ ip.y;
    int bayer = ((e & 1) << 3) | ((ip.y & 1) << 2) | ((e & 2)) | ((ip.y >> 1) & 1);
    float th = (float(bayer) + 0.5) / 16.0;
    c = floor(clamp(c, 0.0, 1.0) * (uLevels - 1.0) + th) / (uLevels - 1.0);
    fragColor = vec4(c, 1.0);
}
)";

}  // namespace

PostProcess::PostProcess() = default;

PostProcess::~PostProcess() {
    if (vao_ && glDeleteVertexArrays) glDeleteVertexArrays(1, &vao_);
}

bool PostProcess::Init(bool desktopGl, std::string* error) {
    if (!program_.Build("post", desktopGl, kPostVertex, kPostFragment, error)) return false;
    auto U = [&](const char* n) { return program_.Uniform(n); };
    u_ = {U("uScene"), U("uDepth"), U("uTexel"), U("uTime"), U("uGrading"), U("uAO"), U("uAoSamples"),
          U("uAoRadius"), U("uVignette"), U("uGrain"), U("uLevels"), U("uNearFar")};
    glGenVertexArrays(1, &vao_);
    return true;
}

void PostProcess::Apply(unsigned color, unsigned depth, int w, int h, const PostSettings& s) {
    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color);
    glUniform1i(u_.scene, 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depth);
    glUniform1i(u_.depth, 1);
    glActiveTexture(GL_TEXTURE0);
    glUniform2f(u_.texel, 1.0f / float(w), 1.0f / float(h));
    glUniform1f(u_.time, s.time);
    glUniform1f(u_.grading, s.colorGrading);
    glUniform1f(u_.ao, depth && s.aoSamples > 0 ? s.ambientOcclusion : 0.0f);
    glUniform1i(u_.aoSamples, s.aoSamples > 0 ? s.aoSamples : 1);
    glUniform1f(u_.aoRadius, s.aoRadiusPixels);
    glUniform1f(u_.vignette, s.vignette);
    glUniform1f(u_.grain, s.grain);
    glUniform1f(u_.levels, s.ditherLevels < 2 ? 256.0f : s.ditherLevels);
    glUniform2f(u_.nearFar, s.nearPlane, s.farPlane);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace nl
