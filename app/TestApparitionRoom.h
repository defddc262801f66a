#pragma once
// The apparition room among the test rooms ("ApparitionRoom", with --test-rooms): the
// school's scripted figures at night, for plays, tests and a look; not part of the game's
// scenes. It plays as the vent chapter.
//
// A hall x -6..6, z -4..14, the player at (0, 0, -2) facing +z.
// - "HorrorGirl" (HorrorGirlAI) starts at (-4, 0, 12) and walks at the player, whispering.
// - "Milena" (MilenaScript) walks from (5, 0, 12) to her seat "MilenaSeat" (3, 0, 6); the
//   button "MilenaSitButton" sits her down to sing, facing the player, and
//   "MilenaLeaveButton" sends her away to "MilenaExit" (5, 0, 13).
// - "BlackGhostFigure" (BlackGhost) stands screaming at (0, 0, 4); touching it leaves the
//   blood "GhostBlood" and kills the creature "PenCreature" in its pen (x 3..6, z -4..-1).
// - "CutCreature" (CreautureCut) walks from (-5, 0, 2) to "CutGoal" (-3, 0, 4), growls
//   ("GrowlSound") 10 s after the start for 5 s, then comes for the player.
namespace nl {

class Scene;

void BuildApparitionRoom(Scene& scene);

}  // namespace nl
