#pragma once
// Draws a scene's meshes as the camera sees them into the bound framebuffer: frustum
// culling, opaque front to back then blended back to front, diffuse light, ambient,
// emission, world-space patterns and fog.
//
// Light comes two ways. The level's fixed lamps (Light::baked) are baked into the
// geometry that stands still: when such an object is first drawn its mesh is copied
// (boxes cut into cells small enough for the light's shape to show) with, per vertex,
// the share of up to four lamps' light that reaches it; each frame only the lamps'
// colours times intensities change, so flicker and switching cost nothing per pixel.
// Every other light (the flashlight, muzzle flashes, a lamp that moves) and the fixed
// lamps on objects that move are worked out per pixel, up to a preset's number per
// object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshData.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/ShaderProgram.h"

namespace nl {

class Camera;
class Scene;
class RenderSettings;

struct SceneStats {
    int visibleObjects = 0;
    int culledObjects = 0;
    int drawCalls = 0;
    int lights = 0;
    int bakedObjects = 0;  // drawn with their fixed lamps' light baked in
    int bakedLamps = 0;
    int pixelLights = 0;  // lights worked out per pixel on the baked objects
    int bakedTriangles = 0;  // in the baked objects' draw
    int poolVertices = 0;
    double gatherMs = 0;  // walking the scene, culling, sorting (CPU)
    double issueMs = 0;   // handing the draws to the driver (CPU)
};

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    bool Init(bool desktopGl, std::string* error);

    static constexpr int kMaxSceneLights = 32;
    static constexpr int kMaxObjectLights = 8;
    static constexpr int kMaxBakedLamps = 64;

    // Off: every light per pixel, as a reference for the baked picture.
    bool bakeStaticLights = true;
    // This frame draws the baked copies (when there are any). Off at a small internal
    // resolution: the copies' many vertices then cost more than the light they save per
    // pixel. The copies are kept for the next frame that draws them.
    bool drawBaked = true;

    // Draws into the bound target of the given size (viewport already set), cleared to
    // the fog's (or the camera's) colour. With `fx` the screen effects are applied per
    // fragment (none without); `afterOpaque` runs between the opaque and the blended
    // objects (the background pass).
    void Draw(Scene& scene, const Camera& camera, const RenderSettings& env, const RenderQuality& quality, int width,
              int height, const struct PostSettings* fx = nullptr, const std::function<void()>& afterOpaque = {});
    const SceneStats& stats() const { return stats_; }
    glm::vec3 lastClearColor() const { return clear_; }

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
        bool hasColors = false;
        float radius = 0;
        glm::vec3 lo{0.0f}, hi{0.0f};  // the vertices' bounding box
    };
    GpuMesh Upload(const MeshData& m);
    // A vertex of the pool of baked copies (defined here: the pool's vector member needs
    // the whole type where the class is, for clang as for gcc).
    struct BakedVertex {
        float pos[3], normal[3];  // world space
        float color[4];           // the vertex's colour times the material's
        float share[4];           // of each of four baked lamps' light
        float emission[4];        // rgb, w pattern layer (-1 none)
        float pattern[4];         // x scale, y strength
        uint8_t lamps[4];         // the lamps' slots
    };
    void Free(GpuMesh& m);
    GpuMesh* MeshFor(const class MeshRenderer& r);
    void MakePatterns();

    ShaderProgram lit_, baked_;
    struct Uniforms {
        int viewProj, ambient, lightPos, lightColor, lightDir, cameraPos, fogColor, fogParams, patterns, bakedColor,
            pixelLights;
    };
    Uniforms u_{}, ub_{};
    unsigned instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;
    GpuMesh primitives_[5];
    struct Custom {
        std::weak_ptr<const MeshData> data;
        GpuMesh gpu;
    };
    std::unordered_map<const MeshData*, Custom> custom_;
    unsigned patternTexture_ = 0;

    // The fixed lamps by slot, as the vertex shader's table has them.
    struct BakedLamp {
        const class Light* light = nullptr;
        glm::vec3 pos{0.0f}, dir{0.0f};
        float range = 0, spotAngle = 0, inner = 0;
        int type = 0;
        float brightest = 1;
        long seen = 0;      // the last frame it was found in the scene
        long still = 0;     // frames since it last moved; baked once it has rested
        bool on = false;    // shining this frame
        glm::vec3 color{0.0f};
    };
    std::vector<BakedLamp> lamps_;
    std::unordered_map<const class Light*, int> lampSlot_;
    long lampVersion_ = 1;  // grows whenever the set of baked lamps changes
    // How a material looked when an object was baked (its colours are in the copy).
    struct Look {
        glm::vec4 color{0.0f};
        glm::vec3 emission{0.0f};
        int pattern = 0;
        float scale = 0, strength = 0;
        bool operator==(const Look&) const = default;
    };
    // Objects by renderer: where they stood, how long they have rested, and their baked
    // copy: in world space with the material's colours, in the shared pool of vertices,
    // so every baked object in view goes in one draw.
    struct Placed {
        const MeshData* source = nullptr;
        glm::mat4 model{1.0f};
        Look look;
        long still = 0;
        long lastUsed = 0;
        long version = 0;  // the lamp version its copy was baked with (0: none)
        bool lit = false;  // a baked lamp reaches it: the copy is drawn
        size_t first = 0, count = 0;    // its vertices in the pool
        std::vector<uint32_t> indices;  // into the pool
    };
    void Release(Placed& p);
    void UploadPool();
    void CompactPool();
    std::unordered_map<const class MeshRenderer*, Placed> placed_;
    const Scene* lastScene_ = nullptr;
    std::string lastSceneName_;
    std::vector<BakedVertex> pool_;
    size_t poolHoles_ = 0;      // vertices of copies given up, still in the pool
    size_t poolUploaded_ = 0;   // the buffer's size in vertices
    size_t dirtyFrom_ = 0;      // vertices from here on are not in the buffer yet
    bool poolDirty_ = false;
    unsigned poolVao_ = 0, poolVbo_ = 0, poolIbo_ = 0;
    void Bake(Placed& p, const class MeshRenderer& r, const GpuMesh& shared);
    void ForgetBakes();
    SceneStats stats_;
    glm::vec3 clear_{0.0f};
    long frame_ = 0;
};

}  // namespace nl
