/*
 * Keeps each wheel's rotation in step with its digit in _numberArray, which is what a lock
 * compares. The buttons act on the wheel that _changeRuller selects, and the first press also
 * switches on the glow that MoveRulles updates.
 */
#include "game/puzzles/DialWheels.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/puzzles/PadLockEmissionColor.h"

namespace nl {

namespace {

// Multiplying on the right turns the wheel about its own x axis, whatever way it already faces.
void TurnAboutX(GameObject* wheel, float degrees) {
    if (!wheel) return;
    wheel->transform.localRotation = wheel->transform.localRotation * glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}

}  // namespace

void DialWheels::Awake() {
    for (GameObject* wheel : _rullers) TurnAboutX(wheel, -144.0f);
}

void DialWheels::Press() {
    if (sesKaynak && clickSound) sesKaynak->PlayOneShot(clickSound);
    _isActveEmission = true;
}

void DialWheels::Turn(float degrees, int step) {
    Press();
    _scroolRuller = 36;
    if (_rullers.empty()) return;
    size_t i = size_t(_changeRuller) % _rullers.size();
    TurnAboutX(_rullers[i], degrees);
    // The added 10 keeps the sum from going negative, since % would keep the sign: 0 turned down
    // gives (0 - 1 + 10) % 10 = 9, and 9 turned up gives 20 % 10... that is, (9 + 1 + 10) % 10 =
    // 0.
    if (i < _numberArray.size()) _numberArray[i] = (_numberArray[i] + step + 10) % 10;
}

void DialWheels::PadlockUPButton() { Turn(-36.0f, 1); }
void DialWheels::PadlockDownButton() { Turn(36.0f, -1); }

void DialWheels::PadlockLeftButton() {
    Press();
    int n = int(_rullers.size());
    if (n > 0) _changeRuller = (_changeRuller - 1 + n) % n;
}

void DialWheels::PadlockRightButton() {
    Press();
    int n = int(_rullers.size());
    if (n > 0) _changeRuller = (_changeRuller + 1) % n;
}

void DialWheels::MoveRulles() {
    if (!_isActveEmission) return;
    for (size_t i = 0; i < _rullers.size(); ++i) {
        auto* glow = _rullers[i] ? _rullers[i]->GetComponent<PadLockEmissionColor>() : nullptr;
        if (!glow) continue;
        glow->_isSelect = int(i) == _changeRuller;
        glow->BlinkingMaterial();
    }
}

}  // namespace nl
