#pragma once
// The footage room among the test rooms ("FootageRoom", with --test-rooms): Carl and the
// apparitions of the school on a stretch of corridor, for plays and tests; not part of the
// game's scenes. It plays as Block A.
//
// A hall x -6..6, z -4..12, the player at (0, 0, -2) facing +z. Carl ("Carl", with
// CarlAiAblock) stands at (0, 0, 0) facing +z; his first door "Hedef1" at (-4, 0, 6) with
// the zone "Door21", the second "Hedef2" at (4, 0, 6) with "Door22", the Block B door
// "Hedef3" at (0, 0, 10.5) with its inert padlock "PadLockNull" (its button
// "PadLockNullHand"), the working one "PadLock" and the door's zone "BBlockDoorCollider"
// (hidden), and the sign "PasswordWorl". The button "CarlStartButton" stands in for the
// opening shot that calls AblockCameraStartVoid.
namespace nl {

class Scene;

void BuildFootageRoom(Scene& scene);

}  // namespace nl
