#pragma once
// A scene drawn from above into a picture, for authoring levels and for reviews: floors
// (rooms' floors, and the boxes the nav mesh runs over within a step of their tops: raised
// ground, steps), walls and furniture (the other static colliders, less what hangs 1.9 m
// over the floor beneath), doors (the pieces that move), the nav mesh with its outline,
// trigger zones with their tags, the level's named spots with their facing, the player's
// start, and a grid in metres with a scale. Software raster, no GPU: works headless.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/Options.h"

namespace nl {

class Scene;

class MapView {
public:
    struct Picture {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;  // top row first
        float pixelsPerMetre = 0;
        glm::vec2 northWest{0.0f};  // x and z of the picture's top-left corner of the ground
        glm::vec2 topLeft{0.0f};    // where that corner is in the picture
        // The pixel over a point of the ground (x east, z north).
        glm::ivec2 PixelOf(float x, float z) const {
            return glm::ivec2(topLeft + glm::vec2(x - northWest.x, northWest.y - z) * pixelsPerMetre);
        }
        glm::u8vec4 At(glm::ivec2 p) const {
            const uint8_t* c = &rgba[(size_t(p.y) * width + p.x) * 4];
            return {c[0], c[1], c[2], c[3]};
        }
    };

    // Draws the loaded scene (its nav mesh baked on demand). False with `error` when the
    // scene has nothing to draw.
    static bool Draw(Scene& scene, Picture* out, std::string* error);

    // `nightlatch --map SCENE FILE.png`: loads SCENE headless, draws it, writes the PNG.
    // Exit code 0, or 2 with a message.
    static int Run(const Options& options);
};

}  // namespace nl
