#pragma once
// Draws a primitive (or a custom mesh) with a material at its object's transform while
// the object is active and the renderer enabled.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace nl {

class MeshRenderer : public Component {
public:
    MeshRenderer() : material(std::make_shared<Material>()) {}
    MeshRenderer(PrimitiveType type, std::shared_ptr<Material> m) : mesh(type), material(std::move(m)) {}

    bool enabled = true;
    PrimitiveType mesh = PrimitiveType::Box;
    std::shared_ptr<const MeshData> customMesh;  // drawn when mesh is Custom
    std::shared_ptr<Material> material;

    const MeshData& meshData() const {
        if (mesh == PrimitiveType::Custom && customMesh) return *customMesh;
        return MeshData::Shared(mesh);
    }
};

}  // namespace nl
