/*
 * Keeps the scene's colliders in a static and a moving list, where each collider stores its own
 * index, and answers ray, overlap and solid-gathering queries over both. A fixed step refreshes
 * the moving shapes, builds a sorted contact list and compares it with the last one. The
 * differences change a count per pair of objects, and the counts queue enter and exit events.
 * Dispatch sends the queue to the behaviours, then Settle parts contacts whose colliders the
 * call-backs switched off. The static grids are rebuilt on the first use after a change.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsCollider.h"

namespace nl {

namespace {

// The low five bits alone count, which keeps the shift below 32: layer 33 acts as layer 1.
uint32_t LayerBit(int layer) { return 1u << (unsigned(layer) & 31u); }

// Walks up from o through its parents, so an object counts as below itself and a null o gives
// false.
bool IsSelfOrBelow(const GameObject* o, const GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// Colliders of one object, or of an object and its parent or child, never meet: a
// player's hand zone does not enter the player.
bool Related(const GameObject* a, const GameObject* b) { return IsSelfOrBelow(a, b) || IsSelfOrBelow(b, a); }

// Asked once, when a collider joins. The answer picks the list that slot_ indexes, so reparenting
// later changes nothing until the collider joins again.
bool CarriedByMover(const GameObject* o) {
    for (; o; o = o->parent())
        if (o->GetComponent<CharacterMover>()) return true;
    return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene) { masks_.fill(kAllLayers); }

PhysicsWorld::~PhysicsWorld() {
    // Colliders can outlive the world. With world_ cleared, their destructors do not call back
    // into it.
    for (Entry& e : statics_) e.collider->world_ = nullptr, e.collider->slot_ = -1;
    for (Entry& e : movings_) e.collider->world_ = nullptr, e.collider->slot_ = -1;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Both masks change together, so the table stays symmetric. ComputeContacts relies on this: it
    // looks up the mask of one side only.
    uint32_t ba = LayerBit(a), bb = LayerBit(b);
    auto& ma = masks_[unsigned(a) & 31u];
    auto& mb = masks_[unsigned(b) & 31u];
    if (ignore) {
        ma &= ~bb;
        mb &= ~ba;
    } else {
        ma |= bb;
        mb |= ba;
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const { return (masks_[unsigned(a) & 31u] & LayerBit(b)) != 0; }

uint32_t PhysicsWorld::MaskOf(const GameObject* o) const { return masks_[unsigned(o->layer) & 31u]; }

// The test for taking part in contacts, ray casts and overlap queries. It reads the object without
// a check, so gameObject must not be null.
bool PhysicsWorld::Alive(const PhysicsCollider* c) {
    const GameObject* o = c->gameObject;
    return c->enabled && c->inWorld() && o->activeInHierarchy() && !o->destroyRequested();
}

// ---- membership ---------------------------------------------------------------------

void PhysicsWorld::Add(PhysicsCollider* c) {
    // A collider already in the world keeps its slot when added again, and none joins once
    // unloading has begun.
    if (unloading_ || c->inWorld()) return;
    AddNow(c);
}

void PhysicsWorld::AddNow(PhysicsCollider* c) {
    c->world_ = this;
    // A collider that leaves and comes back gets a new id, so its contacts have new keys and count
    // as new ones.
    c->id_ = nextId_++;
    c->moving_ = c->kinematic || c->isMover() || CarriedByMover(c->gameObject);
    Entry e{c, c->gameObject, c->ComputeShape(), {}, c->isTrigger};
    e.bounds = e.shape.Bounds();
    auto& list = c->moving_ ? movings_ : statics_;
    c->slot_ = int(list.size());
    list.push_back(e);
    if (!c->moving_) {
        gridDirty_ = true;
        if (!e.trigger) ++staticVersion_;
    }
}

void PhysicsWorld::Remove(PhysicsCollider* c) {
    if (!c->inWorld()) return;
    RemoveNow(c);
    // RemoveNow has queued exits for the parted contacts; during unloading they are dropped and no
    // behaviour hears of them.
    if (unloading_) {
        events_.clear();
        return;
    }
    // Inside a call-back the exits wait for the end of the step; outside they go now.
    if (!inCallbacks_) Settle();
}

void PhysicsWorld::RemoveNow(PhysicsCollider* c) {
    if (!c->inWorld()) return;
    // Its contacts part first (forced exits).
    size_t kept = 0;
    // Packs the remaining contacts without reordering them, because the merge in OnFixedStep needs
    // them sorted by key.
    for (size_t i = 0; i < contacts_.size(); ++i) {
        if (contacts_[i].a == c || contacts_[i].b == c)
            ContactEnded(contacts_[i]);
        else
            contacts_[kept++] = contacts_[i];
    }
    contacts_.resize(kept);
    // Runs after the packing, so a pair cannot pick the leaving collider as its new
    // representative.
    RefreshPairColliders();

    auto& list = c->moving_ ? movings_ : statics_;
    size_t slot = size_t(c->slot_);
    // Read now, because the swap below overwrites this entry.
    bool solid = !list[slot].trigger;
    // The last entry fills the gap. Removing slot 2 of five moves entry 4 into slot 2 and sets its
    // collider's slot_ to 2. For statics this also outdates the grid's indexes, hence the dirty
    // flag below.
    if (slot + 1 != list.size()) {
        list[slot] = list.back();
        list[slot].collider->slot_ = int(slot);
    }
    list.pop_back();
    if (!c->moving_) {
        gridDirty_ = true;
        if (solid) ++staticVersion_;
    }
    c->slot_ = -1;
    c->world_ = nullptr;
}

void PhysicsWorld::SyncTransforms() {
    for (Entry& e : statics_) {
        e.shape = e.collider->ComputeShape();
        e.bounds = e.shape.Bounds();
        e.trigger = e.collider->isTrigger;
    }
    // The grids and the version change even if no collider has really moved.
    gridDirty_ = true;
    ++staticVersion_;
}

// Refreshes one moving entry between steps, so queries made before the next step find it in its
// new place. Static colliders are ignored here; SyncTransforms handles those.
void PhysicsWorld::Moved(PhysicsCollider* c) {
    if (!c->inWorld() || !c->moving_) return;
    Entry& e = movings_[size_t(c->slot_)];
    e.shape = c->ComputeShape();
    e.bounds = e.shape.Bounds();
}

void PhysicsWorld::OnSceneUnloading(Scene&) {
    unloading_ = true;
    events_.clear();
}

// ---- broad phase --------------------------------------------------------------------

void PhysicsWorld::EnsureGrids() const {
    // Adding or removing many colliders in a row costs one rebuild, at the next query or step. The
    // members are mutable so that const queries can trigger it.
    if (!gridDirty_) return;
    gridDirty_ = false;
    std::vector<Aabb> solid, trigger;
    solidIndex_.clear();
    triggerIndex_.clear();
    staticTriggerLayers_ = 0;
    // Each grid numbers its own boxes, and the index lists lead back to statics_. With statics
    // solid, trigger, solid, solidIndex_ is {0, 2} and triggerIndex_ is {1}, so box 1 of the solid
    // grid is statics_[2].
    for (size_t i = 0; i < statics_.size(); ++i) {
        const Entry& e = statics_[i];
        if (e.trigger) {
            trigger.push_back(e.bounds);
            triggerIndex_.push_back(uint32_t(i));
            staticTriggerLayers_ |= LayerBit(e.object->layer);
        } else {
            solid.push_back(e.bounds);
            solidIndex_.push_back(uint32_t(i));
        }
    }
    solidGrid_.Build(solid);
    triggerGrid_.Build(trigger);
}

// Appends to out without clearing it. The layer test uses the mask of self's object, and shapes
// are copied as they were last refreshed.
void PhysicsWorld::GatherSolids(const Aabb& box, const PhysicsCollider* self, std::vector<Shape>& out) const {
    EnsureGrids();
    const uint32_t mask = MaskOf(self->gameObject);
    solidGrid_.Query(box, [&](uint32_t k) {
        const Entry& e = statics_[solidIndex_[k]];
        if (e.collider->enabled && (mask & LayerBit(e.object->layer)) && e.object->activeInHierarchy())
            out.push_back(e.shape);
    });
    for (const Entry& e : movings_) {
        if (e.trigger || e.collider == self || !e.collider->enabled || !(mask & LayerBit(e.object->layer))) continue;
        if (!e.bounds.Overlaps(box) || !e.object->activeInHierarchy()) continue;
        // What a mover carries must not block it. The static loop needs no such test for a mover,
        // since colliders below one join the moving list.
        if (IsSelfOrBelow(e.object, self->gameObject)) continue;
        out.push_back(e.shape);
    }
}

// ---- queries --------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask, bool hitTriggers) const {
    float len = glm::length(direction);
    // Written as a negation so that a NaN distance is refused too.
    if (len < 1e-9f || !(maxDistance > 0)) return false;
    glm::vec3 dir = direction / len;
    EnsureGrids();
    // The default distance is infinite; this gives the tests below a finite limit.
    float best = std::min(maxDistance, 1e30f);
    bool found = false;
    // Returns the nearest distance so far to the grid query, and passes the same value to the next
    // shape test as its limit, so farther shapes drop out. The caller's hit is written only when
    // something is hit.
    auto test = [&](const Entry& e) {
        if (e.trigger && !hitTriggers) return best;
        if (!(layerMask & LayerBit(e.object->layer)) || !Alive(e.collider)) return best;
        if (auto h = e.shape.Raycast(origin, dir, best)) {
            // The first hit counts even at exactly the limit: with maxDistance 5, a wall at 5 is
            // reported. After that only a nearer one replaces it.
            if (h->distance < best || !found) {
                best = h->distance;
                found = true;
                hit.distance = h->distance;
                hit.normal = h->normal;
                hit.point = origin + dir * h->distance;
                hit.collider = e.collider;
            }
        }
        return best;
    };
    solidGrid_.QueryRay(origin, dir, best, [&](uint32_t k) { return test(statics_[solidIndex_[k]]); });
    if (hitTriggers) triggerGrid_.QueryRay(origin, dir, best, [&](uint32_t k) { return test(statics_[triggerIndex_[k]]); });
    // Moving colliders are in no grid, so each one is tested.
    for (const Entry& e : movings_) test(e);
    return found;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                                   bool hitTriggers) const {
    EnsureGrids();
    std::vector<Collider*> out;
    Shape probe = Shape::Sphere(center, radius);
    Aabb box = probe.Bounds();
    auto test = [&](const Entry& e) {
        if (e.trigger && !hitTriggers) return;
        if (!(layerMask & LayerBit(e.object->layer)) || !Alive(e.collider)) return;
        if (e.bounds.Overlaps(box) && e.shape.Overlaps(probe)) out.push_back(e.collider);
    };
    solidGrid_.Query(box, [&](uint32_t k) { test(statics_[solidIndex_[k]]); });
    if (hitTriggers) triggerGrid_.Query(box, [&](uint32_t k) { test(statics_[triggerIndex_[k]]); });
    for (const Entry& e : movings_) test(e);
    return out;
}

bool PhysicsWorld::CheckCapsule(const glm::vec3& a, const glm::vec3& b, float radius, uint32_t layerMask) const {
    EnsureGrids();
    // If a equals b the axis is zero; Shape::Capsule then takes the up axis with a core of no
    // length, and the probe acts as a sphere.
    Shape probe = Shape::Capsule(0.5f * (a + b), b - a, 0.5f * glm::length(b - a), radius);
    Aabb box = probe.Bounds();
    bool touching = false;
    auto test = [&](const Entry& e) {
        // No collider is left out on the caller's behalf: a mover's own capsule counts too if its
        // layer is in the mask.
        if (touching || e.trigger || !(layerMask & LayerBit(e.object->layer)) || !Alive(e.collider)) return;
        if (e.bounds.Overlaps(box) && e.shape.Overlaps(probe)) touching = true;
    };
    solidGrid_.Query(box, [&](uint32_t k) { test(statics_[solidIndex_[k]]); });
    for (const Entry& e : movings_) test(e);
    return touching;
}

std::vector<Shape> PhysicsWorld::StaticSolidShapes() const {
    std::vector<Shape> out;
    for (const Entry& e : statics_)
        if (!e.trigger && Alive(e.collider)) out.push_back(e.shape);
    return out;
}

// ---- the step -------------------------------------------------------------------------

void PhysicsWorld::OnFixedStep(Scene&, double) {
    if (unloading_) return;
    ++stats_.steps;
    // All moving shapes are refreshed before any pair is tested, so both sides of a test belong to
    // the same moment.
    for (Entry& e : movings_) {
        e.shape = e.collider->ComputeShape();
        e.bounds = e.shape.Bounds();
    }
    ComputeContacts(found_);
    // Both lists are sorted: walk them together.
    size_t i = 0, j = 0;
    // With old keys {3, 7} and new keys {3, 9}, 3 is in both and goes on, 7 ends and 9 begins.
    while (i < contacts_.size() || j < found_.size()) {
        if (j == found_.size() || (i < contacts_.size() && contacts_[i].key < found_[j].key)) {
            ContactEnded(contacts_[i++]);
        } else if (i == contacts_.size() || found_[j].key < contacts_[i].key) {
            ContactBegan(found_[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    contacts_.swap(found_);
    // Needs the swap first: stale pairs look for their new colliders in the current contacts.
    RefreshPairColliders();
    // Queued after the enters, so a pair that met in this step gets its enter first and then a
    // stay.
    for (const Pair& p : pairs_) events_.push_back({EventKind::Stay, p.a, p.b, p.colA, p.colB});
    Dispatch();
    Settle();
}

void PhysicsWorld::ComputeContacts(std::vector<Contact>& out) {
    out.clear();
    EnsureGrids();
    for (size_t i = 0; i < movings_.size(); ++i) {
        const Entry& m = movings_[i];
        if (!Alive(m.collider)) continue;
        const uint32_t mask = MaskOf(m.object);
        auto consider = [&](const Entry& c) {
            // Two solids make no contact. Testing one mask is enough because the layer table is
            // symmetric.
            if (!(m.trigger || c.trigger) || !(mask & LayerBit(c.object->layer))) return;
            if (!Alive(c.collider) || Related(m.object, c.object)) return;
            if (!m.shape.Overlaps(c.shape)) return;
            PhysicsCollider *a = m.collider, *b = c.collider;
            // Lower id first gives a pair one key whichever side found it: ids 5 and 9 always give
            // 5 in the high half and 9 in the low half. Otherwise a lasting contact could look
            // like an end and a new start.
            if (b->id_ < a->id_) std::swap(a, b);
            out.push_back({(uint64_t(a->id_) << 32) | b->id_, a, b});
        };
        // A solid collider can meet only triggers among the statics, so the query is skipped when
        // no static trigger has a layer it meets.
        if (mask & staticTriggerLayers_)
            triggerGrid_.Query(m.bounds, [&](uint32_t k) { consider(statics_[triggerIndex_[k]]); });
        if (m.trigger) solidGrid_.Query(m.bounds, [&](uint32_t k) { consider(statics_[solidIndex_[k]]); });
        // Starting at i + 1 tests each moving pair once.
        for (size_t j = i + 1; j < movings_.size(); ++j)
            if (movings_[j].bounds.Overlaps(m.bounds)) consider(movings_[j]);
    }
    std::sort(out.begin(), out.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });
}

void PhysicsWorld::ContactBegan(const Contact& c) {
    GameObject *oa = c.a->gameObject, *ob = c.b->gameObject;
    // A pair may be stored either way round. If two colliders of one object enter the same zone,
    // the first creates the pair and queues the enter, and the second only raises the count to 2.
    for (Pair& p : pairs_) {
        if (p.a == oa && p.b == ob) {
            ++p.count;
            return;
        }
        if (p.a == ob && p.b == oa) {
            ++p.count;
            return;
        }
    }
    pairs_.push_back({oa, ob, 1, c.a, c.b, false});
    events_.push_back({EventKind::Enter, oa, ob, c.a, c.b});
}

void PhysicsWorld::ContactEnded(const Contact& c) {
    GameObject *oa = c.a->gameObject, *ob = c.b->gameObject;
    for (size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (!((p.a == oa && p.b == ob) || (p.a == ob && p.b == oa))) continue;
        // The exit carries the pair's stored colliders, and the last pair then fills the gap. The
        // loop returns right after, so the changed order does no harm.
        if (--p.count <= 0) {
            events_.push_back({EventKind::Exit, p.a, p.b, p.colA, p.colB});
            pairs_[i] = pairs_.back();
            pairs_.pop_back();
        } else if (p.colA == c.a || p.colA == c.b || p.colB == c.a || p.colB == c.b) {
            p.staleColliders = true;
        }
        return;
    }
}

void PhysicsWorld::RefreshPairColliders() {
    // A pair whose representative colliders parted while others still touch takes the
    // colliders of a remaining contact.
    for (Pair& p : pairs_) {
        if (!p.staleColliders) continue;
        p.staleColliders = false;
        for (const Contact& c : contacts_) {
            if (c.a->gameObject == p.a && c.b->gameObject == p.b) {
                p.colA = c.a;
                p.colB = c.b;
                break;
            }
            if (c.a->gameObject == p.b && c.b->gameObject == p.a) {
                p.colA = c.b;
                p.colB = c.a;
                break;
            }
        }
    }
}

void PhysicsWorld::Dispatch() {
    if (events_.empty()) return;
    // Call-backs may queue more events. They land in the emptied events_ for the next round, and
    // the list being walked does not change.
    sending_.swap(events_);
    events_.clear();
    bool outer = inCallbacks_;
    inCallbacks_ = true;
    for (size_t i = 0; i < sending_.size(); ++i) {
        const Event e = sending_[i];
        // An earlier call-back may have switched a collider off, which cancels its stay. Enters
        // and exits are still sent, so that they match up.
        if (e.kind == EventKind::Stay && !(Alive(e.colA) && Alive(e.colB))) continue;
        Send(e);
    }
    sending_.clear();
    inCallbacks_ = outer;
}

void PhysicsWorld::Send(const Event& e) {
    auto deliver = [&](GameObject* target, Collider& other) {
        const auto& comps = target->components();
        // Counts by index and reads the size again each time, since a call-back may add
        // components.
        for (size_t i = 0; i < comps.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(comps[i].get());
            if (!b) continue;
            switch (e.kind) {
                case EventKind::Enter: b->OnTriggerEnter(other); break;
                case EventKind::Stay: b->OnTriggerStay(other); break;
                case EventKind::Exit: b->OnTriggerExit(other); break;
            }
        }
    };
    switch (e.kind) {
        case EventKind::Enter: ++stats_.enters; break;
        case EventKind::Stay: ++stats_.stays; break;
        case EventKind::Exit: ++stats_.exits; break;
    }
    // Each object is given the other one's collider.
    deliver(e.a, *e.colB);
    deliver(e.b, *e.colA);
}

void PhysicsWorld::Settle() {
    // End of the step: what call-backs switched off, deactivated or destroyed parts now,
    // and the exits this sends may switch off more.
    for (int round = 0; round < 16; ++round) {
        size_t kept = 0;
        for (size_t i = 0; i < contacts_.size(); ++i) {
            if (Alive(contacts_[i].a) && Alive(contacts_[i].b))
                contacts_[kept++] = contacts_[i];
            else
                ContactEnded(contacts_[i]);
        }
        contacts_.resize(kept);
        RefreshPairColliders();
        if (events_.empty()) break;
        Dispatch();
    }
}

}  // namespace nl
