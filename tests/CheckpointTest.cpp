// Checkpoints and save points on the real engine: the stores' keys and write windows, the
// cell doors shown open again, every arrival and save spot of every scene on walkable
// ground, the save question in every language, and a save's commit window surviving a
// kill at any moment.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/PlayDriver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/nav/NavSystem.h"
#include "engine/ui/Graphic.h"
#include "game/ChapterTable.h"
#include "game/GameScenes.h"
#include "game/player/CharacterControl.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/progress/AblockPosition.h"
#include "game/progress/AblockPref.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/Basement2Position.h"
#include "game/progress/BasementPosition.h"
#include "game/progress/BasementPref2.h"
#include "game/progress/CameraPref.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/progress/ExitorPosition.h"
#include "game/progress/PassDoorsPref.h"
#include "game/progress/SaveGame.h"
#include "game/progress/UpstaiePosition.h"
#include "game/shell/DilNumber.h"
#include "game/text/SavePointText.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

// A store as a scene authors it: on its own object, naming itself as the one its
// switch-off routine disables.
struct StoreCase {
    const char* name;
    std::vector<std::pair<const char*, std::function<int&(Behaviour&)>>> keys;  // in declaration order
    std::function<Behaviour*(GameObject&, bool erase)> make;  // `erase`: the authored `delete`
    double switchOff;  // seconds after start; 0: only other behaviours switch it off
};

// Adds the store, naming itself in `self` when it has such a field.
template <class T>
std::function<Behaviour*(GameObject&, bool)> Make(T* T::*self = nullptr) {
    return [self](GameObject& o, bool erase) {
        auto* s = o.AddComponent<T>();
        if (self) s->*self = s;
        s->delete_ = erase;
        return s;
    };
}

template <class T>
std::function<int&(Behaviour&)> F(int T::*f) {
    return [f](Behaviour& b) -> int& { return static_cast<T&>(b).*f; };
}

std::vector<StoreCase> Stores() {
    using A = AblockPref;
    using E = ExitorFrontDoorPrefab;
    return {
        {"AblockPref",
         {{"jd", F(&A::JanitorDoorPref)}, {"cd", F(&A::ClassDoorPref)}, {"abbd", F(&A::BBlockDoorPref)},
          {"ck", F(&A::ClassKeyPref)}, {"jk", F(&A::JanitorKeyPref)}, {"tv", F(&A::TvPref)}, {"ta", F(&A::TapePref)},
          {"pl", F(&A::PadLock)}, {"uskc", F(&A::UpStairKeyCard)}, {"usd", F(&A::UpStairDoor)},
          {"scmp", F(&A::sublitcm)}, {"abep", F(&A::ABlockExitPosition)}, {"bbep", F(&A::BBlockExitPosition)},
          {"eep", F(&A::ExitorExitPosition)}, {"mgp", F(&A::MilenaGigglePref)}, {"tdp", F(&A::ToiletDoorGicirdamaPref)},
          {"tdp2", F(&A::ToiletDoorGicirdamaPref2)}, {"mc1", F(&A::MCollider1)}, {"mc2", F(&A::MCollider2)},
          {"mc3", F(&A::MCollider3)}},
         Make(&A::aps),
         1.5},
        {"ExitorFrontDoorPrefab",
         {{"fd", F(&E::FrontDoorPref)}, {"bd", F(&E::BasementDoorPref)}, {"bk", F(&E::BasementKeyPref)},
          {"ed", F(&E::ExitorDoorPref)}, {"byd", F(&E::BackrDoorPref)}, {"mwd", F(&E::MilenaWalkPref)},
          {"l1p", F(&E::Lamp1Pref)}, {"l2p", F(&E::Lamp2Pref)}, {"pbdp", F(&E::PLayerBackDoorPositionPref)},
          {"pbds", F(&E::PLayerBasementDoorPositionPref)}},
         Make(&E::efdps),
         1.0},
        {"BBlockPreff",
         {{"drd", F(&BBlockPreff::DressingRoomDoorPref)}, {"drod", F(&BBlockPreff::DressingRoomDoorOpenPref)},
          {"ckp", F(&BBlockPreff::CabinetKeyPref)}},
         Make(&BBlockPreff::bps),
         1.0},
        {"CameraPref",
         {{"cam", F(&CameraPref::cameramanPref)}},
         Make(&CameraPref::cps),
         1.0},
        {"PassDoorsPref",
         {{"320", F(&PassDoorsPref::Door320)}, {"203", F(&PassDoorsPref::Door203)}, {"303", F(&PassDoorsPref::Door303)},
          {"023", F(&PassDoorsPref::Door023)}, {"032", F(&PassDoorsPref::Door032)}},
         Make<PassDoorsPref>(),
         0},
        {"BasementPref2",
         {{"ocp", F(&BasementPref2::OilCanInt)}, {"op", F(&BasementPref2::OilInt)},
          {"ghp", F(&BasementPref2::GeneratorHandleInt)}, {"qdp", F(&BasementPref2::QuitDoorInt)}},
         Make(&BasementPref2::bp2),
         1.0},
        {"BasementPosition",
         {{"b1p", F(&BasementPosition::Basement1Position)}, {"b1vp", F(&BasementPosition::Basement1VentPosition)},
          {"b2p", F(&BasementPosition::Basement2Position)}},
         Make<BasementPosition>(),
         0},
        {"SaveGame",
         {{"esp", F(&SaveGame::ExitorSavePoz)}, {"absp", F(&SaveGame::ABlockSavePoz)},
          {"bspp", F(&SaveGame::BasementSavePoz)}},
         Make(&SaveGame::sgs),
         0},
    };
}

