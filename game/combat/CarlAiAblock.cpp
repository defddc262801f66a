/*
 * Walks and talks by flags: trigger entries and start handlers launch routines, the routines wait,
 * speak and change flags, and Update turns whichever flags stand into a destination every frame.
 * In Block A he heads for Hedef1 two seconds after the opening shot, moves on to Hedef2 after
 * Door21, and gives his key line at Door22. The Block B door sequence starts when BBlockDoorHedef1
 * is set from outside.
 */
#include "game/combat/CarlAiAblock.h"

#include "engine/anim/Animator.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "game/combat/StoryFigure.h"
#include "engine/ui/Graphic.h"
#include "game/meta/SoruCarlInt.h"
#include "game/shell/DilNumber.h"
#include "game/text/CarlText.h"

namespace nl {

void CarlAiAblock::Go(Transform* goal) {
    if (agent && goal) agent->SetDestination(goal->position());
}

void CarlAiAblock::Update() {
    Transform& me = gameObject->transform;
    if (hedef) mesafe = glm::distance(me.position(), hedef->position());
    if (anim && agent) anim->SetFloat("hiz", glm::length(agent->velocity()));
    // The order of these calls is a priority: when several flags stand, the last destination set
    // wins, Hedef3 over Hedef2 over Hedef1.
    if (JanitorDoorHedef1) Go(Hedef1);
    if (lookbool) StoryFigure::FaceAndFollow(me, poz, Hedef1);
    if (JanitorDoorHedef2) Go(Hedef2);
    if (BBlockDoorHedef1) {
        JanitorDoorHedef1 = false;
        JanitorDoorHedef2 = false;
        // The report stands for the three seconds BblockHedefIE first waits, so without this guard
        // each of those frames would start another copy.
        if (!bblockDoorRunning_) {
            bblockDoorRunning_ = true;
            StartRoutine(BblockHedefIE(), "BblockHedefIE");
        }
    }
    if (BBlockDoorIEBool) Go(Hedef3);
}

void CarlAiAblock::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Door21")) {
        if (Bblock) {
            StartRoutine(BblockHedef1IE(), "BblockHedef1IE");
        } else {
            StartRoutine(Hedef2IE(), "Hedef2IE");
            StartRoutine(CarlSublitleIE(), "CarlSublitleIE");
        }
        Show(CarlHedef2, true);
    } else if (other.CompareTag("Door22")) {
        StartRoutine(Bblock ? BblockHedef2IE() : CarlSublitle2IE(), Bblock ? "BblockHedef2IE" : "CarlSublitle2IE");
        JanitorDoorHedef2 = false;
    }
}

void CarlAiAblock::AblockCameraStartVoid() { StartRoutine(Hedef1IE(), "Hedef1IE"); }
void CarlAiAblock::BblockCameraStartVoid() { JanitorDoorHedef1 = true; }

void CarlAiAblock::Speak(const Msg& line) {
    if (SublitleImage) SublitleImage->color = SublitleImageColorTrue;
    if (SublitleText) SublitleText->color = SublitleImageColorCARL;
    if (dns) dns->Apply(SublitleText, line);
}

void CarlAiAblock::Silent() {
    if (SublitleImage) SublitleImage->color = SublitleImageColorFalse;
    if (SublitleText) SublitleText->text.clear();
}

Routine CarlAiAblock::Hedef1IE() {
    co_await Wait(2);
    JanitorDoorHedef1 = true;
}

// Runs beside CarlSublitleIE: the goal changes at 10.1 s, just after that routine's second line
// begins at about 10 s. Dropping the flag two seconds later only stops the destination being
// renewed.
Routine CarlAiAblock::Hedef2IE() {
    co_await Wait(0.1);
    co_await Wait(10);
    JanitorDoorHedef1 = false;
    JanitorDoorHedef2 = true;
    lookbool = false;
    co_await Wait(2);
    JanitorDoorHedef2 = false;
}

Routine CarlAiAblock::CarlSublitleIE() {
    co_await Wait(0.01);
    lookbool = true;
    co_await Wait(2);
    Speak(kCarlSawSomeone);
    co_await Wait(4);
    Silent();
    lookbool = false;
    if (anim) anim->SetBool("look", false);
    co_await Wait(4);
    Speak(kCarlMisread);
    co_await Wait(3);
    Silent();
}

Routine CarlAiAblock::CarlSublitle2IE() {
    co_await Wait(2);
    Speak(kCarlBasementKey);
    if (scis) scis->CameraSoruInt = 1;
    co_await Wait(10);
    Silent();
}

Routine CarlAiAblock::BblockHedef1IE() {
    co_await Wait(0.1);
    if (anim) anim->SetBool("look", true);
    co_await Wait(1);
    Speak(kCarlCourtLocked);
    co_await Wait(7);
    Silent();
    if (anim) anim->SetBool("look", false);
    // The goals are swapped only after the line has ended, about eight seconds after he reached
    // the door.
    JanitorDoorHedef1 = false;
    JanitorDoorHedef2 = true;
    lookbool = false;
}

Routine CarlAiAblock::BblockHedef2IE() {
    co_await Wait(2);
    Speak(kCarlLadiesFirst);
    co_await Wait(5);
    Silent();
}

Routine CarlAiAblock::BblockHedefIE() {
    co_await Wait(3);
    // The report and the guard fall in one step with no wait between, so Update cannot start a
    // second run; a later report can.
    BBlockDoorHedef1 = false;
    bblockDoorRunning_ = false;
    BBlockDoorIEBool = true;
    co_await Wait(1);
    Speak(kCarlCheckBlockB);
    if (scis) scis->CameraSoruInt = 2;
    co_await Wait(5.5);
    Silent();
    co_await Wait(6);
    // The keypad replaces its placeholder 15.5 s after the routine starts (3 + 1 + 5.5 + 6), a
    // fixed time that does not check whether he has arrived.
    Show(PadLock, true);
    Show(BBlockDoorCollider, true);
    Show(PadLockNull, false);
    Show(PadLockNullHand, false);
    Show(PasswordWorl, true);
    if (dns) dns->Apply(PasswordWorlText, kPasswordWord);
    Speak(kCarlEnterPassword);
}

}  // namespace nl
