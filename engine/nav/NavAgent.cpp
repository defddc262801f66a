#include "engine/nav/NavAgent.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"

namespace nl {

glm::vec3 NavAgent::FootPosition() const { return gameObject->transform.position() - glm::vec3(0, baseOffset, 0); }

void NavAgent::OnActivated() { gameObject->scene()->System<NavSystem>().Register(this); }

void NavAgent::OnDeactivated() {
    if (nav_) nav_->Unregister(this);
    velocity_ = glm::vec3(0.0f);
    placed_ = false;
}

void NavAgent::OnDestroyed() {
    if (nav_) nav_->Unregister(this);
}

bool NavAgent::SetDestination(const glm::vec3& target) {
    destination_ = target;
    hasDestination_ = true;
    if (glm::distance(target, pathTarget_) >= 0.05f || corners_.empty()) wantPath_ = true;
    if (!nav_) return false;
    // The same goal again (a creature told every frame where the player is): keep the path
    // until it has aged; the frame step updates it then.
    bool same = !corners_.empty() && glm::distance(target, pathTarget_) < 0.05f;
    if (same) return true;
    double now = gameObject->scene()->engine().time.time;
    // A path found earlier in this same frame gives way: the last destination set in a frame
    // wins (a creature told its patrol point and then, in sight, the player).
    if (!corners_.empty() && now - pathTime_ < repathInterval && now != pathTime_) return true;
    return Repath(*nav_);
}

bool NavAgent::Repath(NavSystem& nav) {
    NavPath path = nav.FindPath(FootPosition(), destination_);
    pathTarget_ = destination_;
    pathTime_ = gameObject->scene()->engine().time.time;
    status_ = path.status;
    corners_ = std::move(path.corners);
    // Corner 0 is the start point, so walking begins at corner 1 when there is one.
    next_ = corners_.size() > 1 ? 1 : 0;
    wantPath_ = false;
    // Unreachable counts as success because its corners still lead to the nearest reachable point.
    return path.status == NavPathStatus::Complete || path.status == NavPathStatus::Unreachable;
}

void NavAgent::ResetPath() {
    corners_.clear();
    next_ = 0;
    wantPath_ = false;
    hasDestination_ = false;
    velocity_ = glm::vec3(0.0f);
}

bool NavAgent::Warp(const glm::vec3& position) {
    if (!nav_) return false;
    glm::vec3 on;
    unsigned poly = nav_->NearestPolygon(position, &on);
    if (!poly) return false;
    gameObject->transform.SetPosition(on + glm::vec3(0, baseOffset, 0));
    polygon_ = poly;
    lastPosition_ = on;
    placed_ = true;
    corners_.clear();
    velocity_ = glm::vec3(0.0f);
    // The old corners began at the old place, so a kept destination needs a new path.
    wantPath_ = hasDestination_;
    return true;
}

float NavAgent::remainingDistance() const {
    if (corners_.empty()) return 0;
    glm::vec3 pos = FootPosition();
    auto flat = [](glm::vec3 v) { return glm::vec3(v.x, 0, v.z); };
    // Heights are ignored: from (0,0,0) through (3,5,0) to (3,5,4) gives 3 + 4 = 7.
    float d = glm::length(flat(corners_[next_] - pos));
    for (size_t i = next_ + 1; i < corners_.size(); ++i) d += glm::length(flat(corners_[i] - corners_[i - 1]));
    return d;
}

}  // namespace nl
