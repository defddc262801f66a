/*
 * Builds a full-screen table of the controls, one line an action, with columns for keyboard,
 * gamepad and touch, and shows or hides it. The component sits on the canvas and not on the card
 * it switches, so hiding the card leaves the component itself active. Start may open the card by
 * itself, and Close records in the settings that it has been seen, which stops Start from opening
 * it again.
 */
#include "game/prefabs/ControlsCard.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/prefabs/PrefabUi.h"
#include "game/text/ControlsText.h"
#include "game/text/PauseText.h"

namespace nl {

namespace {

// A row of the card: the keyboard's and the gamepad's keys, and the touch screen's control
// (a word where one is needed, else the on-screen button's glyph; "—" for none).
struct Row {
    const char* keys;
    const Msg* keysMsg;
    const char* pad;
    const char* touch;
    const Msg* touchMsg;
};
// Row r is shown beside ControlsText::kActions[r], so both lists must keep the same order and
// length. A row needs either the plain text or the message for its keys, and likewise for touch,
// because a null text with no message would be made into a string.
const Row kRows[11] = {
    {"W A S D   \u2191 \u2193 \u2190 \u2192", nullptr, "LS", nullptr, &ControlsText::kTouchMove},
    {nullptr, &ControlsText::kMouseLook, "RS", nullptr, &ControlsText::kTouchLook},
    {"Shift", nullptr, "LB", "\u2014", nullptr},
    {"C", nullptr, "B", "\u21E9", nullptr},
    {"E", nullptr, "A", "\u261D", nullptr},
    {"F", nullptr, "RB", "\u2694", nullptr},
    {"R", nullptr, "X", "\u27F3", nullptr},
    {"Q", nullptr, "Y", "\u21C4", nullptr},
    {"1", nullptr, "\u2193", "\u271A", nullptr},
    {"Tab", nullptr, "Back", "?", nullptr},
    {"Esc", nullptr, "Start", "II", nullptr},
};

// Column edges across the card (fractions of its width) and the rows' span down it.
constexpr float kColumns[5] = {0.0f, 0.3f, 0.62f, 0.74f, 1.0f};
// The span holds 12 equal lines, the heading and 11 rows, each 0.8 / 12 or about 0.067 of the
// height. The last row runs from about 0.903 to 0.97.
constexpr float kTop = 0.17f, kBottom = 0.97f;

// Fills one cell, with row 0 as the heading line. The anchors carry the position, so the table
// follows the screen's size, and the negative sizeDelta takes 24 units off the width and 8 off the
// height to keep neighbours apart. Cells without a message, such as key names, stay the same in
// every language.
Text* Cell(Scene& s, GameObject* card, int column, int row, const std::string& text, const Msg* msg, DilNumber* dns,
           bool heading) {
    GameObject* o = s.CreateObject("Cell", card);
    auto* rt = o->AddComponent<RectTransform>();
    const float step = (kBottom - kTop) / 12.0f;
    rt->anchorMin = {kColumns[column], kTop + step * float(row)};
    rt->anchorMax = {kColumns[column + 1], kTop + step * float(row + 1)};
    rt->sizeDelta = {-24.0f, -8.0f};
    Text* t = PrefabUi::AddText(o, text, heading ? 36.0f : 32.0f,
                                heading ? glm::vec4(0.95f, 0.85f, 0.55f, 1.0f) : PrefabUi::kInk);
    t->alignment = TextAlign::MiddleLeft;
    t->bold = heading;
    t->bestFit = true;
    t->minFontSize = 18;
    if (msg) PrefabUi::Translate(o, t, dns, *msg);
    return t;
}

}  // namespace

// Both flags must be set and the seen mark still 0; a key not yet written reads as 0 through the
// default.
void ControlsCard::Start() {
    if (showOnFirstStart && offerOnFirstStart && settings().GetInt(kSeenKey, 0) == 0) Open();
}

void ControlsCard::Open() {
    if (card) card->SetActive(true);
}

// The mark is written here and not in Open, so a game ended with the card still up leaves it
// unset. A card opened by hand counts as seen too once closed.
void ControlsCard::Close() {
    if (card) card->SetActive(false);
    settings().SetInt(kSeenKey, 1);
}

ControlsCard* ControlsCard::Build(Scene& s, DilNumber* dns, bool showOnFirstStart) {
    GameObject* canvas = PrefabUi::MakeCanvas(s, "ControlsCanvas", PrefabUi::kControlsLayer);
    auto* cc = canvas->AddComponent<ControlsCard>();
    cc->showOnFirstStart = showOnFirstStart;
    GameObject* back = PrefabUi::Fill(s, "ControlsCard", canvas);
    PrefabUi::AddImage(back, glm::vec4(0.03f, 0.03f, 0.035f, 0.97f));  // takes every touch under it
    cc->card = back;
    // A separate object inside the backdrop: the cells' fractions are taken of this inset area
    // while the backdrop still covers the whole screen.
    GameObject* card = PrefabUi::Fill(s, "ControlsTable", back);
    card->GetComponent<RectTransform>()->Stretch(40);

    GameObject* title = PrefabUi::Element(s, "ControlsTitle", card, 0.5f, 0.0f, 0, 50, 900, 80);
    Text* tt = PrefabUi::AddText(title, std::string(ControlsText::kTitle[Lang::English]), 54);
    tt->bold = true;
    PrefabUi::Translate(title, tt, dns, ControlsText::kTitle);
    PrefabUi::AddButton(s, "ControlsCloseButton", card, 1.0f, 0.0f, -150, 50, 280, 84, dns, &kPauseClose)
        ->Bind(cc, &ControlsCard::Close, "Close");

    const Msg* heads[3] = {&ControlsText::kKeyboard, &ControlsText::kGamepad, &ControlsText::kTouch};
    // Headings begin at column 1, leaving the corner above the action names empty.
    for (int c = 0; c < 3; ++c) Cell(s, card, c + 1, 0, std::string((*heads[c])[Lang::English]), heads[c], dns, true);
    for (int r = 0; r < 11; ++r) {
        const Row& row = kRows[r];
        const Msg& action = ControlsText::kActions[size_t(r)];
        Cell(s, card, 0, r + 1, std::string(action[Lang::English]), &action, dns, false);
        Cell(s, card, 1, r + 1, row.keysMsg ? std::string((*row.keysMsg)[Lang::English]) : row.keys, row.keysMsg, dns,
             false);
        Cell(s, card, 2, r + 1, row.pad, nullptr, dns, false);
        Cell(s, card, 3, r + 1, row.touchMsg ? std::string((*row.touchMsg)[Lang::English]) : row.touch, row.touchMsg,
             dns, false);
    }
    back->SetActive(false);
    return cc;
}

}  // namespace nl