// Each store loads every key when its scene starts, writes each field back under its own
// key while enabled, stops writing at its switch-off, and erases everything with `delete`.
TEST(CheckpointStores, LoadWriteAndSwitchOffByTheirKeys) {
    for (const StoreCase& c : Stores()) {
        SCOPED_TRACE(c.name);
        // Loaded: each key alone at 1 reaches its own field and no other.
        for (size_t k = 0; k < c.keys.size(); ++k) {
            test::TestEngine t;
            t.engine.settings.SetInt(c.keys[k].first, 1);
            Behaviour* store = nullptr;
            t.Load("s", [&](Scene& s) { store = c.make(*s.CreateObject("Store"), false); });
            for (size_t i = 0; i < c.keys.size(); ++i)
                EXPECT_EQ(c.keys[i].second(*store), i == k ? 1 : 0) << c.keys[k].first << " loaded into field " << i;
        }
        test::TestEngine t;
        Behaviour* store = nullptr;
        t.Load("s", [&](Scene& s) { store = c.make(*s.CreateObject("Store"), false); });
        const double started = t.engine.time.time;
        // Written while enabled: each field alone at 1 goes to its own key and no other.
        for (size_t k = 0; k < c.keys.size(); ++k) {
            for (size_t i = 0; i < c.keys.size(); ++i) c.keys[i].second(*store) = i == k ? 1 : 0;
            t.Frames(2);  // at least one physics step, for the stores that write in it
            for (size_t i = 0; i < c.keys.size(); ++i)
                EXPECT_EQ(t.engine.settings.GetInt(c.keys[i].first, -1), i == k ? 1 : 0) << "field " << k << " written to " << c.keys[i].first;
        }
        for (size_t i = 0; i < c.keys.size(); ++i) c.keys[i].second(*store) = 0;
        t.Frames(2);
        if (c.switchOff > 0) {
            t.Seconds(c.switchOff - 0.1 - (t.engine.time.time - started));
            EXPECT_TRUE(store->enabled) << "still writing just before its switch-off";
            t.Seconds(0.2);
            EXPECT_FALSE(store->enabled) << "switched off after " << c.switchOff << " s";
            c.keys[0].second(*store) = 1;
            t.Frames(3);
            EXPECT_EQ(t.engine.settings.GetInt(c.keys[0].first), 0) << "off, a change lives in memory only";
        } else {
            t.Seconds(3);
            EXPECT_TRUE(store->enabled) << "only the chapter switches it off";
        }
    }
    for (const StoreCase& c : Stores()) {
        SCOPED_TRACE(std::string(c.name) + " delete");
        test::TestEngine t;
        t.engine.settings.SetInt(c.keys[0].first, 1);
        t.engine.settings.SetInt("unrelated", 7);
        Behaviour* store = nullptr;
        t.Load("s", [&](Scene& s) {
            GameObject* o = s.CreateObject("Store");
            o->SetActive(false);  // authored before it wakes
            store = c.make(*o, true);
            o->SetActive(true);
        });
        EXPECT_FALSE(t.engine.settings.HasKey("unrelated")) << "delete erases every stored setting";
        EXPECT_EQ(c.keys[0].second(*store), 0);
    }
}

