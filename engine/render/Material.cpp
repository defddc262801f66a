/*
 * Maps the string names used by authoring code onto plain fields of the material; a name that
 * matches nothing logs a warning on writes and changes nothing, while reads stay silent.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace nl {

void Material::EnableKeyword(std::string_view keyword) {
    if (keyword == "_EMISSION")
        emission = true;
    else
        LogWarning("material " + name + ": unknown keyword " + std::string(keyword));
}

void Material::DisableKeyword(std::string_view keyword) {
    if (keyword == "_EMISSION")
        emission = false;
    else
        LogWarning("material " + name + ": unknown keyword " + std::string(keyword));
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return keyword == "_EMISSION" && emission; }

void Material::SetColor(std::string_view property, glm::vec4 value) {
    if (property == "_EmissionColor")
        emissionColor = value;
    else if (property == "_Color")
        color = value;
    else
        LogWarning("material " + name + ": unknown colour property " + std::string(property));
}

// An unrecognised name yields the base colour without a warning, so a misspelt property looks like
// a valid answer. The emission colour comes back even while the keyword is off; EffectiveEmission
// applies that switch.
glm::vec4 Material::GetColor(std::string_view property) const {
    if (property == "_EmissionColor") return emissionColor;
    return color;
}

std::shared_ptr<Material> MakeMaterial(glm::vec4 color, SurfacePattern pattern, float patternScale) {
    auto m = std::make_shared<Material>(color);
    m->pattern = pattern;
    m->patternScale = patternScale;
    return m;
}

}  // namespace nl
