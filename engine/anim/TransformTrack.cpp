/*
 * Keeps position and rotation keys sorted by time and blends the two keys around a requested time.
 * Both Key overloads insert in order, and Sample depends on that order for its binary search.
 * Sampling leaves the keys unchanged.
 */
#include "engine/anim/TransformTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace nl {

TransformTrack& TransformTrack::Key(double time, const glm::vec3& position, const glm::quat& rotation) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time, [](const TransformKey& k, double t) { return k.time < t; });
    if (it != keys_.end() && it->time == time)
        *it = {time, position, rotation};
    else
        keys_.insert(it, {time, position, rotation});
    return *this;
}

TransformTrack& TransformTrack::Key(double time, const glm::vec3& position, const glm::vec3& eulerDegrees) {
    return Key(time, position, EulerDegrees(eulerDegrees));
}

TransformKey TransformTrack::Sample(double t) const {
    // The time wraps only once it is past the last key, so t equal to the duration still gives the
    // end pose. With a duration of 4, t = 9 becomes 1, and the returned key carries that wrapped
    // time.
    if (loop && duration() > 0 && t > duration()) t = std::fmod(t, duration());
    if (keys_.size() == 1 || t <= keys_.front().time) return {t, keys_.front().position, keys_.front().rotation};
    if (t >= keys_.back().time) return {t, keys_.back().position, keys_.back().rotation};
    // The checks above leave t strictly between the first and last key, so i + 1 exists. With keys
    // at 0, 1 and 3, t = 1.5 gives i = 1 and u = 0.25.
    size_t i = size_t(std::upper_bound(keys_.begin(), keys_.end(), t, [](double x, const TransformKey& k) { return x < k.time; }) -
                      keys_.begin()) - 1;
    const TransformKey& a = keys_[i];
    const TransformKey& b = keys_[i + 1];
    const double span = b.time - a.time;
    const float u = float((t - a.time) / span);
    glm::vec3 p;
    if (!smooth) {
        p = glm::mix(a.position, b.position, u);
    } else {
        // Cubic Hermite with Catmull-Rom tangents scaled to the keys' times, so uneven
        // spacing does not overshoot; the ends take the slope of their one neighbour.
        auto slope = [&](size_t k) -> glm::vec3 {
            size_t lo = k == 0 ? 0 : k - 1, hi = std::min(k + 1, keys_.size() - 1);
            return (keys_[hi].position - keys_[lo].position) / float(keys_[hi].time - keys_[lo].time);
        };
        glm::vec3 m0 = slope(i) * float(span), m1 = slope(i + 1) * float(span);
        float u2 = u * u, u3 = u2 * u;
        p = (2 * u3 - 3 * u2 + 1) * a.position + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.position + (u3 - u2) * m1;
    }
    // A quaternion and its negative are the same rotation; flipping the sign keeps the blend on
    // the shorter arc.
    glm::quat qb = glm::dot(a.rotation, b.rotation) < 0 ? -b.rotation : b.rotation;
    return {t, p, glm::normalize(glm::slerp(a.rotation, qb, u))};
}

}  // namespace nl
