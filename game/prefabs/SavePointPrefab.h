#pragma once
// A chapter's save point: its zone (tag "SavePoint") on the save point object "SaveGameGO"
// (which holds the chapter's SaveGame), the action button "SaveGameHand" in the HUD's action place, the
// question panel "SavingPanelGO" with its yes and no buttons ("SaveGameYesButton",
// "SaveGameNoButton"), and the saving line "LoadingPanelSavingText" on the chapter's
// loading panel. The yes button is bound to the routine of the chapter's save point.
#include <glm/glm.hpp>

namespace nl {

class GameObject;
class LoadingPanel;
class SaveGame;
class Scene;
class Transform;
struct HudPrefab;

class SavePointPrefab {
public:
    enum class Which { Exitor, ABlock, Basement };

    // `feet` and `yaw` are the save spot: where the player stands when the chapter loads
    // after a save, and where the zone is.
    static void Build(Scene& scene, SaveGame& sgs, const HudPrefab& hud, LoadingPanel& loading, Which which,
                      glm::vec3 feet, float yaw);

    static constexpr float kBodyLift = 1.0f;  // the save spot holds the body's centre, 1 m above the feet
};

}  // namespace nl