// The cell doors opened before stand open 0.1 s after the basement loads.
TEST(CheckpointStores, OpenedCellDoorsStandOpenAgain) {
    test::TestEngine t;
    t.engine.settings.SetInt("203", 1);
    t.engine.settings.SetInt("032", 1);
    PassDoorsPref* p = nullptr;
    std::vector<Animator*> anims;
    t.Load("s", [&](Scene& s) {
        p = s.CreateObject("Cells")->AddComponent<PassDoorsPref>();
        for (int i = 0; i < 5; ++i) anims.push_back(s.CreateObject("Cell" + std::to_string(i))->AddComponent<Animator>());
        p->door320Anim = anims[0], p->Door203Anim = anims[1], p->Door303Anim = anims[2], p->Door023Anim = anims[3],
        p->Door032Anim = anims[4];
    });
    t.Frames(3);
    for (Animator* a : anims) EXPECT_FALSE(a->GetBool("pdo")) << "not before 0.1 s";
    t.Seconds(0.1);
    const bool open[] = {false, true, false, false, true};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(anims[size_t(i)]->GetBool("pdo"), open[i]) << "door " << i;
}

// Every spot where a positioner or a save point puts the player, in every scene that
// holds one, lies on that scene's walkable ground: the feet (1 m below the body's spot) on
// the nav mesh, so that an arrival never lands in a wall or in the air.
TEST(CheckpointSpots, EveryArrivalAndSaveSpotStandsOnWalkableGround) {
    test::TestEngine t;
    RegisterGameScenes(t.engine.scenes);
    int checked = 0;
    for (const ChapterRow& row : ChapterTable::Rows()) {
        const std::string name = row.scene;
        t.engine.scenes.LoadNow(ChapterTable::BuildIndex(row));
        Scene& s = *t.engine.scene();
        std::vector<ArrivalSpot> spots;
        for (GameObject* o : s.Objects()) {
            auto add = [&](std::span<const ArrivalSpot> v) { spots.insert(spots.end(), v.begin(), v.end()); };
            // Positioners that hold the player (a store without a player places no one).
            if (auto* p = o->GetComponent<AblockPosition>(); p && p->PlayerTransform) add(AblockPosition::Spots());
            if (auto* p = o->GetComponent<ExitorPosition>(); p && p->PlayerTransform) add(ExitorPosition::Spots());
            if (auto* p = o->GetComponent<Basement2Position>(); p && p->PlayerTransform) add(Basement2Position::Spots());
            if (auto* p = o->GetComponent<UpstaiePosition>(); p && p->PlayerTransform) add(UpstaiePosition::Spots());
            if (auto* p = o->GetComponent<BasementPosition>(); p && p->PlayerTransform) add(p->Spots());
            if (auto* g = o->GetComponent<SaveGame>(); g && g->SaveGameCollider)
                spots.push_back({"save spot", {g->Position[0], g->Position[1], g->Position[2]}, g->Rotation[1]});
        }
        // Each positioner of the row is in the scene.
        const std::pair<unsigned, bool> held[] = {
            {kAblockPosition, s.Find("GameManager") && s.Find("GameManager")->GetComponent<AblockPosition>()},
            {kExitorPosition, s.Find("GameManager") && s.Find("GameManager")->GetComponent<ExitorPosition>()},
            {kBasement2Position, s.Find("GameManager") && s.Find("GameManager")->GetComponent<Basement2Position>()},
            {kUpstaiePosition, s.Find("GameManager") && s.Find("GameManager")->GetComponent<UpstaiePosition>()}};
        for (auto [kind, there] : held) EXPECT_EQ(bool(row.arrivals & kind), there) << name << " positioner " << kind;
        auto& nav = s.System<NavSystem>();
        for (const ArrivalSpot& spot : spots) {
            ++checked;
            glm::vec3 feet = spot.position - glm::vec3(0.0f, 1.0f, 0.0f), on;
            ASSERT_TRUE(nav.SamplePosition(feet, on, 1.0f)) << name << ": " << spot.name << " is nowhere near walkable ground";
            EXPECT_LT(glm::distance(glm::vec2(on.x, on.z), glm::vec2(feet.x, feet.z)), 0.1f)
                << name << ": " << spot.name << " is off the walkable ground; the nearest is at (" << on.x << ", " << on.y
                << ", " << on.z << ")";
            EXPECT_NEAR(on.y, feet.y, 0.15f) << name << ": " << spot.name << ": the floor under it is not at the feet";
            // The level marks it with a named spot, so its map shows where the code puts him.
            bool marked = false;
            for (GameObject* o : s.Objects()) {
                glm::vec3 at = o->transform.position();
                float yawDiff = std::fmod(std::fabs(o->transform.localEulerAngles().y - spot.yaw) + 180.0f, 360.0f) - 180.0f;
                marked |= o->transform.children().empty() && glm::distance(at, feet) < 0.01f && std::fabs(yawDiff) < 0.5f;
            }
            EXPECT_TRUE(marked) << name << ": " << spot.name << " has no spot in the level at its feet, facing its yaw";
        }
    }
    EXPECT_GE(checked, 14) << "the school's positioners and its three save points";
}

