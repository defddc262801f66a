/*
 * Assembles the player's bat, revolver and sawn-off shotgun from primitive shapes under the rig,
 * wires them to the HUD and returns pointers to what was made. Each model gets an Animator and a
 * WeaponMotion beside its weapon component. The two guns go through one shared lambda, so they use
 * the same camera, audio source, effects and ammunition read-out. The HUD blocks come after both
 * guns because they write into the guns' fields, and the weapon holder, if there is one, then
 * receives the three models. Hit effects are handed over as functions instead of being built here.
 */
#include "game/prefabs/WeaponsPrefab.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/prefabs/ChapterShell.h"
#include "game/ads/AdController.h"
#include "game/combat/BurstEffect.h"
#include "game/combat/Destroy.h"
#include "game/combat/GunsPrefaps.h"
#include "game/combat/WeaponBaseballBate.h"
#include "game/combat/WeaponFireHold.h"
#include "game/combat/WeaponMotion.h"
#include "game/combat/WeaponSystem.h"
#include "game/prefabs/HudKeys.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PlayerRig.h"
#include "game/prefabs/PrefabUi.h"
#include "game/text/AdText.h"

namespace nl {

namespace {

using Mat = std::shared_ptr<Material>;

// Position, size and angles are local to the parent, so a parent's scale applies as well: under
// the bat's 0.65, a size of 0.25 comes out as 0.1625.
GameObject* Part(Scene& s, const char* name, GameObject* parent, PrimitiveType type, glm::vec3 at, glm::vec3 size,
                 const Mat& m, glm::vec3 euler = glm::vec3(0.0f)) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform.localPosition = at;
    o->transform.localScale = size;
    o->transform.SetLocalEulerAngles(euler);
    o->AddComponent<MeshRenderer>(type, m);
    return o;
}

// A bare transform without a mesh, for what only needs a place or a pivot: the weapon roots, the
// muzzles, the bat's tip, and the crane and hinge that carry other parts.
GameObject* Node(Scene& s, const char* name, GameObject* parent, glm::vec3 at, glm::vec3 euler = glm::vec3(0.0f)) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform.localPosition = at;
    o->transform.SetLocalEulerAngles(euler);
    return o;
}

// Emission is the base colour times k, so the gold below, at 0.35, gives off (0.3325, 0.2625,
// 0.07).
Mat Glow(glm::vec4 c, float k) {
    auto m = MakeMaterial(c);
    m->EnableKeyword("_EMISSION");
    m->emissionColor = c * k;
    return m;
}

// What a shot leaves where it lands: blood off a creature, grit and a hole in a wall.
GameObject* SpawnBlood(Scene& s, glm::vec3 at, glm::quat rot) {
    // Created without a parent, so the effect stays where the hit was and does not move with the
    // weapon; at and rot are therefore world values.
    GameObject* o = s.CreateObject("BloodEffect");
    o->transform.localPosition = at;
    o->transform.localRotation = rot;
    BurstEffect::Make(s, o, "Blood", {{0.45f, 0.02f, 0.02f, 1}, false, 14, 0.06f, 2.4f, 0.8f, 7.0f, 0.7f, 0.0f})->Play();
    o->AddComponent<Destroy>()->DestroyF = 1.0f;
    return o;
}

GameObject* SpawnImpact(Scene& s, glm::vec3 at, glm::quat rot) {
    GameObject* o = s.CreateObject("BulletEffect");
    o->transform.localPosition = at;
    o->transform.localRotation = rot;
    BurstEffect::Make(s, o, "Grit", {{0.45f, 0.42f, 0.38f, 1}, false, 10, 0.04f, 2.0f, 0.6f, 9.0f, 0.6f, 0.0f})->Play();
    BurstEffect::Make(s, o, "Sparks", {{1.0f, 0.8f, 0.3f, 1}, true, 6, 0.02f, 4.0f, 0.7f, 6.0f, 0.2f, 0.0f})->Play();
    // The hole is a thin plate pushed 0.095 along the effect's own negative z, so rot decides
    // which way it lies from the hit point.
    Part(s, "Hole", o, PrimitiveType::Box, glm::vec3(0, 0, -0.095f), {0.06f, 0.06f, 0.005f},
         MakeMaterial({0.04f, 0.035f, 0.03f, 1}));
    o->AddComponent<Destroy>()->DestroyF = 3.0f;
    return o;
}

