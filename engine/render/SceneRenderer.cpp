/*
 * Draws a scene's meshes with lights, patterns and fog into the bound framebuffer, keeping the
 * light of fixed lamps on resting objects in ready-made vertices. Draw gathers lights and visible
 * objects, brings lamp slots and baked copies up to date, and sets the uniforms of both programs.
 * It then issues one draw for the baked objects, instanced batches for the other opaque ones, and
 * the blended ones from back to front. Bake appends copies to a pool in memory, UploadPool sends
 * the changed end of it to the GPU, and CompactPool closes the holes. lampVersion_ links these: it
 * rises when the set of resting lamps changes, which makes older copies due for baking again. Init
 * must succeed before Draw.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcess.h"
#include "engine/render/RenderSettings.h"

namespace nl {

namespace {

// The steady clock isn't moved by changes to the system time, so differences between two readings
// hold.
double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The attribute locations must match the pointers set in Upload and Draw and the layout of
// Instance. The normal is divided by the squared scale before the matrix multiplies it: on an axis
// scaled by 2 it is divided by 4 and then doubled, ending at half, as a normal must when the
// surface is stretched. The light indices are passed flat, since interpolating them would make no
// sense.
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
// Per instance: the affine world matrix as three rows, colour, emission and pattern,
// and the lights that reach the object.
layout(location = 4) in vec4 iRow0;
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;  // rgb, w pattern layer (-1 none)
layout(location = 9) in vec4 iPattern;   // x scale, y strength, z light count
layout(location = 10) in uvec4 iLights0;
layout(location = 11) in uvec4 iLights1;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
flat out vec4 vEmission;
flat out float vPatternStrength;
flat out int vLightCount;
flat out uvec4 vLights0;
flat out uvec4 vLights1;
void main() {
    vec4 p = vec4(aPos, 1.0);
    vec3 w = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
    vWorld = w;
    // Inverse transpose of rotation times scale: scale the normal by 1 / scale^2.
    vec3 c0 = vec3(iRow0.x, iRow1.x, iRow2.x);
    vec3 c1 = vec3(iRow0.y, iRow1.y, iRow2.y);
    vec3 c2 = vec3(iRow0.z, iRow1.z, iRow2.z);
    vec3 n = mat3(c0, c1, c2) * (aNormal / vec3(dot(c0, c0), dot(c1, c1), dot(c2, c2)));
    vNormal = normalize(n);
    vColor = aColor * iColor;
    vEmission = iEmission;
    vPatternStrength = iPattern.y;
    vLightCount = int(iPattern.z);
    vLights0 = iLights0;
    vLights1 = iLights1;
    // Patterns are projected along the face's main axis in world space, so every
    // prop shows them at the same size whatever its scale.
    vec3 an = abs(vNormal);
    vUv = (an.x > an.y && an.x > an.z) ? w.zy : (an.y > an.z ? w.xz : w.xy);
    vUv *= iPattern.x;
    gl_Position = uViewProj * vec4(w, 1.0);
}
)";

// The baked objects, all in one draw: world-space vertices with their material's colours
// and the shares of up to four fixed lamps' light.
const char* kBakedVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 aBake;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;  // rgb, w pattern layer (-1 none)
layout(location = 9) in vec4 aPattern;   // x scale, y strength
layout(location = 12) in uvec4 aBakeLamps;
uniform mat4 uViewProj;
uniform vec3 uBakedColor[64];  // each fixed lamp's colour times intensity this frame
out vec3 vWorld;
out vec3 vBaked;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
flat out vec4 vEmission;
flat out float vPatternStrength;
void main() {
    vWorld = aPos;
    vNormal = aNormal;
    vColor = aColor;
    vBaked = aBake.x * uBakedColor[aBakeLamps.x] + aBake.y * uBakedColor[aBakeLamps.y] +
             aBake.z * uBakedColor[aBakeLamps.z] + aBake.w * uBakedColor[aBakeLamps.w];
    vEmission = aEmission;
    vPatternStrength = aPattern.y;
    vec3 an = abs(aNormal);
    vUv = (an.x > an.y && an.x > an.z) ? aPos.zy : (an.y > an.z ? aPos.xz : aPos.xy);
    vUv *= aPattern.x;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// BAKED: the baked objects' draw, lit by the first uPixelLights lights (the same for
// every pixel, so each is read once, not gathered per pixel).
const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
flat in vec4 vEmission;
flat in float vPatternStrength;
#ifdef BAKED
in vec3 vBaked;
uniform int uPixelLights;
#else
flat in int vLightCount;
flat in uvec4 vLights0;
flat in uvec4 vLights1;
#endif
uniform vec3 uAmbient;
// Every light in one form, so the loop has no branches: a point, the inverse of its
// range (0: no fall-off), a cone (a point light's takes everything) and a colour. A
// directional light is a point far behind the camera against its direction.
uniform vec4 uLightPos[32];    // xyz position, w 1 / range
uniform vec4 uLightColor[32];  // rgb colour times intensity, w cos of the half cone
uniform vec4 uLightDir[32];    // xyz direction the light shines, w 1 / (cos inner - cos outer)
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec4 uFogParams;       // x mode (0 off, 1 linear, 2 exp, 3 exp2), y density, z start, w end
uniform sampler2DArray uPatterns;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 base = vColor.rgb;
    if (vEmission.w >= 0.0) {
        float p = texture(uPatterns, vec3(vUv, vEmission.w)).r;
        base *= 1.0 - vPatternStrength * (1.0 - p);
    }
#ifdef BAKED
    vec3 light = uAmbient + vBaked;
    for (int i = 0; i < uPixelLights; ++i) {
#else
    vec3 light = uAmbient;
    for (int k = 0; k < vLightCount; ++k) {
        int i = int(k < 4 ? vLights0[k] : vLights1[k - 4]);
#endif
        vec4 lp = uLightPos[i];
        vec4 lc = uLightColor[i];
        vec4 ld = uLightDir[i];
        vec3 d = lp.xyz - vWorld;
        float dd = max(dot(d, d), 1e-8);
        vec3 L = d * inversesqrt(dd);
        float x2 = dd * lp.w * lp.w;  // (distance / range) squared
        float edge = clamp(1.0 - x2, 0.0, 1.0);
        float cone = clamp((dot(-L, ld.xyz) - lc.w) * ld.w, 0.0, 1.0);
        float att = edge * edge / (1.0 + 8.0 * x2) * (cone * cone * (3.0 - 2.0 * cone));
        light += lc.rgb * (att * max(dot(n, L), 0.0));
    }
    vec3 c = base * light + vEmission.rgb;
    if (uFogParams.x > 0.5) {
        float dist = length(vWorld - uCameraPos);
        float f;
        if (uFogParams.x < 1.5) f = (uFogParams.w - dist) / max(uFogParams.w - uFogParams.z, 0.001);
        else if (uFogParams.x < 2.5) f = exp(-uFogParams.y * dist);
        else { float e = uFogParams.y * dist; f = exp(-e * e); }
        c = mix(uFogColor, c, clamp(f, 0.0, 1.0));
    }
    fragColor = vec4(ApplyScreenEffects(c, floor(gl_FragCoord.xy)), vColor.a);
}
)";

// One drawn object as the lit shader's instance attributes read it.
struct Instance {
    // The world matrix without its last row (0, 0, 0, 1), for attributes 4 to 6.
    float row[3][4];
    float color[4];
    float emission[4];
    float pattern[4];
    // Indices into the uniform light arrays, read as two uvec4. Just the first pattern[2] of them
    // count.
    uint8_t lights[8];
};
// 24 floats and 8 bytes with no padding. Draw relies on it: six vec4 lie 16 bytes apart and the
// light indices start at byte 96.
static_assert(sizeof(Instance) == 104);

// dot(n, p) + d is the signed distance of a point p from the plane, positive on the inside.
struct Plane {
    glm::vec3 n;
    float d;
};

// A point is in view when -w <= x <= w in clip space, and likewise for y and z. Each of the six
// inequalities is a sum or difference of the matrix's last row and another row, read as a plane in
// world space. glm indexes by column first, so r0 to r3 pick the rows out.
std::array<Plane, 6> FrustumPlanes(const glm::mat4& m) {
    std::array<Plane, 6> p;
    glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    glm::vec4 v[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
        // Unit normals make the distances world units, which SphereVisible needs to compare them
        // with a radius.
        float len = glm::length(glm::vec3(v[i]));
        p[size_t(i)] = {glm::vec3(v[i]) / len, v[i].w / len};
    }
    return p;
}

// Rejects a sphere once it lies wholly behind one plane. A sphere near a corner of the view can
// pass though it is outside, which costs a draw but loses nothing visible.
bool SphereVisible(const std::array<Plane, 6>& planes, glm::vec3 c, float r) {
    for (const Plane& p : planes)
        if (glm::dot(p.n, c) + p.d < -r) return false;
    return true;
}

// A light twice over: position, range and cone for choosing the objects it reaches, and the three
// packed vectors that go to the shader.
struct SceneLight {
    glm::vec4 pos;  // xyz position, w range
    glm::vec3 dir;
    // Lets makeInstance drop a light whose effect on an object is below half a colour step.
    float brightest;  // the colour's largest channel times the intensity
    LightType type;
    float cosHalf;  // cone half angle
    // As the lit shader reads it.
    glm::vec4 uPos, uColor, uDir;
    int bakedSlot = -1;  // baked into the still geometry (not drawn per pixel there)
};

// A point or spot light in the lit shader's form (the colour's w the cone's cosine):
// position and 1 / range, cone, direction and the cone's slope.
void ShaderForm(LightType type, glm::vec3 p, glm::vec3 f, float range, float spotAngle, float innerFraction,
                glm::vec4* uPos, float* cone, glm::vec4* uDir) {
    // For a spot of 60 degrees with an inner fraction of 0.5 the half angles are 30 and 15
    // degrees, the cosines 0.866 and 0.966, and the slope about 10. Keeping the fraction at 0.99
    // or less, with the floor of 0.001 below, holds the slope to at most 1000.
    float half = glm::radians(std::clamp(spotAngle, 1.0f, 179.0f) * 0.5f);
    float cosOuter = std::cos(half);
    float cosInner = std::cos(half * std::clamp(innerFraction, 0.0f, 0.99f));
    const bool spot = type == LightType::Spot;
    *uPos = glm::vec4(p, 1.0f / range);
    // A cone of cos -2 with a slope of 1 lets every direction through.
    *cone = spot ? cosOuter : -2.0f;
    *uDir = glm::vec4(f, spot ? 1.0f / std::max(cosInner - cosOuter, 0.001f) : 1.0f);
}

// The share of a point or spot light reaching a surface point with normal n, exactly as
// the lit shader works it out per pixel.
float LightShare(glm::vec4 uPos, float cone, glm::vec4 uDir, glm::vec3 p, glm::vec3 n) {
    // This must stay in step with the loop in kLitFragment. If one changes alone, an object's
    // brightness jumps when it passes between its baked copy and per-pixel light.
    glm::vec3 d = glm::vec3(uPos) - p;
    // The floor avoids a division by zero when the lamp sits exactly on the point.
    float dd = std::max(glm::dot(d, d), 1e-8f);
    glm::vec3 L = d / std::sqrt(dd);
    float x2 = dd * uPos.w * uPos.w;
    float edge = std::clamp(1.0f - x2, 0.0f, 1.0f);
    float c = std::clamp((glm::dot(-L, glm::vec3(uDir)) - cone) * uDir.w, 0.0f, 1.0f);
    float att = edge * edge / (1.0f + 8.0f * x2) * (c * c * (3.0f - 2.0f * c));
    return att * std::max(glm::dot(n, L), 0.0f);
}

// Meshes made of whole faces of their bounding box, each face one quad (a box, a plane):
// the bit of each face present (+x -x +y -y +z -z), or 0 for any other mesh.
int BoxFaces(const MeshData& m, glm::vec3 lo, glm::vec3 hi) {
    // Cheap tests first: a quad has four vertices of its own and six indices, and a box has at
    // most six quads, so 24 vertices.
    if (m.positions.empty() || m.normals.size() != m.positions.size() || m.positions.size() % 4 ||
        m.indices.size() != m.positions.size() / 4 * 6 || m.positions.size() > 24)
        return 0;
    // Bake makes new vertices inside the faces and gives them all the first colour, so a mesh with
    // differing colours can't be treated as a box.
    if (!m.colors.empty()) {
        for (const glm::vec4& c : m.colors)
            if (c != m.colors[0]) return 0;
    }
    int faces = 0, count[6] = {};
    for (size_t i = 0; i < m.positions.size(); ++i) {
        // Every vertex must have a normal along an axis, lie on the side of the box that normal
        // points to, and sit at a corner in the other two axes.
        const glm::vec3 n = m.normals[i], p = m.positions[i];
        int axis = -1;
        for (int k = 0; k < 3; ++k)
            if (std::abs(std::abs(n[k]) - 1.0f) < 1e-4f) axis = k;
        if (axis < 0) return 0;
        const bool positive = n[axis] > 0;
        if (std::abs(p[axis] - (positive ? hi[axis] : lo[axis])) > 1e-5f) return 0;
        for (int k = 0; k < 3; ++k)
            if (k != axis && std::abs(p[k] - lo[k]) > 1e-5f && std::abs(p[k] - hi[k]) > 1e-5f) return 0;
        // For example a normal along -y has axis 1 and gives face 3, so bit value 8.
        const int face = axis * 2 + (positive ? 0 : 1);
        ++count[face];
        faces |= 1 << face;
    }
    // A face that is present needs exactly its four corners; two quads on one side would count
    // eight.
    for (int f = 0; f < 6; ++f)
        if ((faces >> f & 1) && count[f] != 4) return 0;
    return faces;
}

// Rest, in frames, before a lamp or an object that moved is baked again.
constexpr long kRest = 60;

// The fall-off of a point or spot light at x = distance / range, as the lit shader has it.
float Attenuation(float x) {
    // At half the range x2 is 0.25, so the result is 0.75 * 0.75 / (1 + 2) = 0.1875. It reaches 0
    // at the full range and stays there.
    float x2 = x * x;
    float edge = std::clamp(1.0f - x2, 0.0f, 1.0f);
    return edge * edge / (1.0f + 8.0f * x2);
}

// A 64x64 greyscale tile per pattern, repeating, values near 1 with darker detail.
uint8_t Hash(int x, int y, int seed) {
    // The products overflow on purpose: unsigned arithmetic wraps, so the same x, y and seed give
    // the same byte on every run.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return uint8_t((h ^ (h >> 16)) & 0xFF);
}
// Blends the hashed values of the four surrounding grid points, with a smooth step so that cells
// show no creases. Grid positions wrap at the period, which lets a tile repeat without a seam: 64
// texels / 8 are 8 cells, matching a period of 8.
float ValueNoise(float x, float y, int period, int seed) {
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    // Adding the period before the second remainder keeps negative positions in range, as C++
    // remainders take the sign of the dividend.
    auto v = [&](int xi, int yi) { return float(Hash(((xi % period) + period) % period, ((yi % period) + period) % period, seed)) / 255.0f; };
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float a = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * sx;
    float b = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

}  // namespace

SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() {
    // The pointer is null if the GL functions were not loaded, and then there is nothing to
    // delete. Otherwise the context must still be current here.
    if (!glDeleteBuffers) return;
    for (auto& m : primitives_) Free(m);
    for (auto& [k, c] : custom_) Free(c.gpu);
    if (poolVao_) glDeleteVertexArrays(1, &poolVao_);
    if (poolVbo_) glDeleteBuffers(1, &poolVbo_);
    if (poolIbo_) glDeleteBuffers(1, &poolIbo_);
    if (patternTexture_) glDeleteTextures(1, &patternTexture_);
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

// Compiles two programs from one fragment source. The screen effects' code goes in front because
// the lit shader calls ApplyScreenEffects, and the BAKED define goes before both.
bool SceneRenderer::Init(bool desktopGl, std::string* error) {
    const std::string fragment = std::string(PostProcess::EffectsGlsl()) + kLitFragment;
    const std::string bakedFragment = std::string("#define BAKED\n") + fragment;
    if (!lit_.Build("lit", desktopGl, kLitVertex, fragment.c_str(), error) ||
        !baked_.Build("baked lit", desktopGl, kBakedVertex, bakedFragment.c_str(), error))
        return false;
    // One struct serves both programs, though uBakedColor and uPixelLights are used just by the
    // baked one. That is why Draw checks these two locations before setting them.
    auto uniforms = [](ShaderProgram& p) {
        auto U = [&](const char* n) { return p.Uniform(n); };
        return Uniforms{U("uViewProj"), U("uAmbient"), U("uLightPos"), U("uLightColor"), U("uLightDir"), U("uCameraPos"),
                        U("uFogColor"), U("uFogParams"), U("uPatterns"), U("uBakedColor"), U("uPixelLights")};
    };
    u_ = uniforms(lit_);
    ub_ = uniforms(baked_);
    glGenBuffers(1, &instanceBuffer_);
    // Stored at the value of its PrimitiveType, which is how MeshFor looks it up.
    for (int i = 0; i < 5; ++i) primitives_[i] = Upload(MeshData::Shared(PrimitiveType(i)));
    MakePatterns();
    return true;
}

// Builds a texture array of four layers: noise, stripes, tiles, planks. The order matters, since
// Draw and Bake take the pattern's enum value less one as the layer.
void SceneRenderer::MakePatterns() {
    const int S = 64, layers = 4;
    std::vector<uint8_t> px(size_t(S * S * layers));
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            float fx = float(x), fy = float(y);
            // Noise: plaster and concrete.
            float n = 0.55f * ValueNoise(fx / 8, fy / 8, 8, 1) + 0.3f * ValueNoise(fx / 4, fy / 4, 16, 2) +
                      0.15f * float(Hash(x, y, 3)) / 255.0f;
            // Stripes: wallpaper.
            float st = 0.75f + 0.25f * std::cos(fx / S * 2 * 3.14159265f * 4) + 0.1f * (n - 0.5f);
            // Tiles: 4x4 tiles with dark grout.
            bool grout = (x % 16) < 1 || (y % 16) < 1;
            // One dark texel in 16 along both axes forms the grout; the rest varies slightly
            // around 0.9 to 1.
            float t = grout ? 0.25f : 0.9f + 0.1f * ValueNoise(fx / 16, fy / 16, 4, 4);
            // Planks: boards 16 texels wide with grain and staggered ends.
            int board = y / 16;
            // Each board's end joint is shifted: board 0 has it at x = 0, board 1 at x = 41 (41 +
            // 23 = 64), board 2 at x = 18.
            bool seam = (y % 16) == 0 || ((x + board * 23) % 64) == 0;
            // The noise is stretched eight times further along x than along y, so the grain runs
            // along the boards.
            float grain = 0.8f + 0.2f * ValueNoise(fx / 16, fy / 2, 4, 5 + board);
            float pl = seam ? 0.3f : grain;
            float v[4] = {n, st, t, pl};
            for (int l = 0; l < layers; ++l)
                px[size_t((l * S + y) * S + x)] = uint8_t(std::clamp(v[l], 0.0f, 1.0f) * 255.0f);
        }
    }
    glGenTextures(1, &patternTexture_);
    glBindTexture(GL_TEXTURE_2D_ARRAY, patternTexture_);
    // Rows are packed tightly. The default alignment of 4 would misread the levels that are 2 and
    // 1 texels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The smaller levels averaged here: the driver's own mipmap generation builds a
    // shader for it, a good part of the window's start-up on a software rasteriser.
    int level = 0;
    // Levels 0 to 6, from 64x64 down to 1x1. The whole chain is needed, because a mipmapping
    // filter on an incomplete texture doesn't sample it properly.
    for (int size = S;; size /= 2, ++level) {
        glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_R8, size, size, layers, 0, GL_RED, GL_UNSIGNED_BYTE, px.data());
        if (size == 1) break;
        const int half = size / 2;
        std::vector<uint8_t> next(size_t(half * half * layers));
        for (int l = 0; l < layers; ++l)
            for (int y = 0; y < half; ++y)
                for (int x = 0; x < half; ++x) {
                    // Reads one texel of the 2x2 block inside the same layer, so neighbouring
                    // layers don't bleed into each other.
                    auto at = [&](int dx, int dy) { return int(px[size_t((l * size + 2 * y + dy) * size + 2 * x + dx)]); };
                    // Adding 2 before the division rounds to nearest: 10, 11, 11, 11 sum to 43 and
                    // give 11, where plain division would give 10.
                    next[size_t((l * half + y) * half + x)] = uint8_t((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
                }
        px = std::move(next);
    }
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

// Interleaves the mesh into one vertex buffer: position, normal and, when there is one colour per
// vertex, the colour. It also records the box and radius used for culling, light choice and
// baking.
SceneRenderer::GpuMesh SceneRenderer::Upload(const MeshData& m) {
    GpuMesh g;
    g.hasColors = m.colors.size() == m.positions.size() && !m.colors.empty();
    g.radius = m.BoundingRadius();
    // Starting from the first vertex and not from the origin keeps the box tight for a mesh that
    // lies off to one side.
    if (!m.positions.empty()) g.lo = g.hi = m.positions[0];
    for (const glm::vec3& p : m.positions) g.lo = glm::min(g.lo, p), g.hi = glm::max(g.hi, p);
    g.indexCount = int(m.indices.size());
    // In floats: 3 + 3 + 4 with colours, 3 + 3 without, so 40 or 24 bytes a vertex.
    const size_t stride = g.hasColors ? 10 : 6;
    std::vector<float> v(m.positions.size() * stride);
    for (size_t i = 0; i < m.positions.size(); ++i) {
        float* o = &v[i * stride];
        // A missing normal points up, as in Bake, so both ways of lighting treat such a mesh
        // alike.
        glm::vec3 n = i < m.normals.size() ? m.normals[i] : glm::vec3(0, 1, 0);
        o[0] = m.positions[i].x, o[1] = m.positions[i].y, o[2] = m.positions[i].z;
        o[3] = n.x, o[4] = n.y, o[5] = n.z;
        if (g.hasColors) o[6] = m.colors[i].r, o[7] = m.colors[i].g, o[8] = m.colors[i].b, o[9] = m.colors[i].a;
    }
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &g.ibo);
    // The vertex array remembers its index buffer, so this binding has to happen while g.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(uint32_t)), m.indices.data(), GL_STATIC_DRAW);
    const GLsizei bytes = GLsizei(stride * sizeof(float));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(3 * sizeof(float)));
    // Without colours attribute 2 stays off, and Draw supplies a constant white in its place.
    if (g.hasColors) {
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(6 * sizeof(float)));
    }
    // Instance attributes; each draw points them at its part of the instance buffer.
    for (GLuint a = 4; a <= 11; ++a) {
        glEnableVertexAttribArray(a);
        // A divisor of 1 moves on once per instance and not once per vertex.
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    return g;
}

// Gives up an object's baked copy. The vertices stay in the pool as a hole, since removing them
// would shift every later copy; the count tells Draw when CompactPool is worth running. It is
// added before p.count is cleared.
void SceneRenderer::Release(Placed& p) {
    poolHoles_ += p.count;
    p.first = p.count = 0;
    p.indices.clear();
    p.lit = false;
}

// Drops every copy and lamp slot at once. The GPU buffers are kept for the next pool, and
// dirtyFrom_ at 0 makes its first upload start from the beginning.
void SceneRenderer::ForgetBakes() {
    placed_.clear();
    pool_.clear();
    poolHoles_ = 0;
    dirtyFrom_ = 0;
    poolDirty_ = false;
    lamps_.clear();
    lampSlot_.clear();
    // The version still goes up, not back, so a number used before can't come round again and pass
    // for current.
    ++lampVersion_;
}

// Once most of the pool is copies given up, the live ones move together.
void SceneRenderer::CompactPool() {
    // Copies the live vertices to a new pool and moves each object's indices by the same distance.
    // A copy that started at 100 and now starts at 40 has its index 130 turned into 70.
    std::vector<BakedVertex> packed;
    packed.reserve(pool_.size() - poolHoles_);
    for (auto& [r, p] : placed_) {
        if (!p.count) continue;
        const size_t first = packed.size();
        packed.insert(packed.end(), pool_.begin() + std::ptrdiff_t(p.first), pool_.begin() + std::ptrdiff_t(p.first + p.count));
        for (uint32_t& i : p.indices) i = uint32_t(i - p.first + first);
        p.first = first;
    }
    pool_ = std::move(packed);
    poolHoles_ = 0;
    // Everything may have moved, so the next upload sends the whole pool.
    dirtyFrom_ = 0;
    poolDirty_ = true;
}

// Sets up the vertex array on first use, then sends what changed since the last upload. It has to
// run before a draw whose indices point at newly baked vertices.
void SceneRenderer::UploadPool() {
    if (!poolVao_) {
        glGenVertexArrays(1, &poolVao_);
        glGenBuffers(1, &poolVbo_);
        glGenBuffers(1, &poolIbo_);
        glBindVertexArray(poolVao_);
        glBindBuffer(GL_ARRAY_BUFFER, poolVbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, poolIbo_);
        const GLsizei bytes = sizeof(BakedVertex);
        auto floats = [&](GLuint at, int n, size_t offset) {
            glEnableVertexAttribArray(at);
            glVertexAttribPointer(at, n, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(offset));
        };
        // The instance attributes the lit shader reads per object come per vertex here;
        // the world matrix is the identity (constant attributes while drawing).
        floats(0, 3, offsetof(BakedVertex, pos));
        floats(1, 3, offsetof(BakedVertex, normal));
        floats(7, 4, offsetof(BakedVertex, color));
        floats(3, 4, offsetof(BakedVertex, share));
        floats(8, 4, offsetof(BakedVertex, emission));
        floats(9, 4, offsetof(BakedVertex, pattern));
        glEnableVertexAttribArray(12);
        // The integer form of the call keeps the lamp slots whole numbers; the shader uses them as
        // array indices.
        glVertexAttribIPointer(12, 4, GL_UNSIGNED_BYTE, bytes, reinterpret_cast<void*>(offsetof(BakedVertex, lamps)));
        glBindVertexArray(0);
    }
    // With no new bakes, the buffer on the GPU is already right.
    if (!poolDirty_) return;
    glBindBuffer(GL_ARRAY_BUFFER, poolVbo_);
    // Leaves room to grow by half, so a few new copies don't force a new buffer: 10000 vertices
    // reserve 15000, and the least is 4096. glBufferData discards the old contents, hence
    // dirtyFrom_ returns to 0 and all of it is sent again.
    if (pool_.size() > poolUploaded_ || dirtyFrom_ == 0) {
        poolUploaded_ = std::max(pool_.size() + pool_.size() / 2, size_t(4096));
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(poolUploaded_ * sizeof(BakedVertex)), nullptr, GL_STATIC_DRAW);
        dirtyFrom_ = 0;
    }
    // Sending just the tail is enough because Bake adds at the end and Release leaves old vertices
    // where they are. Code that edits vertices in place would have to lower dirtyFrom_.
    if (pool_.size() > dirtyFrom_)
        glBufferSubData(GL_ARRAY_BUFFER, GLintptr(dirtyFrom_ * sizeof(BakedVertex)),
                        GLsizeiptr((pool_.size() - dirtyFrom_) * sizeof(BakedVertex)), pool_.data() + dirtyFrom_);
    dirtyFrom_ = pool_.size();
    poolDirty_ = false;
}

// Makes an object's world-space copy with the lamps' shares in its vertices. Draw must have set
// p.model, and the renderer must have a material. p.lit stays false when no resting lamp reaches
// the object or its mesh is unsuited, and Draw then lights it per pixel.
void SceneRenderer::Bake(Placed& p, const MeshRenderer& r, const GpuMesh& shared) {
    Release(p);
    // Records which set of lamps the copy belongs to, for Draw's comparison with lampVersion_.
    p.version = lampVersion_;
    const MeshData& m = r.meshData();
    const glm::mat4& model = p.model;
    const glm::mat4 inverse = glm::inverse(model);
    const glm::vec3 center(model[3]);
    // The lengths of the matrix's columns are the scale along each of the object's own axes.
    const glm::vec3 scale(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2])));
    const float radius = shared.radius * std::max({scale.x, scale.y, scale.z});
    // The resting lamps that reach the object's box (as the per-pixel choice tests it).
    struct Reaching {
        int slot;
        glm::vec4 uPos, uDir;
        float cone, brightest;
    };
    std::vector<Reaching> reaching;
    float nearest = std::numeric_limits<float>::max();
    // Free slots and lamps on the move are passed over; a moving lamp is lit per pixel until it
    // has rested.
    for (int i = 0; i < int(lamps_.size()); ++i) {
        const BakedLamp& l = lamps_[size_t(i)];
        if (!l.light || l.still < kRest) continue;
        // The sphere test is cheap and spares most far lamps the matrix work below.
        if (glm::length(center - l.pos) > l.range + radius) continue;
        // Clamping the lamp's position to the box in the object's own space gives the box's
        // closest point, which is then measured in world space. A lamp inside the box gives a
        // distance of 0.
        const glm::vec3 local = glm::clamp(glm::vec3(inverse * glm::vec4(l.pos, 1.0f)), shared.lo, shared.hi);
        const float reach = glm::length(glm::vec3(model * glm::vec4(local, 1.0f)) - l.pos);
        // Written as a negation so that NaN, from a matrix that can't be inverted, drops the lamp
        // too.
        if (!(reach <= l.range)) continue;
        Reaching x{i, {}, {}, 0, l.brightest};
        ShaderForm(LightType(l.type), l.pos, l.dir, l.range, l.spotAngle, l.inner, &x.uPos, &x.cone, &x.uDir);
        reaching.push_back(x);
        nearest = std::min(nearest, reach);
    }
    if (reaching.empty()) return;

    // The geometry: a box or plane cut into cells of about half the nearest lamp's
    // distance (the size of the brightening it casts); small meshes as they are; large
    // other meshes stay lit per pixel.
    std::vector<glm::vec3> pos, nrm;
    std::vector<uint32_t> idx;
    const int faces = BoxFaces(m, shared.lo, shared.hi);
    if (faces) {
        // A nearest lamp 1 unit from the object gives cells of 0.5, so a side 4 long is cut into
        // 8. The limits keep cells between 0.2 and 0.6 whatever the distance.
        const float cell = std::clamp(0.5f * nearest, 0.2f, 0.6f);
        int n[3];
        std::vector<float> coord[3];
        for (int k = 0; k < 3; ++k) {
            const float extent = scale[k] * (shared.hi[k] - shared.lo[k]);
            // A flat axis still gets one cell. The cap of 48 means a side longer than about 29
            // gets cells wider than 0.6.
            n[k] = std::clamp(int(std::ceil(extent / cell)), 1, 48);
            // One table per axis: faces that meet on an edge share its vertices exactly.
            for (int i = 0; i <= n[k]; ++i)
                coord[k].push_back(i == n[k] ? shared.hi[k] : shared.lo[k] + (shared.hi[k] - shared.lo[k]) * float(i) / float(n[k]));
        }
        // Each face: its normal's axis and sign, and axes u, v with cross(u, v) = normal.
        const int table[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}};
        // Faces run in the bit order of BoxFaces: even numbers are the positive sides, odd ones
        // the negative.
        for (int f = 0; f < 6; ++f) {
            if (!(faces >> f & 1)) continue;
            const int a = table[f][0], u = table[f][1], v = table[f][2];
            const bool positive = f % 2 == 0;
            glm::vec3 normal(0.0f);
            normal[a] = positive ? 1.0f : -1.0f;
            // A face that turns its back on every lamp reaching the object gets no light:
            // no cells inside, only the vertices along its edges that the faces beside it
            // share (a fan from its middle), so no edge has a vertex on one side only.
            glm::vec3 middle;
            middle[a] = positive ? coord[a].back() : coord[a].front();
            middle[u] = 0.5f * (coord[u].front() + coord[u].back());
            middle[v] = 0.5f * (coord[v].front() + coord[v].back());
            const glm::vec3 wMiddle(model * glm::vec4(middle, 1.0f));
            // Dividing by the squared scale turns the normal correctly under uneven scaling. Its
            // length doesn't matter, as just the sign of the dot product is used.
            const glm::vec3 wNormal = glm::mat3(model) * (normal / (scale * scale));
            bool lit = false;
            for (const Reaching& l : reaching) lit = lit || glm::dot(wNormal, glm::vec3(l.uPos) - wMiddle) > 0.0f;
            // Indices are relative to the object's own vertices until the end, where they are
            // moved to its place in the pool.
            const uint32_t base = uint32_t(pos.size());
            auto at = [&](int i, int j) {
                glm::vec3 q;
                q[a] = middle[a];
                q[u] = coord[u][size_t(i)];
                q[v] = coord[v][size_t(j)];
                return q;
            };
            if (!lit) {
                // The fan's centre must be the face's first vertex, since the triangles below
                // refer to it as base.
                pos.push_back(middle);
                nrm.push_back(normal);
                // The edges counter-clockwise seen from outside: +u, +v, -u, -v.
                for (int i = 0; i < n[u]; ++i) pos.push_back(at(i, 0));
                for (int j = 0; j < n[v]; ++j) pos.push_back(at(n[u], j));
                for (int i = n[u]; i > 0; --i) pos.push_back(at(i, n[v]));
                for (int j = n[v]; j > 0; --j) pos.push_back(at(0, j));
                // Each edge contributes its start corner but not its end, so corners aren't
                // doubled. With 3 by 2 cells the ring has 2 * (3 + 2) = 10 vertices and the fan 10
                // triangles; the remainder joins the last one to the first.
                const uint32_t ring = uint32_t(pos.size()) - base - 1;
                nrm.resize(pos.size(), normal);
                for (uint32_t k = 0; k < ring; ++k) idx.insert(idx.end(), {base, base + 1 + k, base + 1 + (k + 1) % ring});
                continue;
            }
            // A lit face needs one vertex more than cells in each direction, stored row by row
            // along u.
            for (int j = 0; j <= n[v]; ++j) {
                for (int i = 0; i <= n[u]; ++i) {
                    pos.push_back(at(i, j));
                    nrm.push_back(normal);
                }
            }
            const uint32_t row = uint32_t(n[u] + 1);
            for (int j = 0; j < n[v]; ++j) {
                for (int i = 0; i < n[u]; ++i) {
                    const uint32_t q0 = base + uint32_t(j) * row + uint32_t(i);
                    // Two triangles per cell, counter-clockwise from outside because cross(u, v)
                    // is the normal. With 3 cells along u a row is 4 long, so cell i = 1, j = 2
                    // starts at 9 and gives 9, 10, 14 and 9, 14, 13.
                    idx.insert(idx.end(), {q0, q0 + 1, q0 + row + 1, q0, q0 + row + 1, q0 + row});
                }
            }
        }
    } else if (radius <= 0.75f) {
        // On a mesh this small the light changes little between vertices, so its own ones will do.
        pos = m.positions;
        nrm = m.normals;
        nrm.resize(pos.size(), glm::vec3(0, 1, 0));
        idx = m.indices;
    } else {
        return;
    }

    const Material& mat = *r.material;
    // Kept for comparison: the material's values are copied into the vertices, so Draw bakes again
    // when one of them changes.
    p.look = Look{mat.color, mat.EffectiveEmission(), int(mat.pattern), mat.patternScale, mat.patternStrength};
    const float layer = mat.pattern == SurfacePattern::None ? -1.0f : float(int(mat.pattern) - 1);
    const glm::vec4 white(1.0f);
    const bool colored = m.colors.size() == m.positions.size() && !m.colors.empty();
    // Box vertices are new and have no entry in m.colors; BoxFaces made sure that one colour fits
    // all.
    const glm::vec4 faceColor = colored && faces ? m.colors[0] : white;
    const glm::vec3 c0(model[0]), c1(model[1]), c2(model[2]);
    // The vertex shader's 1 / scale^2 for normals, worked out once for the whole object.
    const glm::vec3 inv2(1.0f / glm::dot(c0, c0), 1.0f / glm::dot(c1, c1), 1.0f / glm::dot(c2, c2));
    std::vector<BakedVertex> out(pos.size());
    for (size_t i = 0; i < pos.size(); ++i) {
        BakedVertex& o = out[i];
        const glm::vec4 c = (faces ? faceColor : colored ? m.colors[i] : white) * mat.color;
        // World position and normal as the vertex shader has them.
        const glm::vec3 w(model * glm::vec4(pos[i], 1.0f));
        const glm::vec3 wn = glm::normalize(glm::mat3(model) * (nrm[i] * inv2));
        for (int k = 0; k < 3; ++k) o.pos[k] = w[k], o.normal[k] = wn[k], o.emission[k] = p.look.emission[k];
        // Unused places have a share of 0, so it doesn't matter that they name lamp 0: the shader
        // adds nothing for them.
        for (int k = 0; k < 4; ++k) o.color[k] = c[k], o.share[k] = 0.0f, o.lamps[k] = 0;
        o.emission[3] = layer;
        o.pattern[0] = mat.patternScale, o.pattern[1] = mat.patternStrength, o.pattern[2] = 0, o.pattern[3] = 0;
        // The four strongest lamps here; the rest are too faint beside them to show.
        float strength[4] = {0, 0, 0, 0};
        for (const Reaching& l : reaching) {
            const float share = LightShare(l.uPos, l.cone, l.uDir, w, wn);
            const float seen = share * l.brightest;
            // Less than a quarter of an 8-bit colour step can't be seen.
            if (seen < 0.25f / 255.0f) continue;
            // The new lamp takes the place of the weakest one if it beats it: with 0.5, 0.2, 0.4
            // and 0.3 held, a lamp of 0.25 replaces the 0.2.
            int weakest = 0;
            for (int k = 1; k < 4; ++k)
                if (strength[k] < strength[weakest]) weakest = k;
            if (seen <= strength[weakest]) continue;
            strength[weakest] = seen;
            // The share is stored without the lamp's colour. The shader multiplies it by
            // uBakedColor each frame, so a lamp can flicker, dim or go out without a new bake.
            o.share[weakest] = share;
            o.lamps[weakest] = uint8_t(l.slot);
        }
    }
    p.first = pool_.size();
    p.count = out.size();
    pool_.insert(pool_.end(), out.begin(), out.end());
    p.indices = std::move(idx);
    // With indices counted from the start of the pool, Draw can join the lists of many objects
    // into a single draw.
    for (uint32_t& i : p.indices) i += uint32_t(p.first);
    poolDirty_ = true;
    p.lit = true;
}

// Clears the struct as well, so that no deleted buffer name is left in it.
void SceneRenderer::Free(GpuMesh& m) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    m = GpuMesh{};
}

// Finds the GPU copy of a renderer's mesh and uploads a custom mesh when it is first met. Gives
// null for a custom mesh that is absent or has no indices, and Draw then skips the object.
SceneRenderer::GpuMesh* SceneRenderer::MeshFor(const MeshRenderer& r) {
    if (r.mesh != PrimitiveType::Custom) return &primitives_[int(r.mesh)];
    if (!r.customMesh || r.customMesh->indices.empty()) return nullptr;
    auto it = custom_.find(r.customMesh.get());
    // The key is a bare address, which a new mesh may reuse after the old one is gone. The weak
    // pointer tells them apart: it locks to this very mesh or the entry is stale.
    if (it != custom_.end() && it->second.data.lock() == r.customMesh) return &it->second.gpu;
    if (it != custom_.end()) {
        // The stale entry's buffers go first; erasing the entry alone would leave them on the GPU.
        Free(it->second.gpu);
        custom_.erase(it);
    }
    Custom c{r.customMesh, Upload(*r.customMesh)};
    return &custom_.emplace(r.customMesh.get(), c).first->second.gpu;
}

// Draws the scene for one camera at the given size. afterOpaque, if given, is called once: before
// the first blended object, or at the end when there is none. A null fx switches the screen
// effects off. Depth testing, culling and blending are left off on return.
void SceneRenderer::Draw(Scene& scene, const Camera& camera, const RenderSettings& env, const RenderQuality& quality,
                         int width, int height, const PostSettings* fx, const std::function<void()>& afterOpaque) {
    stats_ = SceneStats{};
    ++frame_;
    const double t0 = NowMs();
    // Custom meshes whose owners are gone give their buffers back now and then.
    if (frame_ % 300 == 0) {
        // Every 300 frames is about five seconds at 60 frames a second.
        for (auto it = custom_.begin(); it != custom_.end();) {
            if (it->second.data.expired()) {
                Free(it->second.gpu);
                it = custom_.erase(it);
            } else {
                ++it;
            }
        }
        // Baked copies of objects not drawn for a while.
        for (auto it = placed_.begin(); it != placed_.end();) {
            if (it->second.lastUsed < frame_ - 600) {
                // Releasing before erasing counts the vertices as a hole, so that CompactPool can
                // win the space back.
                Release(it->second);
                it = placed_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Another scene: its lamps and objects are new.
    if (&scene != lastScene_ || scene.name() != lastSceneName_ || !bakeStaticLights) {
        // The name is compared as well as the address, as a new scene may be built where the old
        // one was. Turning bakeStaticLights off also ends here and drops all copies.
        if (!placed_.empty() || !lamps_.empty()) ForgetBakes();
        lastScene_ = &scene;
        lastSceneName_ = scene.name();
    }

    const glm::mat4 view = camera.ViewMatrix();
    const glm::mat4 proj = camera.ProjectionMatrix(float(width) / float(std::max(1, height)));
    const glm::mat4 viewProj = proj * view;
    const auto planes = FrustumPlanes(viewProj);
    const glm::vec3 camPos = camera.gameObject->transform.position();

    clear_ = env.fog ? env.fogColor : glm::vec3(camera.backgroundColor);
    glClearColor(clear_.r, clear_.g, clear_.b, 1.0f);
    glClearDepthf(1.0f);
    // glClear obeys the depth mask: with writes off the depth buffer would keep its old contents.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Beyond this distance the fog leaves less than one colour step of an object: skip it.
    float fogLimit = std::numeric_limits<float>::max();
    if (env.fog && env.fogColor == clear_) {
        if (env.fogMode == FogMode::Linear) fogLimit = env.fogEnd;
        else if (env.fogDensity > 0 && env.fogMode == FogMode::Exponential) fogLimit = 5.55f / env.fogDensity;
        else if (env.fogDensity > 0) fogLimit = 2.36f / env.fogDensity;
    }

    // Gather lights and renderers.
    std::vector<SceneLight> lights;
    // An object that passed culling, with what sorting, light choice and drawing need from it.
    struct Item {
        const MeshRenderer* r;
        GpuMesh* mesh;
        glm::mat4 model;
        glm::vec3 center;
        float radius;
        float depth;
        bool baked = false;  // its baked copy is drawn
        const Placed* placed = nullptr;
    };
    std::vector<Item> opaque, blended;
    for (GameObject* o : scene.Objects()) {
        const bool active = o->activeInHierarchy();
        for (auto& comp : o->components()) {
            if (auto* l = dynamic_cast<Light*>(comp.get())) {
                const glm::vec3 rgb = l->color * l->intensity;
                const bool on = active && l->enabled && l->intensity > 0 && l->range > 0;
                int slot = -1;
                // Lamps that are switched off are tracked here as well, so turning one on or off
                // changes a colour and not the bake.
                if (bakeStaticLights && l->baked && l->type != LightType::Directional && l->range > 0) {
                    // A fixed lamp (shining or not): its slot, and whether it rests.
                    const glm::vec3 p = o->transform.position();
                    const glm::vec3 f = glm::normalize(o->transform.forward());
                    auto found = lampSlot_.find(l);
                    if (found == lampSlot_.end()) {
                        // The first free slot is reused, and a new one is added while there are
                        // fewer than kMaxBakedLamps. A lamp that gets none keeps slot -1 and is
                        // lit per pixel.
                        int free = -1;
                        for (int i = 0; i < int(lamps_.size()) && free < 0; ++i)
                            if (!lamps_[size_t(i)].light) free = i;
                        if (free < 0 && int(lamps_.size()) < kMaxBakedLamps) free = int(lamps_.size()), lamps_.emplace_back();
                        if (free >= 0) {
                            BakedLamp& b = lamps_[size_t(free)];
                            b = BakedLamp{};
                            b.light = l, b.pos = p, b.dir = f, b.range = l->range, b.spotAngle = l->spotAngle;
                            // A lamp seen for the first time counts as rested, so it is baked from
                            // its first frame on.
                            b.inner = l->innerSpotFraction, b.type = int(l->type), b.still = kRest;
                            lampSlot_[l] = free;
                            ++lampVersion_;
                            found = lampSlot_.find(l);
                        }
                    }
                    if (found != lampSlot_.end()) {
                        BakedLamp& b = lamps_[size_t(found->second)];
                        // A cosine of 0.99999 allows a turn of about a quarter of a degree, so
                        // rounding noise doesn't count as movement. Colour and intensity are left
                        // out because they aren't stored in the bake.
                        const bool moved = glm::length(p - b.pos) > 1e-4f || glm::dot(f, b.dir) < 0.99999f ||
                                           b.range != l->range || b.spotAngle != l->spotAngle ||
                                           b.inner != l->innerSpotFraction || b.type != int(l->type);
                        if (moved) {
                            if (b.still >= kRest) ++lampVersion_;  // out of the bake while it moves
                            b.pos = p, b.dir = f, b.range = l->range, b.spotAngle = l->spotAngle;
                            b.inner = l->innerSpotFraction, b.type = int(l->type), b.still = 0;
                        } else if (b.still < kRest && ++b.still == kRest) {
                            ++lampVersion_;  // rested: baked again where it now stands
                        }
                        // Bake uses this to rank lamps and drop faint ones. Taking the intensity
                        // as at least 1 keeps a lamp that is off or dim at the moment from being
                        // dropped, as it may shine later.
                        b.brightest = std::max({l->color.r, l->color.g, l->color.b, 1e-3f}) * std::max(l->intensity, 1.0f);
                        // Marks the lamp as still in the scene; the sweep after the loop frees
                        // slots without this frame's mark.
                        b.seen = frame_;
                        b.on = on;
                        b.color = rgb;
                        // Just a resting lamp reports its slot. One on the move keeps -1 and so
                        // joins the per-pixel lights.
                        if (b.still >= kRest) slot = found->second;
                    }
                }
                // This comes after the slot work, since a lamp that is off must keep its place.
                if (!on) continue;
                SceneLight sl;
                sl.type = l->type;
                sl.bakedSlot = slot;
                sl.brightest = std::max({rgb.r, rgb.g, rgb.b});
                glm::vec3 p = o->transform.position();
                glm::vec3 f = glm::normalize(o->transform.forward());
                // A light whose whole range is out of view can't touch a visible surface. Baked
                // lamps lose nothing, as their colours are taken from lamps_.
                if (l->type != LightType::Directional && !SphereVisible(planes, p, l->range)) continue;
                sl.cosHalf = std::cos(glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f));
                sl.pos = glm::vec4(p, l->range);
                sl.dir = f;
                float cone = -2.0f;
                ShaderForm(l->type, p, f, l->range, l->spotAngle, l->innerSpotFraction, &sl.uPos, &cone, &sl.uDir);
                // An inverse range of 0 switches the fall-off away, and the cone of -2 from
                // ShaderForm lets every direction through, so the shader needs no special case.
                if (l->type == LightType::Directional)
                    sl.uPos = glm::vec4(camPos - f * 1.0e5f, 0.0f);  // far enough to shine in parallel
                sl.uColor = glm::vec4(rgb, cone);
                lights.push_back(sl);
                continue;
            }
            if (!active) continue;
            if (auto* r = dynamic_cast<MeshRenderer*>(comp.get())) {
                if (!r->enabled || !r->material) continue;
                GpuMesh* mesh = MeshFor(*r);
                if (!mesh) continue;
                glm::mat4 model = o->transform.WorldMatrix();
                glm::vec3 center(model[3]);
                float s = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                    glm::length(glm::vec3(model[2]))});
                float radius = mesh->radius * s;
                // The fog test uses the object's nearest point, its centre's distance less the
                // radius, so a large object that reaches into clear air is kept.
                if (!SphereVisible(planes, center, radius) || glm::length(center - camPos) - radius > fogLimit) {
                    ++stats_.culledObjects;
                    continue;
                }
                // View space looks along -z, so the sign is turned to make depth grow with
                // distance.
                float depth = -(view * glm::vec4(center, 1.0f)).z;
                Item it{r, mesh, model, center, radius, depth};
                (r->material->color.a < 0.999f ? blended : opaque).push_back(it);
            }
        }
    }
    // Lamps no longer in the scene give their slots back.
    for (BakedLamp& b : lamps_) {
        // The light may be gone already, so its pointer serves as a key and is not followed. The
        // version rises just for a lamp that was in the bake.
        if (b.light && b.seen != frame_) {
            lampSlot_.erase(b.light);
            if (b.still >= kRest) ++lampVersion_;
            b = BakedLamp{};
        }
    }
    // Objects at rest draw their baked copy, made now when the lamps changed since.
    if (bakeStaticLights && drawBaked && !lamps_.empty()) {
        // Blended objects keep their per-pixel light: they are few, and drawn in order.
        for (std::vector<Item>* list : {&opaque}) {
            for (Item& it : *list) {
                // Makes an empty entry the first time an object is drawn.
                Placed& p = placed_[it.r];
                const MeshData* source = &it.r->meshData();
                // Another mesh makes the old copy worthless, so the entry starts over and counts
                // as rested at once.
                if (p.source != source) {
                    Release(p);
                    p = Placed{};
                    p.source = source;
                    p.model = it.model;
                    p.still = kRest;  // first seen: taken as fixed
                } else if (p.model != it.model) {
                    // A moved object loses its copy, whose vertices are in world space, and is lit
                    // per pixel until it has kept still for kRest frames. Version 0 stands for no
                    // copy, so Release isn't repeated on each frame of the movement.
                    p.model = it.model;
                    p.still = 0;
                    if (p.version) Release(p), p.version = 0;
                } else if (p.still < kRest) {
                    ++p.still;
                }
                p.lastUsed = frame_;
                if (p.still < kRest) continue;
                const Material& mat = *it.r->material;
                // Baked again when the set of resting lamps or the material has changed; otherwise
                // the copy from an earlier frame is used.
                if (p.version != lampVersion_ ||
                    !(p.look == Look{mat.color, mat.EffectiveEmission(), int(mat.pattern), mat.patternScale, mat.patternStrength}))
                    Bake(p, *it.r, *it.mesh);
                if (p.lit) {
                    it.placed = &p;
                    it.baked = true;
                    ++stats_.bakedObjects;
                }
            }
        }
    }
    for (const BakedLamp& b : lamps_) stats_.bakedLamps += b.light && b.still >= kRest ? 1 : 0;
    // Both conditions must hold, so a small pool isn't packed over and over. It has to happen
    // before the index lists are gathered below, because packing rewrites them.
    if (poolHoles_ > 65536 && poolHoles_ * 2 > pool_.size()) CompactPool();
    // Too many lights in view: keep the ones nearest to the camera relative to their reach.
    if (int(lights.size()) > kMaxSceneLights) {
        // A light 10 away with a range of 20 scores 0.5 and goes before one 4 away with a range of
        // 5, which scores 0.8. Directional lights score -1 and come first.
        auto score = [&](const SceneLight& l) {
            return l.type == LightType::Directional ? -1.0f : glm::length(glm::vec3(l.pos) - camPos) / l.pos.w;
        };
        // A stable sort keeps lights of equal score in scene order, so they don't swap from frame
        // to frame.
        std::stable_sort(lights.begin(), lights.end(), [&](const SceneLight& a, const SceneLight& b) { return score(a) < score(b); });
        lights.resize(kMaxSceneLights);
    }
    stats_.lights = int(lights.size());
    // Nearest first lets the depth test reject hidden pixels before they are shaded.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    // Farthest first, as blending needs what lies behind to be in the picture already.
    std::sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    stats_.visibleObjects = int(opaque.size() + blended.size());
    const double t1 = NowMs();
    stats_.gatherMs = t1 - t0;

    // The lights the baked objects get per pixel (those not baked: the flashlight, a
    // muzzle flash, a lamp on the move), nearest relative to reach first, go to the front
    // of the list, where the baked draw reads them.
    int pixelLights = 0;
    {
        std::vector<std::pair<float, int>> order;
        for (int i = 0; i < int(lights.size()); ++i) {
            const SceneLight& l = lights[size_t(i)];
            // Resting lamps reach the baked objects through their vertices; adding them here would
            // light those twice.
            if (l.bakedSlot >= 0) continue;
            order.push_back({l.type == LightType::Directional ? -1.0f : glm::length(glm::vec3(l.pos) - camPos) / l.pos.w, i});
        }
        std::stable_sort(order.begin(), order.end());
        pixelLights = std::min(int(order.size()), std::clamp(quality.maxLightsPerObject, 0, kMaxObjectLights));
        std::vector<SceneLight> sorted;
        std::vector<bool> taken(lights.size(), false);
        // The chosen lights move to the front and the others follow in their old order.
        // makeInstance stores positions in this list, so it must run after the reordering.
        for (int k = 0; k < pixelLights; ++k) sorted.push_back(lights[size_t(order[size_t(k)].second)]), taken[size_t(order[size_t(k)].second)] = true;
        for (size_t i = 0; i < lights.size(); ++i)
            if (!taken[i]) sorted.push_back(lights[i]);
        lights = std::move(sorted);
    }
    // Lamps that are off, moving or absent stay black. A moving one is in the per-pixel list
    // meanwhile, so its light isn't counted twice.
    std::array<glm::vec3, kMaxBakedLamps> bakedColors{};
    for (size_t i = 0; i < lamps_.size(); ++i)
        if (lamps_[i].light && lamps_[i].on && lamps_[i].still >= kRest) bakedColors[i] = lamps_[i].color;
    std::vector<glm::vec4> lightPos, lightCol, lightDir;
    for (auto& l : lights) lightPos.push_back(l.uPos), lightCol.push_back(l.uColor), lightDir.push_back(l.uDir);
    // The shader tells the modes apart at 0.5, 1.5 and 2.5, so these whole numbers must match its
    // tests.
    const float fogMode = !env.fog ? 0.0f : env.fogMode == FogMode::Linear ? 1.0f : env.fogMode == FogMode::Exponential ? 2.0f : 3.0f;
    // lit_ comes last on purpose: it is then the program in use when the instanced batches start
    // and no baked draw came between.
    for (auto [program, u] : {std::pair{&baked_, &ub_}, std::pair{&lit_, &u_}}) {
        program->Use();
        glUniformMatrix4fv(u->viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3f(u->ambient, env.ambientLight.r, env.ambientLight.g, env.ambientLight.b);
        glUniform3f(u->cameraPos, camPos.x, camPos.y, camPos.z);
        glUniform3f(u->fogColor, env.fogColor.r, env.fogColor.g, env.fogColor.b);
        glUniform4f(u->fogParams, fogMode, env.fogDensity, env.fogStart, env.fogEnd);
        if (!lights.empty()) {
            GLsizei n = GLsizei(lights.size());
            glUniform4fv(u->lightPos, n, glm::value_ptr(lightPos[0]));
            glUniform4fv(u->lightColor, n, glm::value_ptr(lightCol[0]));
            glUniform4fv(u->lightDir, n, glm::value_ptr(lightDir[0]));
        }
        glUniform1i(u->patterns, 0);
        if (u->bakedColor >= 0) glUniform3fv(u->bakedColor, kMaxBakedLamps, glm::value_ptr(bakedColors[0]));
        if (u->pixelLights >= 0) glUniform1i(u->pixelLights, pixelLights);
        PostSettings none;
        none.ditherLevels = 0;  // the effects off: the composite applies them
        PostProcess::SetEffects(program->id(), fx ? *fx : none, width, height);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, patternTexture_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view flips z (the game's forward is +z), which mirrors the screen winding.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    // The quality preset may ask for fewer lights, but not for more than an instance has room for.
    const int maxLights = std::clamp(quality.maxLightsPerObject, 0, kMaxObjectLights);
    auto makeInstance = [&](const Item& it) {
        Instance in{};
        // glm stores columns, the shader takes rows, so the indices swap.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) in.row[r][c] = it.model[c][r];
        const Material& m = *it.r->material;
        for (int i = 0; i < 4; ++i) in.color[i] = m.color[i];
        glm::vec3 e = m.EffectiveEmission();
        in.emission[0] = e.r, in.emission[1] = e.g, in.emission[2] = e.b;
        in.emission[3] = m.pattern == SurfacePattern::None ? -1.0f : float(int(m.pattern) - 1);
        in.pattern[0] = m.patternScale;
        in.pattern[1] = m.patternStrength;
        // Lights that reach the object: its sphere within the light's range, then its box
        // (a long wall's sphere reaches lamps far from every part of it), and for a spot,
        // within the cone widened by the sphere. The nearest (relative to range) win.
        float score[kMaxObjectLights];
        int count = 0;
        bool haveInverse = false;
        glm::mat4 inverse(1.0f);
        for (int i = 0; i < int(lights.size()); ++i) {
            const SceneLight& l = lights[size_t(i)];
            if (it.baked && l.bakedSlot >= 0) continue;  // in its vertices already
            float sc = -1.0f;
            if (l.type != LightType::Directional) {
                glm::vec3 d = it.center - glm::vec3(l.pos);
                float dist = glm::length(d);
                if (dist > l.pos.w + it.radius) continue;
                // Computed at most once per object, and not at all if no light passes the sphere
                // test.
                if (!haveInverse) inverse = glm::inverse(it.model), haveInverse = true;
                // The same closest point of the box as in Bake, here in place of the sphere for
                // long flat objects.
                const glm::vec3 local = glm::clamp(glm::vec3(inverse * glm::vec4(glm::vec3(l.pos), 1.0f)), it.mesh->lo, it.mesh->hi);
                const float reach = glm::length(glm::vec3(it.model * glm::vec4(local, 1.0f)) - glm::vec3(l.pos));
                // Out of range of the box, or too weak where it reaches it to change a
                // colour step (a degenerate matrix gives NaN: the light stays).
                if (reach > l.pos.w || l.brightest * Attenuation(reach / l.pos.w) < 0.5f / 255.0f) continue;
                // If the light is inside the object's sphere, the object has no angular size to
                // compare, so the light is kept.
                if (l.type == LightType::Spot && dist > it.radius) {
                    // Compares angles through cosines: an object 30 degrees off the axis that
                    // spans 15 degrees to each side comes within 15 degrees, so a cone with a half
                    // angle of 20 reaches it (0.966 against 0.940).
                    float c = glm::dot(d / dist, l.dir);
                    float sinR = std::min(it.radius / dist, 1.0f);
                    float cosR = std::sqrt(1.0f - sinR * sinR);
                    float sinC = std::sqrt(std::max(0.0f, 1.0f - c * c));
                    // cos(off-axis angle - angular radius) against the cone's half angle
                    if (c * cosR + sinC * sinR < l.cosHalf) continue;
                }
                // Relative to range, so a strong far light can beat a weak near one. Directional
                // lights keep -1 and win over both.
                sc = dist / l.pos.w;
            }
            if (count < maxLights) {
                in.lights[count] = uint8_t(i), score[count] = sc, ++count;
            } else if (count > 0) {
                // The list is full, so the light with the highest score gives way if the new one
                // is lower. With a limit of 0 count stays 0 and this branch is not entered.
                int worst = 0;
                for (int k = 1; k < count; ++k)
                    if (score[k] > score[worst]) worst = k;
                if (sc < score[worst]) in.lights[worst] = uint8_t(i), score[worst] = sc;
            }
        }
        in.pattern[2] = float(count);
        return in;
    };

    // Batches of one mesh each. Opaque: every object of a mesh in one draw, nearest
    // first, the batches ordered by their nearest object (depth testing then rejects
    // most hidden pixels early). Blended: runs of one mesh in back-to-front order.
    struct Batch {
        // first and count mark a run in instances.
        GpuMesh* mesh;
        size_t first, count;
        bool blended;
    };
    std::vector<Instance> instances;
    instances.reserve(opaque.size() + blended.size());
    std::vector<Batch> batches;
    std::vector<uint32_t> merged;  // the baked objects in view, nearest first, as one draw
    {
        // order remembers when each mesh first turns up. As opaque is sorted nearest first, that
        // is also the order of the batches' nearest objects, which the map alone would not keep.
        std::vector<GpuMesh*> order;
        std::unordered_map<GpuMesh*, std::vector<const Item*>> byMesh;
        for (const Item& it : opaque) {
            if (it.baked) {
                // The indices already point into the shared pool, so joining the lists is all it
                // takes.
                merged.insert(merged.end(), it.placed->indices.begin(), it.placed->indices.end());
                continue;
            }
            auto& v = byMesh[it.mesh];
            if (v.empty()) order.push_back(it.mesh);
            v.push_back(&it);
        }
        for (GpuMesh* m : order) {
            Batch b{m, instances.size(), 0, false};
            for (const Item* it : byMesh[m]) instances.push_back(makeInstance(*it));
            b.count = instances.size() - b.first;
            batches.push_back(b);
        }
        for (const Item& it : blended) {
            // A run ends when the mesh changes: A A B A gives three batches. Putting the last A
            // with the first two would draw it before B and break the back-to-front order.
            if (batches.empty() || !batches.back().blended || batches.back().mesh != it.mesh)
                batches.push_back(Batch{it.mesh, instances.size(), 0, true});
            instances.push_back(makeInstance(it));
            ++batches.back().count;
        }
    }
    if (!instances.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        size_t bytes = instances.size() * sizeof(Instance);
        if (bytes > instanceCapacity_) {
            // At least doubles when it grows, so a slowly growing scene doesn't make a new buffer
            // each frame.
            instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instances.data());
    }
    if (!merged.empty()) {
        // New copies must be on the GPU before the indices that use them are drawn.
        UploadPool();
        baked_.Use();
        glBindVertexArray(poolVao_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, poolIbo_);
        // The index list is sent again each frame, because the objects in view and their order
        // change with the camera; the vertices stay where they are.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(merged.size() * sizeof(uint32_t)), merged.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(merged.size()), GL_UNSIGNED_INT, nullptr);
        // The batches below expect the lit program.
        lit_.Use();
        stats_.pixelLights = pixelLights;
        stats_.bakedTriangles = int(merged.size() / 3);
        stats_.poolVertices = int(pool_.size());
        ++stats_.drawCalls;
    }
    bool blending = false;
    for (const Batch& b : batches) {
        // The background goes in between: after the opaque objects, so that it fills just the
        // pixels they left free, and before the blended ones, which must mix with it. The callback
        // may change GL state, so what the batches need is set again.
        if (b.blended && !blending) {
            if (afterOpaque) {
                afterOpaque();
                lit_.Use();
                glEnable(GL_CULL_FACE);
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D_ARRAY, patternTexture_);
            }
            glEnable(GL_BLEND);
            // Colours mix by alpha while the target's own alpha is kept as it is.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            // Blended surfaces still test depth but don't write it, so one can't hide another
            // drawn after it.
            glDepthMask(GL_FALSE);
            blending = true;
        }
        glBindVertexArray(b.mesh->vao);
        // A disabled attribute reads this constant; white leaves the material's colour unchanged.
        if (!b.mesh->hasColors) glVertexAttrib4f(2, 1, 1, 1, 1);
        // The pointer calls below take the buffer bound at that moment, so this binding must come
        // first.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        const GLsizei stride = sizeof(Instance);
        // The batch's place in the buffer is given through the attribute offsets, as the draw call
        // itself starts at instance 0.
        const size_t base = b.first * sizeof(Instance);
        for (int r = 0; r < 6; ++r)
            glVertexAttribPointer(GLuint(4 + r), 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + size_t(r) * 16));
        // Integer attributes again, four indices each; the second four lie 4 bytes further on.
        glVertexAttribIPointer(10, 4, GL_UNSIGNED_BYTE, stride, reinterpret_cast<void*>(base + offsetof(Instance, lights)));
        glVertexAttribIPointer(11, 4, GL_UNSIGNED_BYTE, stride, reinterpret_cast<void*>(base + offsetof(Instance, lights) + 4));
        glDrawElementsInstanced(GL_TRIANGLES, b.mesh->indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(b.count));
        ++stats_.drawCalls;
    }
    if (blending) {
        // Depth writes come back on and blending goes off, so that later passes don't inherit
        // either.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    } else if (afterOpaque) {
        afterOpaque();
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    stats_.issueMs = NowMs() - t1;
}

}  // namespace nl
