#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace nl {

namespace {
constexpr int kMaxSlides = 4;
const glm::vec3 kUp(0, 1, 0);
}  // namespace

// The object's rotation turns the centre offset but never tilts the capsule. Height 1.8 with
// radius 0.3 gives a half segment of 0.6; a height below twice the radius gives a sphere.
Shape CharacterMover::ComputeShape() const {
    const Transform& t = gameObject->transform;
    glm::vec3 c = t.position() + (center == glm::vec3(0.0f) ? center : t.rotation() * center);
    float r = std::max(radius, 1e-3f);
    return Shape::Capsule(c, kUp, std::max(0.0f, height * 0.5f - r), r);
}

bool CharacterMover::Walkable(const glm::vec3& n) const { return n.y >= walkableY_; }

// Any upward-facing contact counts as below, even a steep one, but only a walkable one makes the
// character grounded.
void CharacterMover::Touch(const glm::vec3& n) {
    if (n.y > 1e-3f)
        flags_ |= CollidedBelow;
    else if (n.y < -1e-3f)
        flags_ |= CollidedAbove;
    else
        flags_ |= CollidedSides;
    if (Walkable(n)) {
        grounded_ = true;
        groundNormal_ = n;
    }
}

std::optional<ShapeHit> CharacterMover::SweepAll(const glm::vec3& p, const glm::vec3& motion) const {
    const glm::vec3 a = p - glm::vec3(0, hs_, 0), b = p + glm::vec3(0, hs_, 0);
    const glm::vec3 e(r_ + skin_ + 1e-3f, hs_ + r_ + skin_ + 1e-3f, r_ + skin_ + 1e-3f);
    const Aabb reach = Aabb{p - e, p + e}.Swept(motion);
    std::optional<ShapeHit> best;
    float bestApproach = 0;
    for (size_t i = 0; i < nearby_.size(); ++i) {
        if (!nearbyBounds_[i].Overlaps(reach)) continue;
        auto h = nearby_[i].Sweep(a, b, r_, motion, skin_);
        if (!h) continue;
        // Positive when the motion runs into the surface, and larger the more squarely it does.
        float approach = -glm::dot(h->normal, motion);
        // Of contacts at the same moment (a corner) keep the one that blocks most.
        if (!best || h->distance < best->distance - 1e-6f ||
            (h->distance <= best->distance + 1e-6f && approach > bestApproach)) {
            best = h;
            bestApproach = approach;
        }
    }
    return best;
}

// Leaving one shape can push the capsule into another, so the shapes are gone over up to four
// times; overlap left after that stays. With radius 0.3 and a distance of 0.25, it moves 0.05 plus
// the skin.
void CharacterMover::Recover(glm::vec3& p) const {
    // Push the capsule out of anything it reaches into (it grew, or was put there).
    for (int iter = 0; iter < 4; ++iter) {
        bool moved = false;
        for (const Shape& s : nearby_) {
            SegmentContact c = s.DistanceToSegment(p - glm::vec3(0, hs_, 0), p + glm::vec3(0, hs_, 0));
            float depth = r_ - c.distance;
            if (depth > 1e-5f) {
                p += c.normal * (depth + skin_);
                moved = true;
            }
        }
        if (!moved) return;
    }
}

// Moves p until something is hit, then turns the rest of the motion along the surfaces met, for at
// most kMaxSlides hits; motion left after that is dropped. planes holds one entry per hit, so it
// cannot overflow.
void CharacterMover::Slide(glm::vec3& p, glm::vec3 motion, bool wallsOnly) {
    const glm::vec3 original = motion;
    glm::vec3 planes[kMaxSlides];
    int count = 0;
    for (int iter = 0; iter < kMaxSlides; ++iter) {
        if (glm::dot(motion, motion) < 1e-12f) return;
        auto hit = SweepAll(p, motion);
        if (!hit) {
            p += motion;
            return;
        }
        p += motion * hit->distance;
        motion *= 1.0f - hit->distance;
        Touch(hit->normal);
        glm::vec3 n = hit->normal;
        // A slope too steep to walk is treated as an upright wall, or a horizontal walk would be
        // turned up along it.
        if (wallsOnly && !Walkable(n)) {
            glm::vec3 flat(n.x, 0, n.z);
            float len = glm::length(flat);
            if (len > 1e-3f) n = flat / len;
        }
        planes[count++] = n;
        // Clip against the planes met so far: along one plane if that keeps clear of the
        // others, else along the crease of two, else stop (a corner).
        glm::vec3 clipped(0.0f);
        bool found = false;
        for (int i = 0; i < count && !found; ++i) {
            // Removes the part that runs into the plane. A motion of (1, 0, 0) against a walkable
            // slope with normal (-0.6, 0.8, 0) becomes (0.64, 0.48, 0), which climbs it.
            glm::vec3 c = motion - planes[i] * glm::dot(motion, planes[i]);
            bool ok = true;
            for (int j = 0; j < count && ok; ++j)
                if (j != i && glm::dot(c, planes[j]) < -1e-7f) ok = false;
            if (ok) {
                clipped = c;
                found = true;
            }
        }
        for (int i = 0; i < count && !found; ++i)
            for (int j = i + 1; j < count && !found; ++j) {
                glm::vec3 dir = glm::cross(planes[i], planes[j]);
                float len = glm::length(dir);
                if (len < 1e-4f) continue;
                dir /= len;
                glm::vec3 c = dir * glm::dot(dir, motion);
                bool ok = true;
                for (int k = 0; k < count && ok; ++k)
                    if (k != i && k != j && glm::dot(c, planes[k]) < -1e-7f) ok = false;
                if (ok) {
                    clipped = c;
                    found = true;
                }
            }
        // Never slide back against the way asked for: that is where jitter comes from.
        if (!found || glm::dot(clipped, original) <= 0) return;
        motion = clipped;
    }
}

