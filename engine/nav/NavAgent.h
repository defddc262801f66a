#pragma once
// Walks its object along nav mesh paths: a creature, Carl, a scripted figure. Give it a
// destination; every frame (after Update) it accelerates towards the next corner of the
// path at up to `speed`, keeps to the mesh surface, turns to face where it walks and stops
// within stoppingDistance of the end. Setting the same destination again every frame is
// cheap: the path is recomputed when the destination has moved or the path has aged.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavPath.h"

namespace nl {

class NavSystem;

class NavAgent : public Component {
public:
    bool enabled = true;  // switched off: stands where it is, velocity zero
    float speed = 3.5f;
    float acceleration = 8.0f;  // m/s², 0 for instant
    float angularSpeed = 360.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    bool isStopped = false;
    bool updateRotation = true;
    float baseOffset = 0.0f;  // height of the object's origin above the mesh surface
    float repathInterval = 0.2f;  // seconds between path updates for a moving destination

    // False when there is no nav mesh near the destination or the agent.
    bool SetDestination(const glm::vec3& target);
    void ResetPath();
    // Puts the agent at the nearest mesh point of `position`.
    bool Warp(const glm::vec3& position);

    const glm::vec3& destination() const { return destination_; }
    const glm::vec3& velocity() const { return velocity_; }
    bool hasPath() const { return !corners_.empty(); }
    NavPathStatus pathStatus() const { return status_; }
    const std::vector<glm::vec3>& corners() const { return corners_; }
    float remainingDistance() const;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    friend class NavSystem;
    glm::vec3 FootPosition() const;
    bool Repath(NavSystem& nav);

    NavSystem* nav_ = nullptr;
    glm::vec3 destination_{0.0f};
    glm::vec3 pathTarget_{0.0f};
    bool hasDestination_ = false;
    bool wantPath_ = false;  // the destination moved since the path was found
    double pathTime_ = -1e9;
    std::vector<glm::vec3> corners_;
    size_t next_ = 0;
    NavPathStatus status_ = NavPathStatus::NoNavMesh;
    glm::vec3 velocity_{0.0f};
    unsigned polygon_ = 0;
    glm::vec3 lastPosition_{0.0f};
    bool placed_ = false;
};

}  // namespace nl
