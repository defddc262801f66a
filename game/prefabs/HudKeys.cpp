/*
 * Turns key and gamepad presses into clicks on HUD buttons and labels those buttons with the
 * matching key. Update looks for a pressed binding and hands its targets to ClickFirst, which
 * tries them in order until one accepts the click. Start makes a label for each button found under
 * the targets, and LateUpdate adds labels for later buttons and sets their text by the device used
 * last. Labels keep pointers to their bindings, so the list must not grow or be reordered once
 * Start has run.
 */
#include "game/prefabs/HudKeys.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/prefabs/PrefabUi.h"

namespace nl {

namespace {
bool TryClick(GameObject* o, const UISystem* ui) {
    if (!o || !o->activeInHierarchy()) return false;
    if (auto* b = o->GetComponent<Button>()) {
        // A button under a panel (game over, loading, pause) is out of a finger's reach,
        // so out of the key's too.
        if (ui && ui->PressTargetAt(ui->ScreenCenterOf(*o)) != o) return false;
        // A refused click returns false, so the search goes on to the next candidate.
        return b->Click();
    }
    // An object without a Button is treated as a place: its children are searched depth first, and
    // the first accepted click ends the search.
    for (Transform* t : o->transform.children())
        if (TryClick(t->gameObject, ui)) return true;
    return false;
}
}  // namespace

// The order of targets sets the priority. Tab holds the hint button, then the hint panel's close
// button: with the panel shut the first is clicked and the search stops; with it open the first is
// covered, so the second gets the click.
bool HudKeys::ClickFirst(const std::vector<GameObject*>& targets, const UISystem* ui) {
    for (GameObject* o : targets)
        if (TryClick(o, ui)) return true;
    return false;
}

const char* HudKeys::KeyName(Key key) {
    switch (key) {
        case Key::E: return "E";
        case Key::C: return "C";
        case Key::Escape: return "Esc";
        case Key::F: return "F";
        case Key::R: return "R";
        case Key::Q: return "Q";
        case Key::Num1: return "1";
        case Key::Tab: return "Tab";
        case Key::Space: return "Space";
        case Key::Enter: return "Enter";
        // An empty name makes LateUpdate hide the label, so a newly bound key needs a case here to
        // be shown.
        default: return "";
    }
}

const char* HudKeys::PadName(GamepadButton button) {
    switch (button) {
        case GamepadButton::A: return "A";
        case GamepadButton::B: return "B";
        case GamepadButton::X: return "X";
        case GamepadButton::Y: return "Y";
        case GamepadButton::Start: return "Start";
        case GamepadButton::Back: return "Back";
        case GamepadButton::LeftShoulder: return "LB";
        case GamepadButton::RightShoulder: return "RB";
        case GamepadButton::DPadUp: return "\u2191";
        case GamepadButton::DPadDown: return "\u2193";
        case GamepadButton::DPadLeft: return "\u2190";
        case GamepadButton::DPadRight: return "\u2192";
        default: return "";
    }
}

namespace {
// The buttons a target stands for: itself, or the buttons it holds (the action place).
void ButtonsOf(GameObject* o, std::vector<GameObject*>& out) {
    if (!o) return;
    // The search stops at a button, so buttons nested inside another button get no badge of their
    // own.
    if (o->GetComponent<Button>()) {
        out.push_back(o);
        return;
    }
    for (Transform* t : o->transform.children()) ButtonsOf(t->gameObject, out);
}

// Counts direct children only, as a cheap sign that something was added to a place; null targets
// count as nothing.
size_t ChildCount(const HudKeys::Binding& b) {
    size_t n = 0;
    for (GameObject* o : b.targets)
        if (o) n += o->transform.children().size();
    return n;
}
}  // namespace

void HudKeys::Start() { MakeBadges(); }

void HudKeys::MakeBadges() {
    // The counts are rebuilt in step with the bindings, since LateUpdate compares the two by
    // index.
    childCounts_.clear();
    for (const Binding& b : bindings) {
        childCounts_.push_back(ChildCount(b));
        std::vector<GameObject*> buttons;
        for (GameObject* o : b.targets) ButtonsOf(o, buttons);
        for (GameObject* button : buttons) {
            bool made = false;
            // Makes a repeated run harmless: a button already labelled for this binding is
            // skipped, and only new ones get a label.
            for (const Badge& badge : badges_) made = made || (badge.button == button && badge.binding == &b);
            if (made) continue;
            // A small plate on the button's top-left corner; it takes no pointers.
            Text* t = PrefabUi::Label(scene(), "KeyGlyph", button, {0.0f, 0.0f, 34, 26, 110, 52}, "", 30,
                                      {0.97f, 0.95f, 0.9f, 1.0f});
            t->wrap = false;
            t->bold = true;
            t->bestFit = true;
            t->minFontSize = 20;
            t->backdrop = glm::vec4(0.02f, 0.02f, 0.03f, 0.8f);
            // The label stays off until LateUpdate has chosen its text.
            t->enabled = false;
            badges_.push_back({&b, button, t});
        }
    }
}

void HudKeys::LateUpdate() {
    // Buttons a chapter put into a place later get their badges too.
    for (size_t i = 0; i < bindings.size() && i < childCounts_.size(); ++i)
        if (ChildCount(bindings[i]) != childCounts_[i]) {
            // One call covers all bindings and refreshes every count, so the loop can stop at the
            // first difference.
            MakeBadges();
            break;
        }
    const InputDevice d = input().lastDevice;
    for (Badge& badge : badges_) {
        const char* name = "";
        if (d == InputDevice::Keyboard || d == InputDevice::Mouse)
            name = badge.binding->key != Key::Count ? KeyName(badge.binding->key) : "";
        else if (d == InputDevice::Gamepad)
            name = badge.binding->pad != GamepadButton::Count ? PadName(badge.binding->pad) : "";
        // Not on a button whose picture is off (the crouch button hides with the stick).
        const Image* face = badge.button->GetComponent<Image>();
        badge.label->text = name;
        // With touch as the last device the name stays empty, which turns the label off; a button
        // without an Image counts as visible here.
        badge.label->enabled = *name != 0 && (!face || face->enabled);
    }
}

void HudKeys::Update() {
    const Input& in = input();
    for (const Binding& b : bindings) {
        // The Count value marks an unused key or gamepad button and is ruled out before the input
        // is asked about it.
        bool down = (b.key != Key::Count && in.GetKeyDown(b.key)) || (b.pad != GamepadButton::Count && in.GetButtonDown(b.pad));
        // The loop does not stop after a hit, so one press can serve several bindings. Gamepad B
        // is tried on the crouch button and then on the hint panel's close button; coverage and
        // the panel's hidden state decide which one reacts.
        if (down) ClickFirst(b.targets, scene().FindSystem<UISystem>());
    }
}

}  // namespace nl
