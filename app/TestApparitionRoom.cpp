/*
 * Stages a level from text through TestRoomStage, then adds scripted figures and wires each script
 * by hand to objects looked up by name in that level. StoryFigure::Build supplies the body, agent,
 * animator and voice; the code here attaches the behaviour component and fills in its targets. Two
 * HUD buttons later rewrite the fields of one script, so the behaviour is steered through shared
 * flags and target pointers rather than calls. Objects must exist before the scripts that point at
 * them, which sets the order of the steps.
 */
#include "app/TestApparitionRoom.h"

#include "app/TestRoomStage.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "game/combat/BlackGhost.h"
#include "game/combat/CreautureCut.h"
#include "game/combat/HorrorGirlAI.h"
#include "game/combat/MilenaScript.h"
#include "game/combat/StoryFigure.h"
#include "game/combat/Zombie.h"
#include "game/prefabs/CreaturePrefab.h"
#include "game/prefabs/PrefabUi.h"

namespace nl {

namespace {

// The names are lookup keys for t.level.Get below, so a renamed spot, sound or group needs the
// same change there. Entries with active=no start hidden. PlayerStart repeats the (0, 0, -2)
// passed to TestRoomStage::Build; move both together.
constexpr const char* kRoom = R"(
ambient #141826
fog #030408 4 18
room Hall -6 -4 6 14 h=3.2 floor=#3e3b36 ftex=tiles wall=#55514a wtex=noise ceil=#2a2a2a
room Pen 6 -4 9 -1 h=3.2 floor=#302c28 wall=#45413a wtex=noise ceil=#222222
lamp LampSouth 0 3 1 color=#ffd8a8 range=8 power=0.8
lamp LampNorth 0 3 10 color=#a8b8ff range=9 power=0.7
lamp PenLamp 7.5 3 -2.5 color=#ff8060 range=4 power=0.6
spot MilenaSeat 3 0 6
spot MilenaExit 5 0 13
spot CutGoal -3 0 4
box Bench 3 0 6.55 1.4 0.45 0.4 color=#4a3a2a tex=planks nav=no
sound GhostScream 0 1.6 4 clip=ghost_wail loop=yes volume=0.7
sound GrowlSound -3 1.4 4 clip=growl active=no
sound MilenaSingSound 3 1.2 6 clip=lullaby loop=yes active=no
group GhostBlood 0 0 4 active=no
  cyl Pool 0 0 0 1.2 0.01 color=#4a0404 solid=no nav=no
  sphere Drop1 0.3 0.02 0.4 0.12 color=#5a0606 solid=no nav=no
  sphere Drop2 -0.4 0.02 -0.2 0.09 color=#5a0606 solid=no nav=no
  sphere Drop3 0.1 0.02 -0.6 0.07 color=#5a0606 solid=no nav=no
end
spot PlayerStart 0 0 -2
)";

}  // namespace

