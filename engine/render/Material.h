#pragma once
// How a surface looks: a base colour (times the mesh's vertex colours), an emission
// colour that glows without light while the "_EMISSION" keyword is on, and an optional
// procedural pattern projected in world space. Renderers share materials through
// shared_ptr, so changing one changes every renderer that uses it.
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace nl {

enum class SurfacePattern { None, Noise, Stripes, Tiles, Planks };

class Material {
public:
    Material() = default;
    explicit Material(glm::vec4 baseColor) : color(baseColor) {}

    std::string name;
    glm::vec4 color{1.0f};               // "_Color"; alpha below 1 draws blended
    glm::vec4 emissionColor{0.0f};       // "_EmissionColor"
    bool emission = false;               // the "_EMISSION" keyword
    SurfacePattern pattern = SurfacePattern::None;
    float patternScale = 1.0f;           // pattern repeats per metre
    float patternStrength = 0.35f;       // how much the pattern darkens (0..1)

    // Keyword and property names as the game's authoring uses them.
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    void SetColor(std::string_view property, glm::vec4 value);
    glm::vec4 GetColor(std::string_view property) const;

    // The colour the surface emits this frame (zero with the keyword off).
    glm::vec3 EffectiveEmission() const { return emission ? glm::vec3(emissionColor) : glm::vec3(0.0f); }
};

std::shared_ptr<Material> MakeMaterial(glm::vec4 color, SurfacePattern pattern = SurfacePattern::None, float patternScale = 1.0f);

}  // namespace nl
