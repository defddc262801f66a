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
    bool delete_ = false;  // authored `delete`: erase every stored setting at scene start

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


private:
    void Choose(Lang l);
};

}  // namespace nl
