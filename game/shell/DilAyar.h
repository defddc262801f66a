#pragma once
// The language store and the seven language buttons. Loads the flags into the scene's
// DilNumber when the scene starts and writes them every frame while enabled; a choice
// shows the please-wait panel for 1.5 s while the labels that follow the flags update.
#include "engine/core/Behaviour.h"

namespace nl {

class AudioSource;
class DilNumber;
class GameObject;
struct AudioClip;
enum class Lang;

class DilAyar : public Behaviour {
public:
    DilNumber* DilnScript = nullptr;
    AudioSource* sesKaynak = nullptr;
    const AudioClip* clickSound = nullptr;
    GameObject* PleaseWaitPanel = nullptr;

    void Awake() override;
    void Update() override;

    void EnglishVoid();
    void TurkishVoid();
    void RuskiVoid();
    void IspanyolcaVoid();
    void AlmancaVoid();
    void FransizcaVoid();
    void CinceVoid();

    Routine PlaseFalseIE();

    // Stored key of each language flag, in the order of Lang.
    static constexpr const char* kKeys[7] = {"English", "Turkce", "ruski", "isp", "alm", "fra", "cin"};

private:
    void Choose(Lang l);
};

}  // namespace nl
