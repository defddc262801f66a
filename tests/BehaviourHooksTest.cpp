// The scene calls Update, FixedUpdate and LateUpdate only on behaviours that override
// them: every way of overriding must still be seen.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {

using namespace nl;

// The counts live in the test and the behaviours only point to them, so they do not depend on the
// components' lifetime.
struct Calls {
    int update = 0, fixed = 0, late = 0;
};

struct Direct : Behaviour {
    // Must be set before the first frame, as the overrides use it unchecked. The test does so
    // right after adding the component.
    Calls* c = nullptr;
    void Update() override { ++c->update; }
    void FixedUpdate() override { ++c->fixed; }
    void LateUpdate() override { ++c->late; }
};

struct Inherited : Direct {};  // the overrides come from its base

class Hidden : public Behaviour {
public:
    Calls* c = nullptr;

private:
    // Private overrides are still reached through virtual calls, but their names can't be used
    // from outside the class, so finding them must not depend on access.
    void Update() override { ++c->update; }
    void FixedUpdate() override { ++c->fixed; }
    void LateUpdate() override { ++c->late; }
};

struct UpdateOnly : Behaviour {
    Calls* c = nullptr;
    void Update() override { ++c->update; }
};

TEST(BehaviourHooks, EveryOverrideIsCalled) {
    HeadlessPlatform platform;
    Engine engine(platform);
    Calls direct, inherited, hidden, only;
    engine.scenes.Register("hooks", [&](Scene& s) {
        GameObject* o = s.CreateObject("o");
        o->AddComponent<Direct>()->c = &direct;
        o->AddComponent<Inherited>()->c = &inherited;
        o->AddComponent<Hidden>()->c = &hidden;
        o->AddComponent<UpdateOnly>()->c = &only;
        o->AddComponent<Behaviour>();  // overrides nothing
    });
    engine.scenes.LoadNow(0);
    // The fixed count is expected to match the frame count, so the frame length matters: each 0.02
    // s frame has to yield one fixed step.
    for (int i = 0; i < 3; ++i) engine.Frame(0.02);
    for (const Calls* c : {&direct, &inherited, &hidden}) {
        EXPECT_EQ(c->update, 3);
        EXPECT_EQ(c->fixed, 3);
        EXPECT_EQ(c->late, 3);
    }
    EXPECT_EQ(only.update, 3);
    // Comparing the whole mask also shows that no hook is reported which the type does not
    // override.
    EXPECT_EQ(BehaviourHooksOf<UpdateOnly>(), Behaviour::kHookUpdate);
    EXPECT_EQ(BehaviourHooksOf<Behaviour>(), 0);
}

}  // namespace
