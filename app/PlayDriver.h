#pragma once
// The fingers of a player on the running game, for the play runner and the tests: taps
// through the hit test, a thumb on the stick walking the nav mesh, a finger dragging on
// the look area, a finger held on a widget. Each move returns "" when it is done, else
// why it could not be done.
#include <functional>
#include <map>
#include <string>

#include <glm/glm.hpp>

namespace nl {

class CharacterControl;
class Engine;
class GameObject;
class Transform;

class PlayDriver {
public:
    static constexpr double kStep = 1.0 / 60.0;

    // `frame` runs one frame of the game; without one, the engine's frame of 1/60 s.
    explicit PlayDriver(Engine& engine, std::function<void()> frame = nullptr);

    // Taps the button at its centre (or, when that is covered, at a point of it that
    // shows): only if it is shown, interactable and on top there.
    std::string Press(const std::string& object);
    // Walks along the nav mesh into the zone with the tag (the nearest one) until the
    // player stands still with his interaction collider in it.
    std::string Walk(const std::string& tag);
    // Walks the player's feet to the point (within 0.35 m).
    std::string WalkTo(glm::vec3 feet);
    // Turns the view by dragging on the look area: yaw 0 along +z, 90 along +x; pitch
    // above the horizon.
    std::string Look(float yaw, float pitch);
    // Turns the view the same way until the crosshair (the camera's line of sight) lies on
    // the object: the centre of its collider or trigger when it has one, else its own.
    std::string Aim(const std::string& object);
    // How far the crosshair may lie off the aimed point, in degrees.
    static constexpr float kAimTolerance = 0.75f;
    // A finger down on the object's centre, slid by `slide` (halves of its size, y up).
    std::string Hold(const std::string& object, glm::vec2 slide = glm::vec2(0.0f));
    std::string Release(const std::string& object);
    // A finger down on the object's centre, moved in the next frame by (X right, Y up)
    // halves of its size, and lifted: one drag, as a thumb flicks the look area.
    std::string Drag(const std::string& object, glm::vec2 slide);
    // Puts the player on the walkable ground nearest the middle of the zone with the tag,
    // facing that middle, and lets a physics step report the zone: for tests of what a
    // zone offers, without the walk there. A zone switched off still marks its place.
    std::string Stand(const std::string& tag);

    void Frames(long n);
    void Seconds(double seconds);
    // Forgets the fingers held down (the engine started again).
    void LetGoAll() { held_.clear(); }

    // What a player means by a name: a path `Parent/Child`, or the first object of the
    // name that is shown, else the first one.
    GameObject* Find(const std::string& name) const;
    bool Shown(const std::string& name) const;
    // The label on the object or its first child label ("<no label NAME>" without one).
    std::string TextOf(const std::string& name) const;
    CharacterControl* Player() const;

private:
    std::string Move(glm::vec3 goal, const std::string& zoneTag);

    struct Held {
        int finger = 0;
        glm::vec2 at{0.0f};
    };
    Engine& engine_;
    std::function<void()> frame_;
    std::map<std::string, Held> held_;  // objects a finger holds down
};

// Heading of a body in degrees: 0 along +z, 90 along +x.
float YawOf(const Transform& t);
// An angle in degrees brought into [-180, 180).
float WrapDegrees(float degrees);

}  // namespace nl
