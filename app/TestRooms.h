#pragma once
// Rooms for the driver's own plays and the player tests; not part of the game's scenes
// (the executable offers them with --test-rooms).
//
// "TestRoom": two rooms of 16 x 7 m joined by a 1.6 m doorway in the wall at z = 0, the
// player at (0, 0, -5) facing the door (+z). South room: a "Sun" floor patch around
// (-5, 0, -4) and a "water" patch around (5, 0, -4). North room: the lamp's zone
// "LampZone" around (4, 0, 4) with the lamp beside it, and a medkit lying at (-5, 0, 4)
// (the room plays as Block B, one of the chapters that hold a medkit).
namespace nl {

class SceneManager;
class Scene;

void RegisterTestRooms(SceneManager& scenes);
void BuildTestRoom(Scene& scene);

}  // namespace nl