unsigned CharacterMover::Move(const glm::vec3& displacement) {
    flags_ = CollidedNone;
    PhysicsWorld* w = world();
    // A displacement that is not finite, or longer than any level, would carry the body
    // to NaN (or sweep the whole world): it is refused and the body stays where it is.
    const bool sane = std::isfinite(displacement.x) && std::isfinite(displacement.y) && std::isfinite(displacement.z) &&
                      glm::dot(displacement, displacement) <= kMaxMove * kMaxMove;
    if (!sane || !gameObject || !gameObject->activeInHierarchy() || !enabled || !w || !inWorld()) {
        velocity_ = glm::vec3(0.0f);
        return flags_;
    }
    Transform& t = gameObject->transform;
    const glm::vec3 offset = center == glm::vec3(0.0f) ? center : t.rotation() * center;
    const glm::vec3 start = t.position() + offset;
    r_ = std::max(radius, 1e-3f);
    hs_ = std::max(0.0f, height * 0.5f - r_);
    skin_ = std::max(skinWidth, 1e-4f);
    walkableY_ = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f))) - 1e-4f;

    const bool wasGrounded = grounded_;
    grounded_ = false;
    const glm::vec3 horizontal(displacement.x, 0, displacement.z);
    const float rise = std::max(displacement.y, 0.0f), fall = std::max(-displacement.y, 0.0f);
    const bool walking = glm::dot(horizontal, horizontal) > 1e-12f;
    const float stepUp = walking && wasGrounded ? std::max(stepOffset, 0.0f) : 0.0f;
    // Walking down steps and slopes keeps contact: look that much further down for ground.
    const float snap = wasGrounded && displacement.y <= 0 ? std::max(stepOffset, 0.0f) : 0.0f;

    Aabb reach{start - glm::vec3(r_, hs_ + r_, r_), start + glm::vec3(r_, hs_ + r_, r_)};
    reach = reach.Swept(horizontal);
    reach.min.y -= fall + snap;
    reach.max.y += stepUp + rise;
    nearby_.clear();
    w->GatherSolids(reach.Expanded(skin_ + 0.05f), this, nearby_);
    nearbyBounds_.resize(nearby_.size());
    for (size_t i = 0; i < nearby_.size(); ++i) nearbyBounds_[i] = nearby_[i].Bounds();

    glm::vec3 p = start;
    Recover(p);

    // Up: the step height and any rise.
    float stepDone = 0;
    const glm::vec3 before = p;
    const unsigned flagsBefore = flags_;
    const bool groundedBefore = grounded_;
    const glm::vec3 normalBefore = groundNormal_;
    if (stepUp + rise > 0) {
        glm::vec3 up(0, stepUp + rise, 0);
        auto hit = SweepAll(p, up);
        float done = hit ? hit->distance : 1.0f;
        if (hit) Touch(hit->normal);
        p += up * done;
        stepDone = std::min((stepUp + rise) * done, stepUp);
    }
    // Across.
    if (walking) Slide(p, horizontal, true);
    // Lifted by the step, the head may meet what the body passes under (a door's lintel
    // lower than the body plus a step): then walk across at the height it stands.
    if (walking && stepDone > 0 && rise <= 0) {
        const glm::vec3 dir = horizontal / std::sqrt(glm::dot(horizontal, horizontal));
        const float stepped = glm::dot(p - before, dir);
        const glm::vec3 liftedPos = p;
        const unsigned liftedFlags = flags_;
        const bool liftedGrounded = grounded_;
        const glm::vec3 liftedNormal = groundNormal_;
        flags_ = flagsBefore;
        grounded_ = groundedBefore;
        groundNormal_ = normalBefore;
        glm::vec3 flat = before;
        Slide(flat, horizontal, true);
        if (glm::dot(flat - before, dir) > stepped + 1e-4f) {
            p = flat;
            stepDone = 0;
        } else {
            p = liftedPos;
            flags_ = liftedFlags;
            grounded_ = liftedGrounded;
            groundNormal_ = liftedNormal;
        }
    }
    // Down: back by the step taken, plus the fall, plus the snap distance.
    float down = stepDone + fall;
    float probe = down + snap;
    if (probe > 0) {
        glm::vec3 m(0, -probe, 0);
        auto hit = SweepAll(p, m);
        if (!hit) {
            p.y -= down;
        } else {
            float dist = hit->distance * probe;
            if (Walkable(hit->normal)) {
                p.y -= dist;
                Touch(hit->normal);
            } else if (dist <= down) {
                // Too steep to stand on: slide down it with what is left of the fall.
                p.y -= dist;
                Touch(hit->normal);
                Slide(p, glm::vec3(0, -(down - dist), 0), false);
            } else {
                p.y -= down;
            }
        }
    }
    if (!grounded_) groundNormal_ = kUp;

    t.SetPosition(p - offset);
    double dt = gameObject->scene()->engine().time.deltaTime;
    velocity_ = dt > 0 ? (p - start) / float(dt) : glm::vec3(0.0f);
    w->Moved(this);
    return flags_;
}

}  // namespace nl