// The question and its answers follow the language; French keeps its no-break space.
TEST(SavePoint, AsksInTheChosenLanguage) {
    const Lang langs[] = {Lang::English, Lang::Turkce, Lang::ruski, Lang::Ispanyolca, Lang::Almanca, Lang::Fransizca, Lang::Cince};
    const char* const questions[] = {"Are you sure you want to save?", "Kaydetmek istediğinize emin misiniz?",
                                     "Вы уверены, что хотите сохранить?", "¿Estás seguro de que quieres guardar el juego?",
                                     "Sind Sie sicher, dass Sie das Spiel speichern möchten?",
                                     "Êtes-vous sûr de vouloir sauvegarder la partie\xC2\xA0?", "您确定要保存游戏吗？"};
    const char* const yes[] = {"Yes", "Evet", "ДА", "Sí", "Ja", "Oui", "是的"};
    const char* const no[] = {"No", "Hayır", "Нет", "No", "Nein", "Non", "不"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(questions[i]);
        test::TestEngine t;
        RegisterGameScenes(t.engine.scenes);
        t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf("3SchoolAblock"));
        Scene& s = *t.engine.scene();
        s.Find("GameManager")->GetComponent<DilNumber>()->Select(langs[i]);
        auto* sg = s.Find("SaveGameGO")->GetComponent<SaveGame>();
        sg->SavePanelVoid();
        EXPECT_TRUE(s.Find("SavingPanelGO")->activeInHierarchy());
        EXPECT_EQ(sg->SaveGameText->text, questions[i]);
        EXPECT_EQ(sg->SaveGameYesText->text, yes[i]);
        EXPECT_EQ(sg->SaveGameNoText->text, no[i]);
        EXPECT_FALSE(sg->css->enabled) << "the player is frozen while the question is open";
    }
}

// The game killed at any moment of a save's commit window leaves a stored file that loads
// to the state before the save or to the whole saved state, never a mix of the two.
TEST(SavePoint, KilledDuringTheCommitWindowKeepsOneWholeState) {
    // Before the save: stored by the last commit. The save changes all of them in memory.
    struct Key {
        const char* key;
        int before, saved;
    };
    const Key keys[] = {{"absp", 0, 1}, {"abep", 1, 0}, {"jd", 0, 1}, {"ck", 0, 1}, {"phs", 100, 37}, {"cam", 0, 0}};
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string dir = test::TempDir("savekill");
        {
            Settings st;
            st.Open(dir);
            st.SetInt("h", 0);
            for (const Key& k : keys) st.SetInt(k.key, k.before);
            ASSERT_TRUE(st.Flush());
        }
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            test::TestEngine t(dir);
            RegisterGameScenes(t.engine.scenes);
            t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf("3SchoolAblock"));
            Scene& s = *t.engine.scene();
            t.Seconds(3);  // every store has loaded and switched itself off
            auto* sg = s.Find("SaveGameGO")->GetComponent<SaveGame>();
            sg->abps[0]->JanitorDoorPref = 1;
            sg->abps[0]->ClassKeyPref = 1;
            sg->pphs->PlayerHealt = 37;
            sg->ABlockSaveVoid();
            char c = 1;
            if (write(ready[1], &c, 1) != 1) _exit(3);
            // Frames at about the pace of a phone, so the window lasts a good part of a second.
            for (;;) {
                t.Frames(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(4));
            }
        }
        close(ready[1]);
        char c = 0;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + round * 45));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        Settings st;
        ASSERT_TRUE(st.Open(dir));
        ASSERT_EQ(st.openResult(), "loaded");
        const bool saved = st.GetInt("absp", -1) == 1;
        for (const Key& k : keys)
            EXPECT_EQ(st.GetInt(k.key, -1), saved ? k.saved : k.before)
                << k.key << " of the " << (saved ? "saved" : "earlier") << " state";
    }
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

