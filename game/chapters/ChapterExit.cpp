/*
 * Runs a chapter's way out as one coroutine, so the game keeps running during the waits.
 */
#include "game/chapters/ChapterExit.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace nl {

// The exit is taken by value, so its callbacks live on in the coroutine across the waits.
Routine Leave(Behaviour& owner, ChapterExit exit, GameObject* loadingPanel, AudioSource* source) {
    co_await Wait(exit.before);
    Show(loadingPanel, true);
    if (exit.atPanel) exit.atPanel();
    if (source && exit.sound) source->PlayOneShot(exit.sound);
    if (exit.settle > 0) co_await Wait(exit.settle);
    if (exit.commit) exit.commit();
    co_await Wait(exit.hold);
    owner.scenes().LoadSceneAsync(ChapterTable::Of(exit.to).scene);
}

}  // namespace nl
