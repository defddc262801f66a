#pragma once
// The difficulty store: four flags, at most one at 1 (none on a fresh install). Loaded when
// the scene starts and written every frame while enabled; switches itself off after 2 s.
#include "engine/core/Behaviour.h"

namespace nl {

class ZorlukSetting : public Behaviour {
public:
    int easy = 0;       // "ez"
    int normal = 0;     // "nz"
    int hard = 0;       // "hz"
    int nightmare = 0;  // "nmz"
    ZorlukSetting* zss = nullptr;  // the store zorlukScriptFalseIE switches off (this one)
    bool delete_ = false;  // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Start() override;
    void Update() override;

    Routine zorlukScriptFalseIE();
};

}  // namespace nl
