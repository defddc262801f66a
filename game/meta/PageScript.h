#pragma once
// The collectible pages of a chapter scene: two lie in each of six chapters (the school
// entrance, Block A, Block B, the two basements and the upper floor). Page 0 is a picture,
// page 1 a newspaper clipping (on the upper floor a picture too). Standing at a page shows
// its action button; taking it shows it full screen and adds it to the journal. The
// journal entries of every page taken so far are shown in every scene, and a taken page
// no longer lies in its chapter.
//
// The flags are read when the scene starts and written every frame while the behaviour is
// enabled: the scene's first second, and whenever a save point or a chapter's leaving
// routine switches it on. It sits on the player's interaction collider to feel the zones
// "page0", "page1" and "page2".
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class AudioSource;
class DilNumber;
class GameObject;
class Image;
class StagePref;
class Text;
struct AudioClip;
struct Msg;

class PageScript : public Behaviour {
public:
    std::array<int, 2> ExitorPagesPref{};     // "eppf0", "eppf1"
    std::array<int, 2> AblobkPagesPref{};     // "appf0", "appf1"
    std::array<int, 2> BblobkPagesPref{};     // "bppf0", "bppf1"
    std::array<int, 2> Basement1PagesPref{};  // "ba1ppf0", "ba1ppf1"
    std::array<int, 2> Basement2PagesPref{};  // "ba2ppf0", "ba2ppf1"
    std::array<int, 2> UpstairPagesPref{};    // "upppf0", "upppf1"
    bool Page0Bool = false;
    bool Page1Bool = false;
    bool Page2Bool = false;
    GameObject* PageHand = nullptr;
    AudioSource* sesKaynak = nullptr;
    const AudioClip* PageSound = nullptr;
    std::vector<GameObject*> PagesGO;       // this chapter's page 0 and page 1 lying in the scene
    std::vector<GameObject*> PagesPanelGO;  // 12 journal entries: 2k page 0, 2k+1 page 1 of chapter k
    GameObject* PagesScreenGO = nullptr;    // a picture page, full screen
    GameObject* PagesScreenExitor = nullptr;
    GameObject* PagesScreenAblock = nullptr;
    GameObject* PagesScreenBblock = nullptr;
    GameObject* PagesScreenBasement1 = nullptr;
    GameObject* PagesScreenBasement2 = nullptr;
    GameObject* Page0ReadImageGO = nullptr;
    GameObject* Page1ReadImageGO = nullptr;
    GameObject* Page2ReadImageGO = nullptr;
    GameObject* Page3ReadImageGO = nullptr;
    GameObject* Page4ReadImageGO = nullptr;
    Image* PagesScreenGOImage = nullptr;
    std::array<std::string, 7> PagesScreenGOSprites;  // page 0 of chapters 0 to 5, then page 1 of the upper floor
    DilNumber* dns = nullptr;
    StagePref* spp = nullptr;
    PageScript* pss = nullptr;  // switched off a second into the scene (this one)
    Text* Page0ReadBaslikText = nullptr;
    Text* Page0ReadText = nullptr;
    Text* Page1ReadText = nullptr;
    Text* Page2ReadBaslikText = nullptr;
    Text* Page2ReadText = nullptr;
    Text* Page3ReadText = nullptr;
    Text* Page4ReadText = nullptr;
    bool delete_ = false;  // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Routine PageStartIE();

    void PageTakeVoid();
    void PageScreenOffVoid();
    void PageReadImageOffVoid();
    void ExitorPage0OpenVoid();
    void ExitorPage1OpenVoid();
    void AblockPage0OpenVoid();
    void AblockPage1OpenVoid();
    void BblockPage0OpenVoid();
    void BblockPage1OpenVoid();
    void Basement1Page0OpenVoid();
    void Basement1Page1OpenVoid();
    void Basement2Page0OpenVoid();
    void Basement2Page1OpenVoid();
    void UpstairPage0OpenVoid();
    void UpstairPag10OpenVoid();

    // The chapters with pages, in journal order.
    static constexpr int kChapters = 6;
    std::array<int, 2>& Pages(int chapter);
    // This scene's chapter among them, or -1.
    int Chapter() const;
    // Pages taken so far, of the twelve.
    int Taken() const;

private:
    void Play();
    void ShowPicture(int sprite);
    void ShowClipping(int chapter);
};

}  // namespace nl