// The second basement's vent positioner is authored off; switched on (as the vent climb
// does for 0.2 s) it holds the player at the vent's far end, and off again it lets go.
TEST(CheckpointSpots, TheVentClimbHoldsThePlayerOnlyWhileSwitchedOn) {
    test::TestEngine t;
    RegisterGameScenes(t.engine.scenes);
    t.engine.scenes.LoadNow(ChapterTable::BuildIndex(ChapterTable::Of(Chapter::Basement2)));
    Scene& s = *t.engine.scene();
    auto* b2ps = s.Find("GameManager")->GetComponent<Basement2Position>();
    ASSERT_NE(b2ps, nullptr);
    Transform& body = s.Find("Player")->transform;
    t.Seconds(2);
    EXPECT_FALSE(b2ps->enabled);
    EXPECT_GT(glm::distance(body.position(), Basement2Position::kVentEndSpot.position), 5.0f);
    b2ps->enabled = true;
    t.Seconds(0.2);
    EXPECT_LT(glm::distance(body.position(), Basement2Position::kVentEndSpot.position), 0.01f);
    b2ps->enabled = false;
    t.Seconds(1);
    EXPECT_LT(glm::distance(body.position(), Basement2Position::kVentEndSpot.position), 0.05f)
        << "let go, he stands on the raised floor at the vent's end";
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

// Block A's arrival rules, case by case: the story phase first, then the door he came
// through (the Block B door over the back door), and the classroom's geography shown when
// he wakes there.
TEST(CheckpointSpots, BlockAArrivalRules) {
    struct Case {
        int cam, abep, bbep;
        const ArrivalSpot* spot;  // null: left where he stood
        bool classroomShown;
    } cases[] = {
        {1, 1, 1, &AblockPosition::kFootageSpot, false},
        {1, 0, 0, &AblockPosition::kFootageSpot, false},
        {2, 0, 0, &AblockPosition::kClassroomSpot, true},
        {2, 1, 0, &AblockPosition::kBackDoorSpot, false},
        {2, 0, 1, &AblockPosition::kBBlockDoorSpot, true},  // the classroom rule runs, then the door wins
        {0, 1, 0, &AblockPosition::kBackDoorSpot, false},
        {3, 1, 1, &AblockPosition::kBBlockDoorSpot, false},
        {0, 0, 0, nullptr, false},
        {-1, 1, 1, nullptr, false},  // a negative phase ignores the exit flags too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cam " + std::to_string(c.cam) + " abep " + std::to_string(c.abep) + " bbep " + std::to_string(c.bbep));
        test::TestEngine t;
        const glm::vec3 start(5.0f, 1.0f, 5.0f);
        GameObject *player = nullptr, *classroom = nullptr;
        CameraPref* cps = nullptr;
        AblockPref* abps = nullptr;
        t.Load("s", [&](Scene& s) {
            player = s.CreateObject("Player");
            player->transform.localPosition = start;
            classroom = s.CreateObject("MeshClass");
            classroom->SetActive(false);
            GameObject* m = s.CreateObject("Stores");
            cps = m->AddComponent<CameraPref>();
            abps = m->AddComponent<AblockPref>();
            auto* p = m->AddComponent<AblockPosition>();
            p->PlayerTransform = &player->transform;
            p->cps = cps;
            p->abps = abps;
            p->MeshClassGO = classroom;
        });
        // As the stores hold them once loaded (a negative phase is never stored, only set).
        cps->cameramanPref = c.cam;
        abps->ABlockExitPosition = c.abep;
        abps->BBlockExitPosition = c.bbep;
        t.Frames(3);
        glm::vec3 want = c.spot ? c.spot->position : start;
        EXPECT_LT(glm::distance(player->transform.position(), want), 1e-4f);
        if (c.spot) EXPECT_NEAR(WrapDegrees(YawOf(player->transform) - c.spot->yaw), 0.0f, 0.01f);
        EXPECT_EQ(classroom->activeSelf(), c.classroomShown);
    }
}

}  // namespace
}  // namespace nl
