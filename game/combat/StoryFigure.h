#pragma once
// The people and apparitions of the story, built of primitives in a late-1990s low-poly
// look: Carl (red jacket, jeans, cap), the girl figure (white dress, long black hair, grey
// skin, dark eyes), Milena (school uniform, plaits), the black ghost (a tall hooded shape
// with two cold eyes) and the cut scene's creature (hunched and long-armed). The root
// carries the nav agent and the animator: float "hiz" swings the legs and arms at the
// walking speed, the body breathes and sways while it stands, bool "look" turns the head
// aside, bool "sit" sits it down (Milena), bool "growl" raises the creature's arms.
#include <glm/glm.hpp>

namespace nl {

class Animator;
class AudioSource;
class GameObject;
class NavAgent;
class Scene;
class Transform;

struct StoryFigure {
    enum class Look { Carl, Girl, Milena, BlackGhost, Creature };

    GameObject* root = nullptr;     // at the feet
    GameObject* body = nullptr;     // "Figure": everything that is seen
    GameObject* head = nullptr;
    NavAgent* agent = nullptr;
    Animator* anim = nullptr;
    AudioSource* voice = nullptr;  // positional

    static StoryFigure Build(Scene& scene, const char* name, Look look, glm::vec3 feet, float yaw, float speed);

    // Turns `me` about the vertical to face `poz`, then moves `poz` to the x and z of `next`
    // at `me`'s height (what Carl and Milena do each frame while they look at something).
    static void FaceAndFollow(Transform& me, glm::vec3& poz, const Transform* next);
};

}  // namespace nl
