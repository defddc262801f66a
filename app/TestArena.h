#pragma once
// The arena among the test rooms ("Arena", with --test-rooms): a walled hall of 24 x 24 m
// for fights, plays and benchmarks; not part of the game's scenes.
//
// The player stands at (0, 0, -9) facing +z with the bat, revolver and shotgun the stored
// record gives him. "ArenaZombie" (a lumbering creature) patrols at z = 3 between "h1"
// at (-4, 0, 3) and "h2" at (4, 0, 3); "ArenaZombie2" stands at (-7, 0, 8); the ghost
// "ArenaGhost" patrols between "h1" at (8, 0, 8) and "h2" at (3, 0, 8). Creatures see
// 11 m (the ghost 9 m). A "resurrect" zone glows on the floor around (-8, 0, -8); a medkit
// lies at (8, 0, -8) (the arena plays as Block B, with Block B's pickups): "ammo2" (one
// revolver bullet) at (-3, 0, -7), "ammo4" (one shell) at (3, 0, -7), and in the chest by
// the south wall, shown once "bbcp" is 1, "ammo0" (2 revolver), "ammo1" (1 shell) and the
// gold grip "ammo7" with its panel "WeaponGoldPanel".
namespace nl {

class Scene;

void BuildArena(Scene& scene);

}  // namespace nl