void BuildApparitionRoom(Scene& s) {
    TestRoomStage t = TestRoomStage::Build(s, Chapter::Vent, "ApparitionRoom", kRoom, {0, 0, -2});
    // A pointer to the live transform, not a copied position, so the scripts given it can follow
    // the player as he moves.
    Transform* player = &t.rig.player->transform;

    // The girl walks at the player, whispering.
    StoryFigure girl = StoryFigure::Build(s, "HorrorGirl", StoryFigure::Look::Girl, {-4, 0, 12}, 180.0f, 0.8f);
    auto* g = girl.root->AddComponent<HorrorGirlAI>();
    g->agent = girl.agent;
    g->hedef = player;
    // Repeats the 0.8 given to StoryFigure::Build; keep the two equal when changing her pace.
    g->Speed = 0.8f;
    g->anim = girl.anim;
    girl.voice->clip = Clips::Get("whispers");
    girl.voice->loop = true;
    girl.voice->playOnAwake = true;

    // Milena walks to the bench; the buttons sit her down to sing and send her away.
    StoryFigure milena = StoryFigure::Build(s, "Milena", StoryFigure::Look::Milena, {5, 0, 12}, 180.0f, 1.0f);
    auto* m = milena.root->AddComponent<MilenaScript>();
    m->agent = milena.agent;
    m->hedef = &t.level.Get("MilenaSeat")->transform;
    m->CutSceneTransform = player;
    m->MilenaAnim = milena.anim;
    m->Speed = 1.0f;
    m->MilenaMoveBool = true;
    GameObject* song = t.level.Get("MilenaSingSound");
    // The handler does not test her distance to the seat, so a play should let her arrive before
    // pressing. The lambda copies the pointers because these locals are gone by the time it runs.
    PrefabUi::AddButton(s, "MilenaSitButton", t.hud.canvas, 0.0f, 0.0f, 330, 300, 400, 90, t.shell.dns, nullptr, "Milena sits")
        ->onClick = [m, song] {
        m->MilenaMoveBool = false;
        m->LookAtBool = true;
        m->MilenaAnim->SetBool("sit", true);
        m->MilenaAnim->SetFloat("hiz", 0.0f);
        Show(song, true);
    };
    Transform* exit = &t.level.Get("MilenaExit")->transform;
    PrefabUi::AddButton(s, "MilenaLeaveButton", t.hud.canvas, 0.0f, 0.0f, 330, 410, 400, 90, t.shell.dns, nullptr, "Milena leaves")
        ->onClick = [m, song, exit] {
        m->LookAtBool = false;
        m->MilenaAnim->SetBool("sit", false);
        Show(song, false);
        // The target has to change along with the move flag; with the flag alone she would head
        // for the seat again.
        m->hedef = exit;
        m->MilenaMoveBool = true;
    };

    // The black ghost and the creature bound to it, shut in its pen.
    CreaturePrefab::Wiring w{player, t.rig.gps, t.shell.zss, t.ach.basarimlar, nullptr};
    // Stands in the middle of the room Pen: x (6 + 9) / 2 = 7.5, z (-4 - 1) / 2 = -2.5. It is
    // built before the ghost because the ghost's script takes pen.zombie.
    CreaturePrefab pen = CreaturePrefab::Build(s, "PenCreature", CreaturePrefab::Kind::Lumbering, {7.5f, 0, -2.5f}, 270.0f, w);
    StoryFigure ghost = StoryFigure::Build(s, "BlackGhostFigure", StoryFigure::Look::BlackGhost, {0, 0, 4}, 180.0f, 0.0f);
    ghost.agent->enabled = false;
    auto* touch = ghost.root->AddComponent<BoxCollider>();
    touch->isTrigger = true;
    touch->kinematic = true;
    touch->center = {0, 1, 0};
    touch->size = {0.9f, 2, 0.9f};
    auto* b = ghost.root->AddComponent<BlackGhost>();
    b->GhostFalse = ghost.body;
    b->ScreamSound = t.level.Get("GhostScream");
    b->BloodEffeckt = t.level.Get("GhostBlood");
    b->zs = pen.zombie;

    // The cut scene's creature: to its goal, a growl, then after the player.
    StoryFigure cut = StoryFigure::Build(s, "CutCreature", StoryFigure::Look::Creature, {-5, 0, 2}, 90.0f, 1.0f);
    auto* c = cut.root->AddComponent<CreautureCut>();
    c->agent = cut.agent;
    c->hedef = player;
    // Two targets one letter apart: hedef is the player, Hedef1 the first goal. From (-5, 0, 2) to
    // (-3, 0, 4) is about 2.8 m, some 3 s at 1 m/s.
    c->Hedef1 = &t.level.Get("CutGoal")->transform;
    c->anim = cut.anim;
    c->GrowlHedef1Bool = true;
    c->GrowlSound = t.level.Get("GrowlSound");

    s.System<NavSystem>();
}

}  // namespace nl
