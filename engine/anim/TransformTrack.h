#pragma once
// Keyframes of a transform (local position and rotation) over time, for camera moves and
// single-clip animations. Positions follow a smooth curve through the keys (or straight
// lines), rotations turn the short way between keys.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace nl {

struct TransformKey {
    double time = 0;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class TransformTrack {
public:
    bool smooth = true;  // a curve through the keys; false: straight lines between them
    bool loop = false;   // starts over at the end

    // Keys are kept sorted by time; a key at the time of another replaces it.
    TransformTrack& Key(double time, const glm::vec3& position, const glm::quat& rotation);
    // Euler angles in degrees, as Transform::SetLocalEulerAngles takes them.
    TransformTrack& Key(double time, const glm::vec3& position, const glm::vec3& eulerDegrees);

    const std::vector<TransformKey>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    double duration() const { return keys_.empty() ? 0.0 : keys_.back().time; }

    // The pose at time t (held at the first and last key outside them). Needs a key.
    TransformKey Sample(double t) const;

private:
    std::vector<TransformKey> keys_;
};

}  // namespace nl
