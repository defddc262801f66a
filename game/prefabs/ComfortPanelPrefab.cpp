/*
 * Builds the panel from a table of rows: one loop turns each row into a caption and its buttons,
 * and the row's kind decides which buttons those are. A click plays the sound and then writes to
 * the store through the row's member pointer. The buttons and value texts are also listed in the
 * ComfortPanel component, which shares that store, so what is shown can follow what is stored. The
 * panel is hidden at the end, and a button outside it shows it again.
 */
#include "game/prefabs/ComfortPanelPrefab.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/shell/ComfortPanel.h"
#include "game/shell/ComfortPref.h"
#include "game/text/ComfortText.h"

namespace nl {

namespace {

enum class RowKind { Sizes, Toggle, Stepper };

// The member pointer is what lets one loop serve all the options: the handlers pass it to Set or
// Step without knowing which option it is. The step is read for Stepper rows alone, so the others
// leave it at 0.
struct Row {
    const char* prefix;
    const Msg* caption;
    int ComfortValues::*member;
    RowKind kind;
    int step = 0;
};

// The order here is the order down the panel. A prefix becomes part of the object names, so it has
// to be unique among the rows.
const Row kRows[] = {
    {"SubtitleSize", &kComfortSubtitleSize, &ComfortValues::subtitleSize, RowKind::Sizes},
    {"SubtitlePlate", &kComfortSubtitleBacking, &ComfortValues::subtitleBacking, RowKind::Stepper,
     ComfortPref::kBackingStep},
    {"InvertLook", &kComfortInvertLook, &ComfortValues::invertLook, RowKind::Toggle},
    {"TouchSize", &kComfortTouchSize, &ComfortValues::touchSize, RowKind::Sizes},
    {"TouchOpacity", &kComfortTouchOpacity, &ComfortValues::touchOpacity, RowKind::Stepper,
     ComfortPref::kOpacityStep},
    {"LeftHanded", &kComfortLeftHanded, &ComfortValues::leftHanded, RowKind::Toggle},
    {"ReduceFlashing", &kComfortReduceFlashing, &ComfortValues::reduceFlashing, RowKind::Toggle},
    {"FastCutScenes", &kComfortFastCutScenes, &ComfortValues::fastCutScenes, RowKind::Toggle},
    {"ObjectiveLine", &kComfortObjectiveLine, &ComfortValues::objectiveLine, RowKind::Toggle},
};

// Rows from the top, in reference units: the panel fits the shortest canvas (a 19.5:9
// phone's, under 980 units high) and the narrowest (4:3, about 1660 wide).
constexpr float kFirstRow = 175.0f;
// Rows 76 high at a step of 88 leave 12 units between them. The ninth row has index 8 and so sits
// at 175 + 8 * 88 = 879, which leaves little room for a tenth on the shortest canvas.
constexpr float kRowStep = 88.0f;
constexpr float kRowHeight = 76.0f;
// Offsets from the panel's middle. Columns 260 apart and 230 wide leave 30 units between buttons;
// the captions take the left half.
constexpr float kColumns[3] = {120.0f, 380.0f, 640.0f};
constexpr float kColumnWidth = 230.0f;

}  // namespace

ComfortPanelPrefab ComfortPanelPrefab::Build(Scene& scene, GameObject* canvas, GameObject* openParent, UiPlace openAt,
                                             GameObject* owner, DilNumber* dns, AudioSource* source,
                                             const AudioClip* click) {
    ComfortPanelPrefab p;
    p.panel = PrefabUi::Fill(scene, "ComfortPanel", canvas);
    PrefabUi::AddImage(p.panel, glm::vec4(0.05f, 0.05f, 0.06f, 1.0f));
    p.store = p.panel->AddComponent<ComfortPref>();
    auto* view = p.panel->AddComponent<ComfortPanel>();
    view->store = p.store;
    view->owner = owner;
    ComfortPref* store = p.store;
    // The click handlers outlive this call, so this and they capture their pointers by value.
    // Without a source or a clip the buttons work silently.
    auto clicked = [source, click] {
        if (source && click) source->PlayOneShot(click);
    };

    GameObject* title = PrefabUi::Element(scene, "ComfortTitle", p.panel, 0.5f, 0.0f, 0, 75, 1000, 90);
    Text* titleText = PrefabUi::AddText(title, std::string(kComfortTitle[Lang::English]), 56);
    titleText->bold = true;
    PrefabUi::Translate(title, titleText, dns, kComfortTitle);

    // A plain pointer for the handlers to copy, since p is a local that goes back to the caller by
    // value.
    GameObject* panel = p.panel;
    Button* close = PrefabUi::AddButton(scene, "ComfortOffButton", p.panel, 1.0f, 0.0f, -80, 70, 110, 110, dns,
                                        nullptr, "\u2717");
    close->onClick = [panel, clicked] {
        clicked();
        panel->SetActive(false);
    };

    for (int i = 0; i < int(std::size(kRows)); ++i) {
        const Row& row = kRows[i];
        const float y = kFirstRow + kRowStep * float(i);
        const std::string prefix = row.prefix;
        GameObject* cap = PrefabUi::Element(scene, prefix + "Caption", p.panel, 0.5f, 0.0f, -430, y, 760, kRowHeight);
        Text* capText = PrefabUi::AddText(cap, std::string((*row.caption)[Lang::English]), 40);
        capText->alignment = TextAlign::MiddleLeft;
        capText->bestFit = true;
        capText->minFontSize = 24;
        PrefabUi::Translate(cap, capText, dns, *row.caption);

        // Makes one button of the current row. It takes either a translated caption or a fixed
        // sign such as the minus; a null sign becomes an empty string.
        auto button = [&](const std::string& suffix, int column, const Msg* caption, const char* fixed) {
            Button* b = PrefabUi::AddButton(scene, prefix + suffix + "Button", p.panel, 0.5f, 0.0f, kColumns[column],
                                            y, kColumnWidth, kRowHeight, dns, caption, fixed ? fixed : "");
            // The button's word is on its child named "Caption", so the fitting is set there: a
            // long translation may shrink to 24 but no further.
            if (Text* t = b->gameObject->Find("Caption")->GetComponent<Text>()) {
                t->bestFit = true;
                t->minFontSize = 24;
            }
            return b;
        };
        // A button that stands for one fixed value of the option. Pressing it again stores the
        // same value, so a repeated press changes nothing.
        auto choice = [&](const std::string& suffix, int column, const Msg* caption, int value) {
            Button* b = button(suffix, column, caption, nullptr);
            b->selectedLook = true;
            const auto member = row.member;
            b->onClick = [store, member, value, clicked] {
                clicked();
                store->Set(member, value);
            };
            // The handler changes no button's look itself; the view gets the button with its value
            // and can compare that with the store.
            view->choices.push_back({b, member, value});
        };
        switch (row.kind) {
            case RowKind::Sizes:
                // The numbers are indices into ComfortHud's tables of three: Large stores 2, which
                // as a touch size picks the factor 1.15.
                choice("Small", 0, &kComfortSmall, 0);
                choice("Medium", 1, &kComfortMedium, 1);
                choice("Large", 2, &kComfortLarge, 2);
                break;
            case RowKind::Toggle:
                // Stored as 0 and 1; ComfortHud, for one, mirrors the controls when leftHanded
                // equals 1.
                choice("Off", 0, &kComfortOff, 0);
                choice("On", 1, &kComfortOn, 1);
                break;
            // The outer columns hold the buttons and the middle one the value. The case needs its
            // braces because it declares locals.
            case RowKind::Stepper: {
                const auto member = row.member;
                const int step = row.step;
                button("Minus", 0, nullptr, "\u2212")->onClick = [store, member, step, clicked] {
                    clicked();
                    store->Step(member, -step);
                };
                // Starts empty, as the text is left to the view, which gets the label together
                // with the member it shows.
                Text* value = PrefabUi::Label(scene, prefix + "Value", p.panel,
                                              UiPlace{0.5f, 0.0f, kColumns[1], y, kColumnWidth, kRowHeight}, "", 44);
                view->values.push_back({value, member});
                button("Plus", 2, nullptr, "+")->onClick = [store, member, step, clicked] {
                    clicked();
                    store->Step(member, step);
                };
                break;
            }
        }
    }
    p.panel->SetActive(false);

    // Placed under openParent and not in the panel, so it can still be pressed while the panel is
    // hidden.
    p.openButton = PrefabUi::AddButton(scene, "ComfortButton", openParent, openAt.ax, openAt.ay, openAt.x, openAt.y,
                                       openAt.w, openAt.h, dns, &kComfortTitle);
    p.openButton->onClick = [panel, clicked] {
        clicked();
        panel->SetActive(true);
    };
    return p;
}

}  // namespace nl
