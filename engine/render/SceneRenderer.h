#pragma once
// Draws a scene's meshes as the camera sees them into the bound framebuffer: frustum
// culling, opaque front to back then blended back to front, per-pixel diffuse light from
// up to a preset's number of lights per object, ambient, emission, world-space patterns
// and fog.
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
struct PostSettings;

struct SceneStats {
    int visibleObjects = 0;
    int culledObjects = 0;
    int drawCalls = 0;
    int lights = 0;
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

    // Draws into the bound target of the given size (viewport already set), with the
    // screen effects of `fx` applied per pixel; `afterOpaque` runs between the opaque and
    // the blended objects (the background pass).
    void Draw(Scene& scene, const Camera& camera, const RenderSettings& env, const RenderQuality& quality,
              const PostSettings& fx, int width, int height, const std::function<void()>& afterOpaque);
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
    void Free(GpuMesh& m);
    GpuMesh* MeshFor(const class MeshRenderer& r);
    void MakePatterns();

    ShaderProgram lit_;
    struct {
        int viewProj, ambient, lightPos, lightColor, lightDir, cameraPos, fogColor, fogParams, patterns;
    } u_{};
    unsigned instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;
    GpuMesh primitives_[5];
    struct Custom {
        std::weak_ptr<const MeshData> data;
        GpuMesh gpu;
    };
    std::unordered_map<const MeshData*, Custom> custom_;
    unsigned patternTexture_ = 0;
    SceneStats stats_;
    glm::vec3 clear_{0.0f};
    long frame_ = 0;
};

}  // namespace nl
