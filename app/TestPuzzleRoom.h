#pragma once
// The puzzle room among the test rooms ("PuzzleRoom", with --test-rooms), for the plays
// and tests of the school's shared pieces; not part of the game's scenes. It plays as
// Block A (its stores, with "pl" and "abbd" for the keypad).
//
// A hall of 10 x 8 m (x -5..5, z -4..4), the player at (0, 0, -2) facing +z. On the north
// wall at (-2, 1.5, 3.88) hangs Block A's keypad (code 3, 5, 7), working from the start; the
// spot "KeypadSpot" (-2, 0, 3.05) stands before it. Beside it a doorway at x = 2 is barred
// by "Passwordwordl", which the accepted code takes away. A treasure chest (combination
// 1, 0, 9, 3) stands at (3.5, 0, 1.5), its padlock towards -z and its zone "chest" in
// front, with Block A's chest pickups "ammo0" and "ammo1" inside.
namespace nl {

class Scene;

void BuildPuzzleRoom(Scene& scene);

}  // namespace nl