// Eight sound emitters of a reload, each plays when shown.
void ReloadEmitters(Scene& s, GameObject* parent, WeaponSystem* w, const char* const clips[8]) {
    // The [8] in the parameter is not enforced by the language, so a shorter list would be read
    // past its end. Index i also picks the slot in ReloadSound, which ties the order of clips to
    // the order of slots.
    for (int i = 0; i < 8; ++i) {
        GameObject* o = s.CreateObject("ReloadSound" + std::to_string(i), parent);
        auto* a = o->AddComponent<AudioSource>();
        a->clip = Clips::Get(clips[i]);
        a->playOnAwake = true;
        // The pitch runs 0.90, 0.94, 0.98, 1.02 and then starts over, so neighbouring emitters
        // with the same clip, such as the revolver's run of "dry_fire", do not sound alike.
        a->pitch = 0.9f + 0.04f * float(i % 4);
        a->volume = 0.8f;
        o->SetActive(false);
        w->ReloadSound[size_t(i)] = o;
    }
}

// Takes null so that a HUD without a given button can still be built; callers that bind must test
// the result, as null also comes back when the object has no Button.
Button* ButtonOn(GameObject* o) { return o ? o->GetComponent<Button>() : nullptr; }

}  // namespace

// The rig and the HUD must exist beforehand, since their objects become parents and their buttons
// are bound here. HUD parts that are tested for null may be absent, and gps may be null too, but
// the rig's other members are used untested.
WeaponsPrefab WeaponsPrefab::Build(Scene& s, ChapterShell& shell, const HudPrefab& hud, const PlayerRig& rig,
                                   Basarimlar* bs) {
    WeaponsPrefab p;
    GunsPrefaps* gps = rig.gps;
    Mat steel = MakeMaterial({0.34f, 0.35f, 0.38f, 1});
    steel->pattern = SurfacePattern::Noise, steel->patternScale = 20.0f, steel->patternStrength = 0.15f;
    Mat darkSteel = MakeMaterial({0.2f, 0.2f, 0.22f, 1});
    Mat wood = MakeMaterial({0.38f, 0.2f, 0.09f, 1}, SurfacePattern::Planks, 30.0f);
    Mat batWood = MakeMaterial({0.62f, 0.46f, 0.27f, 1}, SurfacePattern::Planks, 12.0f);
    Mat grip = MakeMaterial({0.12f, 0.08f, 0.06f, 1});
    Mat skin = MakeMaterial({0.7f, 0.52f, 0.42f, 1});
    Mat sleeve = MakeMaterial({0.26f, 0.27f, 0.3f, 1}, SurfacePattern::Noise, 30.0f);
    Mat brass = Glow({0.8f, 0.62f, 0.25f, 1}, 0.15f);
    Mat gold = Glow({0.95f, 0.75f, 0.2f, 1}, 0.35f);
    // Both looks are shared by the two guns: the firearm lambda captures them by reference, so a
    // change here alters the flash or shells of each.
    const BurstEffect::Look flash{{1.0f, 0.72f, 0.3f, 1}, true, 7, 0.035f, 4.0f, 0.3f, 0.0f, 0.09f, 7.0f, 0.09f};
    const BurstEffect::Look shells{{0.8f, 0.62f, 0.25f, 1}, true, 6, 0.025f, 1.2f, 0.6f, 9.0f, 0.7f, 0.0f};

    // The sleeve is placed relative to the hand, so moving the hand moves both: the revolver's
    // hand at (0, -0.06, -0.04) puts its sleeve at (0.03, -0.11, -0.23).
    auto hand = [&](GameObject* parent, glm::vec3 at) {
        Part(s, "Hand", parent, PrimitiveType::Box, at, {0.08f, 0.09f, 0.11f}, skin);
        Part(s, "Sleeve", parent, PrimitiveType::Box, at + glm::vec3(0.03f, -0.05f, -0.19f), {0.085f, 0.085f, 0.26f}, sleeve);
    };

    // The bat, held up on the right.
    GameObject* batFPS = Node(s, "BaseballBateFPS", rig.guns, {0.08f, -0.02f, 0.12f}, {-20, 0, -25});
    // Scales the whole bat, blood source included: the tip node at 0.75 ends up 0.4875 from the
    // root along the bat.
    batFPS->transform.localScale = glm::vec3(0.65f);
    hand(batFPS, {0, 0, 0});
    Part(s, "Handle", batFPS, PrimitiveType::Cylinder, {0, 0.2f, 0.02f}, {0.035f, 0.25f, 0.035f}, grip);
    Part(s, "Barrel", batFPS, PrimitiveType::Cylinder, {0, 0.55f, 0.02f}, {0.065f, 0.32f, 0.065f}, batWood);
    Part(s, "Knob", batFPS, PrimitiveType::Cylinder, {0, -0.06f, 0.02f}, {0.05f, 0.015f, 0.05f}, batWood);
    // One animator serves both sides: the motion gets it here as animator and the weapon gets it
    // below as gunAnim, so they must stay the same object.
    auto* batAnim = batFPS->AddComponent<Animator>();
    auto* batMotion = batFPS->AddComponent<WeaponMotion>();
    batMotion->kind = WeaponMotion::Kind::Bat;
    batMotion->animator = batAnim;
    batMotion->handsAnimator = rig.gunAnim;
    p.batBlood = BurstEffect::Make(s, Node(s, "BatTip", batFPS, {0, 0.75f, 0.02f}), "BatBlood",
                                   {{0.45f, 0.02f, 0.02f, 1}, false, 14, 0.05f, 2.0f, 0.9f, 6.0f, 0.6f, 0.0f});
    // What the bat reaches in a swing: a box ahead of the player, live only in the strike.
    p.batReach = Node(s, "BatReach", rig.cameraObject, {0, -0.3f, 0});
    // The reach hangs on the camera object and not on the bat, so it follows the view and is
    // untouched by the bat's tilt, scale and swing.
    p.batReach->tag = "baseball";
    auto* reach = p.batReach->AddComponent<BoxCollider>();
    reach->isTrigger = true;
    reach->kinematic = true;
    // With a depth of 1.6 around z = 1.0 the box runs from 0.2 to 1.8 ahead of the camera, and
    // with the node at y = -0.3 it spans -0.9 to 0.3 in height.
    reach->center = {0, 0, 1.0f};
    reach->size = {1.0f, 1.2f, 1.6f};
    reach->enabled = false;
    p.bat = batFPS->AddComponent<WeaponBaseballBate>();
    p.bat->sesKaynak = rig.sound;
    p.bat->fireSound = Clips::Get("bat_swing");
    p.bat->siradakiAtes = 1.0f;
    p.bat->gunAnim = batAnim;
    p.bat->BaseballFireButton = ButtonOn(hud.baseballFireButton);
    p.bat->blood = p.batBlood;
    // This is the reach box made above, which starts disabled; the weapon needs the pointer to
    // have it live during a strike.
    p.bat->basementCollider = reach;
    if (auto* b = ButtonOn(hud.baseballFireButton)) b->Bind(p.bat, &WeaponBaseballBate::FireButton, "FireButton");

    // Wiring common to both guns. The model must already carry its weapon component w, and opener
    // is the part that swings out for a reload, or null if the gun has none.
    auto firearm = [&](WeaponSystem* w, GameObject* model, GameObject* muzzle, GameObject* opener,
                       WeaponMotion::Kind kind, GameObject* fireButton, GameObject* reloadButton) {
        auto* a = model->AddComponent<Animator>();
        auto* m = model->AddComponent<WeaponMotion>();
        m->kind = kind;
        m->animator = a;
        m->handsAnimator = rig.gunAnim;
        m->weapon = w;
        m->opener = opener ? &opener->transform : nullptr;
        w->gunAnim = a;
        w->muzzleFlash = BurstEffect::Make(s, muzzle, "MuzzleFlash", flash);
        // Shells come from the opening part, so they follow the crane or hinge as it turns; a gun
        // without one drops them from its root.
        w->shellEffect = BurstEffect::Make(s, opener ? opener : model, "Shells", shells);
        // The spawn functions are passed without being called; each run of one creates a fresh
        // object, so hits do not share an effect.
        w->BulletEffect = EffectTemplate{SpawnImpact};
        w->BloodEffeckt = EffectTemplate{SpawnBlood};
        w->cam = rig.camera;
        w->APS = rig.apps;
        w->gps = gps;
        w->dns = shell.dns;
        w->bs = bs;
        w->sesKaynak = rig.sound;
        // A separate field from the one above, differing only in the case of one letter; both get
        // the rig's audio source.
        w->seskaynak = rig.sound;
        w->EQSound = Clips::Get("click");
        w->Shot = true;
        w->mermiText = hud.ammoText;
        if (hud.crosshair) w->CrossRed = hud.crosshair->gameObject->GetComponent<Image>();
        // Firing goes through a hold component on the button's object, unlike the bat's fire
        // button and the reload button below, which are bound to a method through Button.
        if (fireButton) fireButton->AddComponent<WeaponFireHold>()->weapon = w;
        if (auto* b = ButtonOn(reloadButton)) b->Bind(w, &WeaponSystem::ReloadVoid, "ReloadVoid");
    };

    // The revolver: steel frame, cylinder, barrel, wooden grip; ejector, grip and trigger
    // turn gold when found.
    GameObject* revFPS = Node(s, "RevolverFPS", rig.guns, {-0.02f, 0.1f, 0.05f});
    hand(revFPS, {0, -0.06f, -0.04f});
    Part(s, "Frame", revFPS, PrimitiveType::Box, {0, 0.02f, 0.06f}, {0.05f, 0.07f, 0.12f}, steel);
    // The cylinder shape stands along y, as in the bat, so 90 degrees about x lays it along z, the
    // way the gun points. The size applies before the turn, which makes the middle value the
    // length.
    Part(s, "Barrel", revFPS, PrimitiveType::Cylinder, {0, 0.04f, 0.22f}, {0.03f, 0.12f, 0.03f}, darkSteel, {90, 0, 0});
    Part(s, "Sight", revFPS, PrimitiveType::Box, {0, 0.062f, 0.32f}, {0.008f, 0.015f, 0.01f}, darkSteel);
    // The crane is the pivot for reloading. Its x of -0.025 is cancelled by the cylinder's +0.025,
    // so when closed the cylinder sits at (0, 0.02, 0.06), the middle of the frame, and turning
    // the crane swings it out sideways.
    GameObject* crane = Node(s, "Crane", revFPS, {-0.025f, 0.0f, 0.06f});
    Part(s, "Cylinder", crane, PrimitiveType::Cylinder, {0.025f, 0.02f, 0.0f}, {0.06f, 0.045f, 0.06f}, steel, {90, 0, 0});
    GameObject* ejector = Part(s, "Ejector", crane, PrimitiveType::Cylinder, {0.025f, 0.0f, 0.08f},
                               {0.012f, 0.05f, 0.012f}, darkSteel, {90, 0, 0});
    GameObject* revGrip = Part(s, "Grip", revFPS, PrimitiveType::Box, {0, -0.06f, -0.0f}, {0.04f, 0.1f, 0.05f}, wood,
                               {-15, 0, 0});
    GameObject* trigger = Part(s, "Trigger", revFPS, PrimitiveType::Box, {0, -0.025f, 0.04f}, {0.01f, 0.03f, 0.01f},
                               darkSteel);
    GameObject* revMuzzle = Node(s, "Muzzle", revFPS, {0, 0.04f, 0.35f});
    p.revolver = revFPS->AddComponent<WeaponSystem>();
    p.revolver->RevolverBool = true;
    p.revolver->siradakiAtes = 0.6f;
    p.revolver->reloadMaxZaman = p.revolver->reloadZaman = 1.6f;
    p.revolver->Re0 = 0.15f;
    p.revolver->Re1 = 0.2f;
    // Re0 to Re7 add up to 0.15 + 0.2 + 5 x 0.17 + 0.2 = 1.4, under the 1.6 of reloadZaman; the
    // shotgun's add up to 1.15, under its 1.4.
    p.revolver->Re2 = p.revolver->Re3 = p.revolver->Re4 = p.revolver->Re5 = p.revolver->Re6 = 0.17f;
    p.revolver->Re7 = 0.2f;
    p.revolver->fireSound = Clips::Get("revolver_shot");
    // Only the revolver is given these two lists; the shotgun's stay at their defaults. The
    // renderers are looked up on the parts, which works because Part puts a MeshRenderer on each.
    p.revolver->GunsRenderer = {ejector->GetComponent<MeshRenderer>(), revGrip->GetComponent<MeshRenderer>(),
                                trigger->GetComponent<MeshRenderer>()};
    p.revolver->GunsMetarial = {darkSteel, gold};
    static const char* const kRevolverReload[8] = {"click", "dry_fire", "dry_fire", "dry_fire",
                                                   "dry_fire", "dry_fire", "dry_fire", "click"};
    ReloadEmitters(s, revFPS, p.revolver, kRevolverReload);
    firearm(p.revolver, revFPS, revMuzzle, crane, WeaponMotion::Kind::Revolver, hud.revolverFireButton,
            hud.revolverReloadButton);
    // Both guns leave the build inactive and the bat stays active, so the bat is the weapon in
    // view at the start.
    revFPS->SetActive(false);

    // The sawed-off shotgun: two short barrels over a wooden fore-end, breaking at the hinge.
    GameObject* sawFPS = Node(s, "SawoffFPS", rig.guns, {-0.02f, 0.08f, 0.02f});
    hand(sawFPS, {0, -0.07f, -0.1f});
    Part(s, "Stock", sawFPS, PrimitiveType::Box, {0, -0.04f, -0.1f}, {0.05f, 0.08f, 0.16f}, wood, {-10, 0, 0});
    Part(s, "Receiver", sawFPS, PrimitiveType::Box, {0, 0.0f, 0.0f}, {0.07f, 0.06f, 0.08f}, steel);
    // Barrels, fore-end and muzzle hang on this node and so tip together when the gun breaks open,
    // while stock, receiver and hand stay put.
    GameObject* hinge = Node(s, "Hinge", sawFPS, {0, -0.01f, 0.04f});
    Part(s, "BarrelL", hinge, PrimitiveType::Cylinder, {-0.018f, 0.025f, 0.17f}, {0.034f, 0.15f, 0.034f}, darkSteel,
         {90, 0, 0});
    Part(s, "BarrelR", hinge, PrimitiveType::Cylinder, {0.018f, 0.025f, 0.17f}, {0.034f, 0.15f, 0.034f}, darkSteel,
         {90, 0, 0});
    Part(s, "ForeEnd", hinge, PrimitiveType::Box, {0, -0.005f, 0.1f}, {0.06f, 0.035f, 0.14f}, wood);
    // Under the hinge, so the flash stays at the barrels' ends at any angle; closed, it lies at
    // (0, 0.015, 0.37) from the gun's root.
    GameObject* sawMuzzle = Node(s, "Muzzle", hinge, {0, 0.025f, 0.33f});
    p.sawoff = sawFPS->AddComponent<WeaponSystem>();
    p.sawoff->SawoffBool = true;
    p.sawoff->siradakiAtes = 0.9f;
    p.sawoff->reloadMaxZaman = p.sawoff->reloadZaman = 1.4f;
    p.sawoff->Re0 = 0.1f;
    p.sawoff->Re1 = 0.3f;
    p.sawoff->Re2 = 0.25f;
    p.sawoff->Re3 = p.sawoff->Re4 = p.sawoff->Re5 = p.sawoff->Re6 = 0.05f;
    p.sawoff->Re7 = 0.3f;
    p.sawoff->fireSound = Clips::Get("shotgun_shot");
    static const char* const kShotgunReload[8] = {"click", "dry_fire", "dry_fire", "click",
                                                  "click", "click", "click", "switch"};
    ReloadEmitters(s, sawFPS, p.sawoff, kShotgunReload);
    firearm(p.sawoff, sawFPS, sawMuzzle, hinge, WeaponMotion::Kind::Shotgun, hud.sawoffFireButton,
            hud.sawoffReloadButton);
    sawFPS->SetActive(false);
    (void)brass;

    // The read-out: clip on the left, reserve on the right.
    if (hud.ammoText) {
        auto* rt = hud.ammoText->gameObject->GetComponent<RectTransform>();
        // Moves the label the HUD already made: centred 80 from the panel's left edge and 140
        // wide, it covers 10 to 150. The reserve mirrors this on the right, covering 130 to 10
        // from that edge.
        rt->Place(0.0f, 0.5f, 80, 0, 140, 100);
        GameObject* slash = PrefabUi::Element(s, "AmmoSlash", hud.mermiPanel, 0.5f, 0.5f, 10, 0, 40, 100);
        PrefabUi::AddText(slash, "/", 44)->color = {0.7f, 0.68f, 0.64f, 1};
        GameObject* reserve = PrefabUi::Element(s, "SarjorText", hud.mermiPanel, 1.0f, 0.5f, -70, 0, 120, 100);
        Text* sarjor = PrefabUi::AddText(reserve, "0", 40);
        sarjor->color = {0.8f, 0.78f, 0.72f, 1};
        sarjor->wrap = false;
        // The guns share one reserve text, so it shows whatever was written last.
        p.revolver->sarjorText = p.sawoff->sarjorText = sarjor;
    }
    // A red dot in the crosshair that flashes with each shot at a creature.
    if (hud.crosshair) {
        GameObject* dot = PrefabUi::Element(s, "ShotDelay", hud.crosshair->gameObject, 0.5f, 0.5f, 0, 0, 12, 12);
        // The dot lies over the middle of the screen's crosshair and must not catch touches meant
        // for what is beneath.
        PrefabUi::AddImage(dot, {0.9f, 0.1f, 0.05f, 0.9f}, "round")->raycastTarget = false;
        dot->SetActive(false);
        p.revolver->shotDelayGO = p.sawoff->shotDelayGO = dot;
    }
    // Out of bullets: a button under the read-out offers the rewarded ammunition.
    if (hud.mermiPanel) {
        // The button and the panel are parented to the canvas and not to mermiPanel, so hiding the
        // read-out does not hide them.
        GameObject* c = hud.canvas;
        p.mermiReklamButton = PrefabUi::Element(s, "MermiReklamButton", c, 1.0f, 0.0f, -330, 200, 300, 80);
        Image* img = PrefabUi::AddImage(p.mermiReklamButton, {0.45f, 0.12f, 0.1f, 0.85f}, "round");
        auto* b = p.mermiReklamButton->AddComponent<Button>();
        b->targetGraphic = img;
        GameObject* glyph = PrefabUi::Element(s, "Glyph", p.mermiReklamButton, 0.5f, 0.5f, 0, 0, 300, 80);
        PrefabUi::AddText(glyph, "+ \u25B6", 40);
        p.mermiReklamButton->SetActive(false);
        p.mermiReklamPanel = PrefabUi::Element(s, "MermiReklamPanel", c, 0.5f, 0.5f, 0, 0, 1100, 420);
        PrefabUi::AddImage(p.mermiReklamPanel, {0.05f, 0.05f, 0.06f, 0.94f});
        GameObject* msg = PrefabUi::Element(s, "MermiReklamText", p.mermiReklamPanel, 0.5f, 0.0f, 0, 150, 1000, 220);
        Text* text = PrefabUi::AddText(msg, "", 42);
        // A null caption with "X" gives a label that is the same in each language, while the watch
        // button passes a Msg and follows the language. Close covers x from 120 to 280 and watch
        // from -310 to 50, which leaves 70 units between them.
        Button* close = PrefabUi::AddButton(s, "MermiReklamCloseButton", p.mermiReklamPanel, 0.5f, 1.0f, 200, -70,
                                            160, 90, shell.dns, nullptr, "X");
        // The watch button plays the rewarded video of the scene's advert controller.
        Button* watch = PrefabUi::AddButton(s, "MermiReklamWatchButton", p.mermiReklamPanel, 0.5f, 1.0f, -130, -70,
                                            360, 90, shell.dns, &kAdWatch);
        p.mermiReklamPanel->SetActive(false);
        // There is one offer for both guns, so each gets the same button, panel and text; the text
        // is left empty until one of them fills it.
        for (WeaponSystem* w : {p.revolver, p.sawoff}) {
            w->MermiReklamButton = p.mermiReklamButton;
            w->MermiReklamPanel = p.mermiReklamPanel;
            w->MermiReklamText = text;
        }
        // Opening and closing go to the revolver whichever gun is held; it has the same panel
        // pointer as the shotgun.
        b->Bind(p.revolver, &WeaponSystem::MermiReklamPanelVoid, "MermiReklamPanelVoid");
        close->Bind(p.revolver, &WeaponSystem::MermiReklamPanelOffVoid, "MermiReklamPanelOffVoid");
        {
            // The controller is made only along with the offer, so without a mermiPanel p.ads
            // keeps its default. It sits on an object of its own and stays active while the panel
            // is hidden.
            p.ads = s.CreateObject("AdController")->AddComponent<AdController>();
            p.ads->gps = gps;
            p.ads->aps = rig.apps;
            p.ads->MermiReklamPanel = p.mermiReklamPanel;
            watch->Bind(p.ads, &AdController::ShowRewardedAd, "ShowRewardedAd");
        }
    }

    // Without a holder the weapons still exist, but the switch button stays unbound.
    if (gps) {
        gps->BaseballBateFPS = batFPS;
        gps->RevolverFPS = revFPS;
        gps->SawoffFPS = sawFPS;
        if (auto* b = ButtonOn(hud.weaponSwitchButton)) b->Bind(gps, &GunsPrefaps::WeaponSelectButton, "WeaponSelectButton");
    }
    // The mouse's left button, while it looks, swings the bat as F does (the guns read it
    // themselves while held).
    if (hud.keys) hud.keys->bindings.push_back({Key::MouseLeft, GamepadButton::Count, {hud.baseballFireButton}});
    return p;
}

}  // namespace nl
