/*
 * Each frame works out whether a cut scene is playing, offers the fast button if that scene was
 * seen before, and raises or restores the time scale. The steps run in that order, so when a scene
 * ends the offer, the hold and the raised speed all end in the same frame.
 */
#include "game/prefabs/CutSceneSpeed.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/shell/ComfortPref.h"

namespace nl {

void CutSceneSpeed::LateUpdate() {
    Scene* s = gameObject ? gameObject->scene() : nullptr;
    if (!s || !hintButton) return;
    const bool running = time().timeScale > 0.0;
    const bool dead = gameOverPanel && gameOverPanel->activeInHierarchy();
    const bool story = !hintButton->activeInHierarchy() && !dead;
    // Starting needs a running game, ending does not look at it: a pause in the middle neither
    // ends the scene nor counts it twice.
    if (story && running && !playing_) {
        playing_ = true;
        const Camera* cam = Camera::Rendering(*s);
        const std::string camera = cam && cam->gameObject ? cam->gameObject->name : "";
        id_ = s->name() + "/" + camera + "/" + std::to_string(++begun_[camera]);
    } else if (!story && playing_) {
        playing_ = false;
        ComfortPref::MarkSeen(settings(), id_);
    }
    const bool offered = playing_ && ComfortValues::Read(settings()).fastCutScenes == 1 &&
                         ComfortPref::Seen(settings(), id_);
    if (fastButton && fastButton->gameObject->activeSelf() != offered) fastButton->gameObject->SetActive(offered);
    const bool held = offered && ((fastButton && fastButton->pressed) || input().GetKey(Key::E) ||
                                  input().GetButton(GamepadButton::A));
    if (raised_ && time().timeScale != kFastScale) raised_ = false;  // paused meanwhile, or a chapter set its own
    // Only the speed this raised is put back: a pause (0) or a chapter's own slow motion
    // stays the chapter's.
    if (held && !raised_ && time().timeScale == 1.0) {
        time().timeScale = kFastScale;
        raised_ = true;
    } else if (!held && raised_) {
        // Exact comparison works here, as the scale is tested against the very constant that was
        // stored.
        if (time().timeScale == kFastScale) time().timeScale = 1.0;
        raised_ = false;
    }
}

}  // namespace nl
