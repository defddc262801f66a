#pragma once
// The scene's physics: colliders, trigger zones, character movers and ray casts.
//
// Own collision code rather than Bullet. What the game needs is static boxes, trigger
// zones and a few capsules moved by code; Bullet's general pipeline (dbvt broad phase,
// ghost objects, convexSweepTest, btKinematicCharacterController) spends about 30 us a
// step on one capsule among 500 boxes, and its character controller needs patching. Here static colliders sit in
// a uniform grid over the ground plane, every query is an exact closest-point test
// (segment against box or segment against segment), and capsule sweeps advance by Newton
// steps on the convex gap function, so a fast mover never passes through a thin wall.
// No rigid-body dynamics.
//
// Trigger call-backs. Each physics step (after FixedUpdate) the world finds which
// colliders overlap, where at least one of the two is a trigger and at least one moves
// (kinematic, a mover, or carried by one). Contacts are counted per pair of objects: the
// first collider pair touching sends OnTriggerEnter, every step in contact (that first
// one included) sends OnTriggerStay, and the last pair parting sends OnTriggerExit. All
// three go to every Behaviour on both objects, disabled ones too, each given the other
// object's collider. Switching a collider off (enabled = false) parts its contacts at the
// next step; deactivating or destroying its object parts them at once, or at the end of
// the step when it happens inside a call-back (an object destroyed there gets no further
// stays). A collider switched on meets others from the next step. Every enter is matched
// by one exit.
//
// Layers: each object has a layer (0..31); IgnoreLayerCollision keeps two layers from
// meeting, for trigger contacts and for movers. Ray casts take a mask of layers.
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/SceneSystem.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"
#include "engine/physics/StaticGrid.h"

namespace nl {

class Collider;
class GameObject;
class PhysicsCollider;

inline constexpr uint32_t kAllLayers = 0xffffffffu;

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    int Order() const override { return 100; }
    void OnFixedStep(Scene&, double) override;
    void OnSceneUnloading(Scene&) override;

    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool LayersCollide(int a, int b) const;

    // Nearest hit along the ray; `direction` need not be of unit length.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = kAllLayers,
                 bool hitTriggers = false) const;
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                         bool hitTriggers = false) const;
    // Whether a capsule (core a-b) would touch a solid collider: can a crouching player
    // stand up here?
    bool CheckCapsule(const glm::vec3& a, const glm::vec3& b, float radius, uint32_t layerMask = kAllLayers) const;

    // Re-reads the placement of static colliders after code moved them.
    void SyncTransforms();

    // The solid static colliders (what a nav mesh is built from) and a number that changes
    // whenever that set changes (trigger zones coming and going leave it alone).
    std::vector<Shape> StaticSolidShapes() const;
    uint64_t staticVersion() const { return staticVersion_; }

    // Every collider in the world with its current shape (debug drawing of zones).
    template <class F>
    void ForEachCollider(F&& f) const {
        for (const Entry& e : statics_) f(*e.collider, e.shape);
        for (const Entry& e : movings_) f(*e.collider, e.shape);
    }

    struct Stats {
        long steps = 0, enters = 0, stays = 0, exits = 0;
    };
    const Stats& stats() const { return stats_; }
    size_t contactCount() const { return contacts_.size(); }

    // Used by colliders and movers.
    void Add(PhysicsCollider* c);
    void Remove(PhysicsCollider* c);
    void GatherSolids(const Aabb& box, const PhysicsCollider* self, std::vector<Shape>& out) const;
    void Moved(PhysicsCollider* c);

private:
    struct Entry {
        PhysicsCollider* collider;
        GameObject* object;
        Shape shape;
        Aabb bounds;
        bool trigger;
    };
    struct Contact {
        uint64_t key;
        PhysicsCollider* a;  // the one with the lower id
        PhysicsCollider* b;
    };
    struct Pair {
        GameObject* a;
        GameObject* b;
        int count;
        PhysicsCollider* colA;  // a collider of a that touches b
        PhysicsCollider* colB;
        bool staleColliders;
    };
    enum class EventKind { Enter, Stay, Exit };
    struct Event {
        EventKind kind;
        GameObject* a;
        GameObject* b;
        PhysicsCollider* colA;
        PhysicsCollider* colB;
    };

    void AddNow(PhysicsCollider* c);
    void RemoveNow(PhysicsCollider* c);
    void EnsureGrids() const;
    void ComputeContacts(std::vector<Contact>& out);
    void ContactBegan(const Contact& c);
    void ContactEnded(const Contact& c);
    void RefreshPairColliders();
    void Dispatch();
    void Settle();
    void Send(const Event& e);
    static bool Alive(const PhysicsCollider* c);
    uint32_t MaskOf(const GameObject* o) const;

    Scene& scene_;
    std::vector<Entry> statics_, movings_;
    mutable StaticGrid solidGrid_, triggerGrid_;
    mutable std::vector<uint32_t> solidIndex_, triggerIndex_;
    mutable uint32_t staticTriggerLayers_ = 0;
    mutable bool gridDirty_ = true;
    uint64_t staticVersion_ = 0;
    std::array<uint32_t, 32> masks_;
    uint32_t nextId_ = 1;

    std::vector<Contact> contacts_, found_;
    std::vector<Pair> pairs_;
    std::vector<Event> events_, sending_;
    bool inCallbacks_ = false;
    bool unloading_ = false;
    Stats stats_;
};

}  // namespace nl
