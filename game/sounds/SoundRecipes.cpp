// The game's sound recipes, made in code from the engine's building blocks
// (engine/audio/SynthKit.h: noise, filters, resonators, oscillators, and the events
// Modes, Burst, Thump, Creak, Bubble, Voice).
//
// Adding a sound:
//   1. Write a recipe `std::vector<float> Name(Rng& r)` below: make a Track of the
//      clip's length, add events into it, return its samples. Draw every random number
//      from `r` (it is seeded by the clip's name, so the clip is the same on every run).
//      Level does not matter: the clip is scaled to its peak afterwards.
//   2. Add a row to the table at the end: {{"name", loops, "what it is"}, Name, peak}.
//      A looping clip must join its end to its start (make it longer and LoopJoin it).
//   3. Use it: `Clips::Get("name")` gives the clip, made the first time it is asked for.
// tests/ClipSynthTest.cpp checks every row (length, peak, loops without a jump, the
// same samples each time); add the name to its list of sounds the game needs.
#include "game/sounds/SoundRecipes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace nl {

namespace {

using namespace synth;

// Modes and Burst both start at time 0, so the click is heard the moment the clip plays. The noise
// burst lasts only 1.5 ms and gives the attack, while the three tones carry the short ring after
// it.
std::vector<float> Click(Rng& r) {
    Track t(0.06);
    Modes(t, 0, {{2400, 1.0f, 0.004f}, {5200, 0.5f, 0.002f}, {1250, 0.3f, 0.006f}});
    Burst(t, 0, 0.0015, HighPass1(2000), 0.8f, r);
    return t.x;
}

std::vector<float> DryFire(Rng& r) {
    Track t(0.15);
    Modes(t, 0, {{1700, 1.0f, 0.006f}, {3900, 0.6f, 0.003f}, {780, 0.4f, 0.01f}});
    Burst(t, 0, 0.002, HighPass1(1500), 0.7f, r);
    // A second, quieter contact 35 ms after the first, its strongest part at a quarter of the
    // first one's, so the hammer seems to bounce instead of giving a single tick.
    Modes(t, 0.035, {{2300, 0.25f, 0.004f}, {4400, 0.15f, 0.002f}});
    return t.x;
}

std::vector<float> DoorOpen(Rng& r) {
    Track t(1.6);
    // latch drawn back, then let go
    Modes(t, 0.0, {{1800, 0.8f, 0.008f}, {3100, 0.5f, 0.005f}, {950, 0.4f, 0.012f}});
    Burst(t, 0.0, 0.003, HighPass1(1500), 0.6f, r);
    Modes(t, 0.08, {{1500, 0.5f, 0.006f}, {2700, 0.3f, 0.004f}});
    // the hinge creaks while the leaf swings
    Creak(t, 0.2, 1.05, 90, 210, {{620, 1.0f, 0.02f}, {1240, 0.6f, 0.015f}, {2150, 0.35f, 0.01f}, {3300, 0.2f, 0.006f}}, 0.45f, r);
    // air pushed by the leaf
    Biquad lp(Biquad::Low, 350, 0.7f);
    // Inside Add, s counts seconds from the start of the event, so sin(pi * s / 1.3) is zero at
    // both ends and the noise swells and fades without a jump. The divisor must equal the length
    // passed to Add. The filter is captured by reference because it carries its state from sample
    // to sample. This event ends at 1.45 s, within the 1.6 s track.
    t.Add(0.15, 1.3, [&](double s) { return 0.25 * std::sin(kPi * s / 1.3) * lp(r.Noise()); });
    return t.x;
}

std::vector<float> DoorClose(Rng& r) {
    Track t(1.0);
    Biquad lp(Biquad::Low, 500, 0.7f);
    // The rush of air grows with the square of time: halfway, at 0.06 s, it is at a quarter of its
    // final 0.3. It stops at 0.12 s, exactly where the thump, the panel tones and the noise of the
    // impact begin, so moving one of these times means moving them all.
    t.Add(0.0, 0.12, [&](double s) { return 0.3 * (s / 0.12) * (s / 0.12) * lp(r.Noise()); });
    Thump(t, 0.12, 90, 55, 0.08, 1.0f);
    Modes(t, 0.12, {{180, 0.7f, 0.09f}, {310, 0.5f, 0.07f}, {525, 0.35f, 0.05f}, {870, 0.2f, 0.03f}});
    Burst(t, 0.12, 0.015, LowPass1(1200), 0.9f, r);
    // The latch catches 15 ms after the leaf hits the frame, and a faint rattle follows at 0.2 s.
    Modes(t, 0.135, {{2000, 0.6f, 0.006f}, {3500, 0.4f, 0.004f}, {1200, 0.3f, 0.01f}});
    Modes(t, 0.2, {{1400, 0.15f, 0.01f}, {2600, 0.08f, 0.006f}});
    return t.x;
}

std::vector<float> KeyTurn(Rng& r) {
    Track t(0.75);
    // the key slides into the cylinder
    Biquad bp(Biquad::Band, 3800, 2.5f);
    t.Add(0.0, 0.18, [&](double s) {
        // About one sample in four gets full noise and the others a fifth of it, which makes the
        // slide scratchy where plain noise would be an even hiss. The half-sine below brings it in
        // and out over the same 0.18 s, and the small contact at 0.18 s marks the key reaching its
        // stop.
        float grain = r.Chance(0.25f) ? r.Noise() : 0.2f * r.Noise();
        return 0.5 * std::sin(kPi * s / 0.18) * bp(grain);
    });
    Modes(t, 0.18, {{3300, 0.3f, 0.003f}, {5000, 0.2f, 0.002f}});
    // the wards turn, then the bolt goes over
    Modes(t, 0.3, {{2900, 0.5f, 0.004f}, {4300, 0.4f, 0.003f}, {6100, 0.2f, 0.002f}});
    Modes(t, 0.37, {{2600, 0.4f, 0.004f}, {3900, 0.3f, 0.003f}});
    // The bolt is the loudest moment of the clip: tones, a noise burst and a thump share the time
    // 0.5 s so that they fuse into one clack.
    Modes(t, 0.5, {{1150, 1.0f, 0.012f}, {2250, 0.7f, 0.009f}, {3650, 0.4f, 0.006f}, {600, 0.4f, 0.02f}});
    Burst(t, 0.5, 0.004, Biquad(Biquad::Band, 2000, 1.0f), 1.2f, r);
    Thump(t, 0.5, 160, 120, 0.03, 0.3f);
    return t.x;
}

// Crunch of grit under a sole.
void Grit(Track& t, double at, double len, float gain, Rng& r) {
    Biquad bp(Biquad::Band, 3000, 0.9f);
    t.Add(at, len, [&](double s) {
        // Only about 8 samples in 100 carry noise and the rest are zero, so the band filter is
        // struck by separate grains and rings after each one.
        float g = r.Chance(0.08f) ? r.Noise() : 0.0f;
        // The decay is tied to len, so a longer crunch dies away in proportion: at the end of the
        // event the level is exp(-1 / 0.35), about 6 percent. The factor 4 lifts a signal that is
        // mostly zeros back to the level of the other parts of the step.
        return gain * std::exp(-s / (len * 0.35)) * bp(g) * 4.0;
    });
}

std::vector<float> StepAsphalt(Rng& r) {
    Track t(0.3);
    Thump(t, 0, 110, 70, 0.025, 0.6f);
    Burst(t, 0, 0.018, LowPass1(900), 1.0f, r);
    Grit(t, 0, 0.12, 0.5f, r);
    // The sole follows the heel by 75 ms, softer and with a shorter crunch. Its Grit starts at the
    // same time and ends at 0.155 s, well inside the track.
    Burst(t, 0.075, 0.012, LowPass1(1200), 0.6f, r);
    Grit(t, 0.075, 0.08, 0.3f, r);
    return t.x;
}

std::vector<float> StepWater(Rng& r) {
    Track t(0.5);
    Biquad bp(Biquad::Band, 500, 1.2f);
    t.Add(0, 0.35, [&](double s) {
        // The centre of the band climbs from 500 Hz to 2200 Hz during the first 0.12 s and then
        // stays there; at 0.06 s it is 1350 Hz. The rising band is what turns plain noise into a
        // splash.
        bp.Set(float(500 + 1700 * std::min(1.0, s / 0.12)), 1.2f);
        // An 8 ms ramp avoids a click at the start, then the level decays. When the event is cut
        // at 0.35 s it is down to about 2 percent, too little for the cut to be heard.
        double env = std::min(1.0, s / 0.008) * std::exp(-s / 0.09);
        return 1.2 * env * bp(r.Noise());
    });
    Burst(t, 0.005, 0.15, LowPass1(600), 0.5f, r);
    Thump(t, 0.01, 220, 140, 0.04, 0.3f);
    // Seven drops fall at random times up to 0.32 s, which leaves the last one room to sound
    // before the 0.5 s track ends.
    for (int i = 0; i < 7; ++i) Bubble(t, r.Range(0.03f, 0.32f), r.Range(500, 1300), 1.6f, 0.015, r.Range(0.15f, 0.3f));
    return t.x;
}

// One contact of a shoe with a hollow floor. shift multiplies all five tone frequencies together,
// so the board keeps its character while its pitch moves: 115 Hz with a shift of 1.07 becomes
// about 123 Hz. gain has to be applied to the burst as well as to the tones, or a soft contact
// would keep a loud attack.
void WoodHeel(Track& t, double at, float gain, float shift, Rng& r) {
    Modes(t, at,
          {{115 * shift, 0.8f, 0.06f}, {245 * shift, 0.6f, 0.05f}, {410 * shift, 0.45f, 0.035f}, {690 * shift, 0.3f, 0.025f},
           {1150 * shift, 0.15f, 0.015f}},
          gain);
    Burst(t, at, 0.004, LowPass1(2500), 0.8f * gain, r);
}

std::vector<float> StepWood(Rng& r) {
    Track t(0.38);
    WoodHeel(t, 0, 1.0f, 1.0f, r);
    // The sole lands 65 ms after the heel at less than half the level and slightly higher, so it
    // does not sound like a copy of the first contact.
    WoodHeel(t, 0.065, 0.45f, 1.07f, r);
    Creak(t, 0.12, 0.12, 120, 160, {{900, 1.0f, 0.01f}, {1800, 0.5f, 0.006f}}, 0.06f, r);
    return t.x;
}

std::vector<float> StepTile(Rng& r) {
    Track t(0.28);
    for (int k = 0; k < 2; ++k) {
        // The first pass is the heel at full level, the second the sole at half level 60 ms later.
        // g scales all three parts, which keeps their balance the same in both contacts.
        double at = k ? 0.06 : 0.0;
        float g = k ? 0.5f : 1.0f;
        Burst(t, at, 0.006, HighPass1(1500), 0.9f * g, r);
        Modes(t, at, {{1950, 0.6f, 0.012f}, {3350, 0.4f, 0.008f}, {5200, 0.2f, 0.005f}}, g);
        Thump(t, at, 130, 90, 0.02, 0.5f * g);
    }
    return t.x;
}

std::vector<float> PhoneRing(Rng& r) {
    // Two bells struck alternately by the clapper at 20 Hz: ring 0.4 s, pause, ring 0.4 s,
    // then silence until the next ring.
    Track t(3.0);
    Resonator a1(960, 0.15f), a2(2230, 0.08f), a3(4080, 0.04f);
    Resonator b1(1030, 0.15f), b2(2390, 0.08f), b3(4380, 0.04f);
    HighPass1 hp(3000);
    // Starts at -1, a slot number that cannot occur, so that slot 0 counts as new and gets its
    // strike.
    long strike = -1;
    t.Add(0, 3.0, [&](double s) {
        // The first group begins at 0.01 s rather than 0, so the clip starts from silence. The
        // last strike falls at 1.0 s and the bells have long died out by 3.0 s, which is why this
        // looping clip needs no LoopJoin.
        bool ringing = (s >= 0.01 && s < 0.41) || (s >= 0.61 && s < 1.01);
        float ia = 0, ib = 0, tick = 0;
        // Time is cut into slots of 25 ms, two per clapper cycle. Only the first sample of a slot
        // sends an impulse, even slots to the first bell and odd ones to the second: at 0.01 s k
        // is 0, at 0.025 s it is 1. Without the strike check the bells would be driven on every
        // sample and never ring freely.
        long k = long(s * 40.0);
        if (ringing && k != strike) {
            strike = k;
            (k % 2 ? ib : ia) = r.Range(0.8f, 1.0f);
            tick = 1.0f;
        }
        // All six resonators are run on every sample, with zero input between strikes and in the
        // pauses, so the bells ring out naturally when the clapper stops.
        float bell = a1(ia) + 0.5f * a2(ia) + 0.25f * a3(ia) + b1(ib) + 0.5f * b2(ib) + 0.25f * b3(ib);
        return bell + 0.3f * hp(tick * r.Noise());
    });
    return t.x;
}

// Nothing here is random, so the Rng has no name; it stays in the signature because the table
// holds recipes of one function type.
std::vector<float> PhoneBusy(Rng&) {
    Track t(2.0);
    Biquad hp(Biquad::High, 300, 0.7f), lp(Biquad::Low, 3400, 0.7f);
    t.Add(0, 2.0, [&](double s) {
        double c = std::fmod(s, 1.0);
        // Each second holds half a second of tone and half a second of silence, with 5 ms ramps at
        // both edges: at c = 0.4975 the last term gives 0.0025 / 0.005 = 0.5. The clip is two
        // whole cycles long and ends in silence, so it repeats evenly without LoopJoin.
        double env = c < 0.5 ? std::min({1.0, c / 0.005, (0.5 - c) / 0.005}) : 0.0;
        double tone = 0.5 * (std::sin(kTwoPi * 480 * s) + std::sin(kTwoPi * 620 * s));
        // The two filters keep roughly 300 to 3400 Hz, the narrow band of a telephone line. They
        // come after Drive so that they also limit whatever it adds.
        return lp(hp(Drive(float(tone * env), 1.2f)));
    });
    return t.x;
}

// The common part of both guns: a bright crack, a duller body, a falling boom and a long noisy
// tail. The callers choose times and frequencies, then add their own echoes and shape the whole
// mix.
void Gunshot(Track& t, Rng& r, float crackTau, float bodyTau, float bodyHz, float boom0, float boom1, float boomTau, float tailTau,
             float tailHz, float tail) {
    Burst(t, 0, crackTau, HighPass1(1100), 1.0f, r);
    Burst(t, 0, bodyTau, LowPass1(bodyHz), 1.0f, r);
    Thump(t, 0, boom0, boom1, boomTau, 0.9f);
    LowPass1 lp(tailHz);
    // The tail is asked to last six time constants, when it would be down to about 0.25 percent.
    // With a tailTau of 0.22 that is 1.32 s, more than the 1.0 s track of RevolverShot, so the
    // callers rely on Add stopping where the track ends.
    t.Add(0.01, tailTau * 6, [&](double s) { return tail * std::min(1.0, s / 0.02) * std::exp(-s / tailTau) * lp(r.Noise()); });
}

std::vector<float> RevolverShot(Rng& r) {
    Track t(1.0);
    Gunshot(t, r, 0.005f, 0.035f, 1800, 160, 45, 0.08f, 0.22f, 900, 0.4f);
    Burst(t, 0.085, 0.04, LowPass1(1000), 0.25f, r);  // first wall answers
    // Drive takes the finished sum of all events, so a new event belongs above this loop; one
    // added below it would be left out of the shaping.
    for (auto& x : t.x) x = Drive(x, 1.6f);
    return t.x;
}

std::vector<float> ShotgunShot(Rng& r) {
    Track t(1.5);
    Gunshot(t, r, 0.008f, 0.07f, 1200, 120, 38, 0.15f, 0.4f, 700, 0.5f);
    // Two echoes, each later, longer and weaker than the one before, against a single one for the
    // revolver, make the blast seem larger.
    Burst(t, 0.11, 0.06, LowPass1(900), 0.3f, r);
    Burst(t, 0.24, 0.08, LowPass1(800), 0.18f, r);
    for (auto& x : t.x) x = Drive(x, 2.2f);
    return t.x;
}

std::vector<float> RevolverReload(Rng& r) {
    Track t(1.3);
    // cylinder swings out
    Modes(t, 0, {{1500, 0.8f, 0.01f}, {2700, 0.5f, 0.007f}, {4100, 0.3f, 0.004f}});
    Burst(t, 0, 0.003, HighPass1(2000), 0.5f, r);
    // it spins on its ratchet
    for (double at = 0.1; at < 0.3; at += 0.02 + r.Range(0, 0.006f))
        Modes(t, at, {{3800, 0.2f, 0.002f}, {5200, 0.15f, 0.0015f}}, r.Range(0.6f, 1.0f));
    // six rounds go in
    for (int k = 0; k < 6; ++k) {
        // Rounds come every 85 ms, each moved by up to 12 ms either way. The shift is small enough
        // to keep them apart, at least 61 ms between neighbours, and the last falls no later than
        // 0.817 s, well before the cylinder shuts at 1.05 s.
        double at = 0.38 + k * 0.085 + r.Range(-0.012f, 0.012f);
        Modes(t, at, {{2300, 0.45f, 0.004f}, {3400, 0.3f, 0.003f}, {900, 0.2f, 0.008f}}, r.Range(0.7f, 1.0f));
        Burst(t, at, 0.002, HighPass1(1800), 0.3f, r);
    }
    // and it snaps shut
    Modes(t, 1.05, {{1100, 1.0f, 0.014f}, {2100, 0.7f, 0.01f}, {3300, 0.45f, 0.006f}, {650, 0.4f, 0.02f}});
    Thump(t, 1.05, 180, 130, 0.03, 0.3f);
    return t.x;
}

std::vector<float> ShotgunReload(Rng& r) {
    Track t(1.1);
    // a shell pushed into the tube
    Modes(t, 0, {{700, 0.6f, 0.02f}, {1600, 0.4f, 0.01f}, {2900, 0.2f, 0.005f}});
    Burst(t, 0, 0.005, LowPass1(2500), 0.6f, r);
    // the pump goes back and forward
    for (int k = 0; k < 2; ++k) {
        // Each stroke slides for 0.1 s and then hits its stop, so the two clacks come at 0.45 s
        // and 0.72 s. The start times must leave room for the slide.
        double at = k ? 0.62 : 0.35;
        Biquad bp(Biquad::Band, 1800, 1.5f);
        t.Add(at, 0.1, [&](double s) { return 0.6 * std::sin(kPi * s / 0.1) * bp(r.Noise()); });
        // The forward stop is lower than the backward one, so the two strokes can be told apart.
        // The overtones are multiples of f and follow it: 1050 Hz gives about 2048 and 3255 Hz.
        float f = k ? 1050.0f : 1300.0f;
        Modes(t, at + 0.1, {{f, 1.0f, 0.014f}, {f * 1.95f, 0.65f, 0.009f}, {f * 3.1f, 0.4f, 0.005f}});
        Thump(t, at + 0.1, k ? 170.0f : 200.0f, k ? 120.0f : 150.0f, 0.03, 0.4f);
    }
    return t.x;
}

std::vector<float> Growl(Rng& r) {
    const double len = 2.4;
    Track t(len);
    Voice v(380, 950, 2300);
    Wander pitch(3, r), rough(40, r);
    Biquad breath(Biquad::Band, 1200, 1.0f);
    t.Add(0, len, [&](double s) {
        // Pitch moves around 72 Hz, slowly by up to 8 Hz with the sine and irregularly with the
        // wander, so the growl never settles on a steady note.
        double f0 = 72 + 12 * pitch() + 8 * std::sin(kTwoPi * 0.7 * s);
        float src = v.saw(f0) + 0.5f * v.sub(f0 * 0.5);
        // The growl's roughness: the level dips about 11 times a second, between 0.55 and 1 before
        // the random part is added. The inner sine pushes the phase to and fro so that the dips
        // are not evenly spaced.
        double am = 1.0 - 0.45 * (0.5 + 0.5 * std::sin(kTwoPi * 11 * s + 3 * std::sin(kTwoPi * 2.3 * s))) + 0.25 * rough();
        double env = Smooth(float(s / 0.35)) * Smooth(float((len - s) / 0.7));
        // The tremor acts on the voice only, while the breath noise stays steady under it. The
        // envelope is applied inside Drive, so the fades pass through the shaping too.
        return Drive(float(env * (am * v(src) * 2.0 + 0.15 * breath(r.Noise()))), 2.5f);
    });
    return t.x;
}

// A creature struck: a short, choked roar.
std::vector<float> CreatureHurt(Rng& r) {
    const double len = 0.7;
    Track t(len);
    Voice v(450, 1100, 2500);
    Wander rough(60, r);
    t.Add(0, len, [&](double s) {
        // Pitch falls in a straight line from 130 Hz to 80 Hz, 105 Hz halfway, with a fast random
        // shake on top.
        double f0 = 130 - 50 * (s / len) + 10 * rough();
        double env = Smooth(float(s / 0.03)) * std::exp(-s / 0.25);
        return Drive(float(env * (2.5 * v(v.saw(f0) + 0.4f * v.sub(f0 * 0.5)) + 0.3 * r.Noise())), 3.0f);
    });
    return t.x;
}

// A creature dying: a long groan sinking into a rattle.
std::vector<float> CreatureDeath(Rng& r) {
    const double len = 2.2;
    Track t(len);
    Voice v(360, 880, 2200);
    Wander pitch(4, r), rough(50, r);
    t.Add(0, len, [&](double s) {
        double u = s / len;
        double f0 = (105 - 60 * u) * (1 + 0.06 * pitch());
        // The rattle sets in at 55 percent of the clip, about 1.2 s, and chops the voice between 0
        // and full level. Because the falling rate is multiplied by the elapsed time, the pulses
        // slow faster than the expression suggests: from about 9 a second when they begin to about
        // 2 at the end.
        double rattle = u > 0.55 ? 0.5 + 0.5 * std::sin(kTwoPi * (18 - 8 * u) * s) : 1.0;
        double env = Smooth(float(s / 0.08)) * Smooth(float((len - s) / 0.8));
        return Drive(float(env * rattle * (2.0 * v(v.saw(f0) + 0.3f * rough()) + 0.15 * r.Noise())), 2.5f);
    });
    Thump(t, 1.5, 90, 45, 0.12, 0.8f);  // the body hitting the floor
    return t.x;
}

// A ghost's breathy wail, rising and falling, for as long as it floats.
std::vector<float> GhostWail(Rng& r) {
    const double len = 6.0, overlap = 1.0;
    Track t(len + overlap);
    Sine a, b;
    Biquad air(Biquad::Band, 1400, 1.2f);
    Wander drift(0.7f, r);
    t.Add(0, len + overlap, [&](double s) {
        // The sine periods here and in env, 3 s and 6 s, both divide the 6 s loop. At second 6
        // they stand where they stood at second 0, so the overlap matches the start in pitch swell
        // and level. Only the drift and the air noise differ there. A change to len needs periods
        // that still divide it.
        double f = 330 + 90 * std::sin(kTwoPi * s / 3.0) + 25 * drift();
        double env = 0.55 + 0.45 * std::sin(kTwoPi * s / 6.0 + 1.0);
        // The second tone lies about a fifth above the first, 330 Hz giving about 494 Hz, and
        // follows each of its bends.
        return env * (0.5f * a(f) + 0.25f * b(f * 1.498) + 0.5f * air(r.Noise()));
    });
    return LoopJoin(t.x, overlap);
}

std::vector<float> Drone(Rng& r) {
    const double len = 12.0, overlap = 2.0;
    Track t(len + overlap);
    Saw o1, o2, o3, o4;
    Sine sub, moan;
    Biquad lp(Biquad::Low, 300, 2.0f), wind(Biquad::Band, 500, 0.8f);
    // The slow swells move every 16 samples (a clip this long would spend most of its
    // making on them otherwise); only the tones run per sample.
    unsigned tick = 0;
    double w = 0, lowGain = 0, m = 0, moanHz = 622;
    t.Add(0, len + overlap, [&](double s) {
        // The counter is tested before it is raised, so the very first sample sets all the slow
        // values. They start at zero, and with ++tick the wind and the low tone would be missing
        // for the first 15 samples.
        if (tick++ % 16 == 0) {
            lp.Set(float(260 + 180 * std::sin(kTwoPi * s / 9.0)), 2.0f);
            w = 0.6 + 0.4 * std::sin(kTwoPi * s / 5.3);
            lowGain = 0.3 * (0.5 + 0.5 * std::sin(kTwoPi * s / 7.0));
            // Negative halves are cut off and the rest is cubed, so 0.5 becomes 0.125. The
            // metallic moan therefore appears only near the crests and is absent for about half of
            // the time.
            double rise = std::max(0.0, std::sin(kTwoPi * s / 6.5));
            m = rise * rise * rise;
            moanHz = 622 + 10 * std::sin(kTwoPi * s / 3.1);
        }
        // The first two saws differ by 0.4 Hz and drift in and out of step every 2.5 s, which
        // keeps the held chord moving. The fourth lies slightly off the octave for the same
        // reason.
        float pad = o1(55.0) + 0.8f * o2(55.4) + 0.5f * o3(82.6) + 0.35f * o4(110.3);
        double low = lowGain * sub(41.0);
        double metal = 0.06 * m * moan(moanHz);
        return 0.5 * lp(pad) + 0.5 * w * wind(r.Noise()) + low + metal;
    });
    HighPass1 dc(25);
    // The high-pass removes any constant offset and must run before LoopJoin. It starts from rest,
    // so running it over the joined clip would treat the start and the end differently and could
    // bring back a jump at the seam.
    for (auto& x : t.x) x = dc(x);
    return LoopJoin(t.x, overlap);
}

std::vector<float> ToiletFlush(Rng& r) {
    const double len = 4.0;
    Track t(len);
    // the handle
    Modes(t, 0, {{900, 0.7f, 0.02f}, {1700, 0.5f, 0.012f}, {2800, 0.3f, 0.006f}});
    Thump(t, 0, 140, 100, 0.03, 0.4f);
    // the rush of the cistern emptying, swirling
    Biquad lp(Biquad::Low, 3500, 0.8f);
    unsigned tick = 0;
    t.Add(0.1, 3.1, [&](double s) {
        // The filter is moved once in 16 samples to save work. ++tick makes the first update on
        // the 16th sample; until then the 3500 Hz from the constructor holds, which is also the
        // value of the formula at s = 0.
        if (++tick % 16 == 0) lp.Set(float(900 + 2600 * std::exp(-s / 1.0)), 0.8f);
        // The rush rises in 0.2 s, holds until 0.7 s, then sinks towards a quarter of its level:
        // at 1.5 s the middle term is about 0.53. The last factor fades out what remains over the
        // final 0.6 s, so the event does not break off.
        double env = Smooth(float(s / 0.2)) * (s < 0.7 ? 1.0 : 0.25 + 0.75 * std::exp(-(s - 0.7) / 0.8)) * Smooth(float((3.1 - s) / 0.6));
        double swirl = 1.0 + 0.25 * std::sin(kTwoPi * 5.5 * s + 2.0 * std::sin(kTwoPi * 0.9 * s));
        return 0.9 * env * swirl * lp(r.Noise());
    });
    // the bowl gurgles as it drains
    Biquad g(Biquad::Band, 400, 6.0f);
    Wander centre(20, r);
    t.Add(1.6, 1.8, [&](double s) {
        g.Set(float(350 + 250 * centre()), 6.0f);
        return 1.5 * std::sin(kPi * s / 1.8) * g(r.Noise());
    });
    // The bubbles are spread over roughly the same stretch as the gurgle, 1.4 s to 3.5 s, so the
    // drain sounds uneven and not like one filtered noise.
    for (int i = 0; i < 25; ++i) Bubble(t, r.Range(1.4f, 3.5f), r.Range(200, 600), 1.8f, 0.03, r.Range(0.1f, 0.25f));
    // and the cistern fills again
    HighPass1 hiss(2500);
    t.Add(2.2, 1.8, [&](double s) { return 0.08 * Smooth(float(s / 0.4)) * hiss(r.Noise()); });
    return t.x;
}

std::vector<float> WaterTap(Rng& r) {
    const double len = 3.0, overlap = 0.5;
    Track t(len + overlap);
    Biquad b1(Biquad::Band, 1400, 0.7f), b2(Biquad::Band, 3100, 1.5f);
    LowPass1 low(400);
    Wander flutter(15, r);
    t.Add(0, len + overlap, [&](double s) {
        // One noise value feeds both band filters, so the two bands belong to the same stream of
        // water. The low rumble draws its own noise and is left out of the flutter.
        float n = r.Noise();
        double m = 1.0 + 0.35 * flutter();
        return m * (b1(n) + 0.6f * b2(n)) + 0.25 * low(r.Noise());
    });
    // Bubbles are scattered over the overlap as well as the loop itself; otherwise the stretch
    // that LoopJoin uses would lack them and the seam would be noticeable.
    for (int i = 0; i < 40; ++i) Bubble(t, r.Range(0.0f, float(len + overlap - 0.1)), r.Range(900, 2200), 1.5f, 0.008, r.Range(0.1f, 0.3f));
    HighPass1 dc(25);
    for (auto& x : t.x) x = dc(x);
    return LoopJoin(t.x, overlap);
}

std::vector<float> Kettle(Rng& r) {
    const double len = 5.0;
    Track t(len);
    // boiling underneath
    LowPass1 rumble(350);
    t.Add(0, len, [&](double s) { return 0.3 * (1.0 - 0.5 * s / len) * rumble(r.Noise()); });
    for (int i = 0; i < 30; ++i) Bubble(t, r.Range(0.0f, float(len - 0.2)), r.Range(300, 900), 1.4f, 0.015, 0.2f);
    // the whistle starts low and climbs as the steam builds
    Sine w1, w2;
    Biquad breath(Biquad::Band, 1400, 25.0f);
    t.Add(1.0, len - 1.0, [&](double s) {
        // The whistle climbs quickly at first and then levels off towards 2100 Hz: one second
        // after it starts it is at about 1824 Hz. The last factor adds a vibrato of 1.2 percent.
        double f = (1350 + 750 * (1.0 - std::exp(-s / 1.0))) * (1.0 + 0.012 * std::sin(kTwoPi * 5.5 * s));
        // The breath filter is very narrow, so it has to follow the whistle on every sample or its
        // noise would sit beside the note. So little passes through it that its output is
        // multiplied by 3 below.
        breath.Set(float(f), 25.0f);
        double amp = 0.8 * Smooth(float(s / 2.2));
        return amp * (w1(f) + 0.15f * w2(2 * f) + 3.0f * breath(r.Noise()));
    });
    return t.x;
}

std::vector<float> Sting(Rng& r) {
    const double len = 3.2;
    Track t(len);
    // a dissonant stab: a cluster of A, B flat and E flat over three octaves
    const double notes[] = {110.0, 116.54, 155.56, 233.08, 311.13, 466.16};
    Saw saws[6];
    double detune[6];
    // Each saw gets one fixed detuning of at most 0.3 percent, drawn before the sound starts: 110
    // Hz ends up between 109.67 and 110.33 Hz. Drawing it per sample would turn the chord into
    // noise.
    for (double& d : detune) d = 1.0 + r.Range(-0.003f, 0.003f);
    Biquad lp(Biquad::Low, 6000, 0.9f);
    unsigned tick = 0;
    t.Add(0, len, [&](double s) {
        // The stab starts bright and closes quickly: the cutoff is near 6600 Hz at first, about
        // 2800 Hz after 0.35 s, and settles towards 600 Hz.
        if (++tick % 16 == 0) lp.Set(float(6000 * std::exp(-s / 0.35) + 600), 0.9f);
        float y = 0;
        for (int k = 0; k < 6; ++k) y += saws[k](notes[k] * detune[k]);
        return 0.35 * std::min(1.0, s / 0.004) * std::exp(-s / 0.7) * lp(y);
    });
    Burst(t, 0, 0.06, LowPass1(3000), 0.8f, r);
    Thump(t, 0, 90, 40, 0.35, 1.0f);
    // strings screeching high above it, sliding down
    Sine h1, h2, h3;
    t.Add(0.0, len, [&](double s) {
        // All three high tones share one glide, so their clash is kept while they sink by 3
        // percent over 2 s: 1760 Hz becomes about 1707 Hz and then holds.
        double glide = 1.0 - 0.03 * std::min(1.0, s / 2.0);
        double trem = 0.7 + 0.3 * std::sin(kTwoPi * 13 * s);
        double env = std::min(1.0, s / 0.02) * std::exp(-s / 1.0);
        return 0.25 * env * trem * (h1(1760 * glide) + h2(1865 * glide) + h3(2217 * glide));
    });
    for (auto& x : t.x) x = Drive(x, 1.8f);
    return t.x;
}

std::vector<float> Beep(Rng&) {
    Track t(0.14);
    t.Add(0, 0.13, [&](double s) {
        // The smallest of the three terms wins: a 2 ms rise, a level part and a 20 ms fall. At
        // 0.12 s the last term is 0.01 / 0.02 = 0.5. Both ends reach zero, which keeps the beep
        // free of clicks.
        double env = std::min({1.0, s / 0.002, (0.13 - s) / 0.02});
        return env * (std::sin(kTwoPi * 1250 * s) + 0.3 * std::sin(kTwoPi * 3750 * s));
    });
    return t.x;
}

// A plain note with a quieter octave above it, used by CodeRight and Pickup. It rises in 3 ms and
// falls in the last 30 ms, so len should be more than 0.033 s for the note to reach full level;
// the shortest one used is 0.08 s.
void Tone(Track& t, double at, double len, float hz) {
    t.Add(at, len, [&](double s) {
        double env = std::min({1.0, s / 0.003, (len - s) / 0.03});
        return env * (std::sin(kTwoPi * hz * s) + 0.25 * std::sin(kTwoPi * 2 * hz * s));
    });
}

std::vector<float> CodeRight(Rng&) {
    Track t(0.36);
    Tone(t, 0, 0.1, 1046.5f);
    // The second note is a fifth above the first, and the rise is what makes the pair sound like a
    // yes. CodeWrong repeats one low buzz instead.
    Tone(t, 0.12, 0.22, 1568.0f);
    return t.x;
}

std::vector<float> CodeWrong(Rng&) {
    Track t(0.5);
    for (int k = 0; k < 2; ++k) {
        // A new oscillator and filter for each buzz make both start from the same state and sound
        // alike.
        Saw saw;
        Biquad lp(Biquad::Low, 2500, 0.7f);
        t.Add(k * 0.25, 0.2, [&](double s) { return std::min({1.0, s / 0.004, (0.2 - s) / 0.01}) * lp(saw(170.0)); });
    }
    return t.x;
}

std::vector<float> DrawerOpen(Rng& r) {
    Track t(0.9);
    Modes(t, 0.02, {{1300, 0.3f, 0.006f}, {2500, 0.2f, 0.004f}});  // it comes unstuck
    Biquad b1(Biquad::Band, 650, 1.2f), b2(Biquad::Band, 1700, 2.0f);
    LowPass1 rumble(300);
    t.Add(0.03, 0.67, [&](double s) {
        // The chance is divided by the sample rate, so about 480 grains a second get full noise
        // whatever the rate is. A fixed chance per sample would change the texture with the rate.
        float grain = r.Chance(60.0f / float(kRate) * 8) ? r.Noise() : 0.15f * r.Noise();
        // The square root makes the slide start and stop faster and stay full for longer: a
        // quarter of the way in, the level is already 0.84. It needs a sine that is not negative,
        // so the divisor must match the event length of 0.67 s.
        double env = std::pow(std::sin(kPi * s / 0.67), 0.5);
        return env * (b1(grain) + 0.5f * b2(grain) + 0.5f * rumble(r.Noise()));
    });
    // The drawer hits its stop at 0.7 s, just when the slide that began at 0.03 s has run its 0.67
    // s.
    Modes(t, 0.7, {{190, 0.8f, 0.05f}, {360, 0.5f, 0.04f}, {720, 0.3f, 0.02f}});
    Burst(t, 0.7, 0.01, LowPass1(1500), 0.6f, r);
    return t.x;
}

std::vector<float> LockerOpen(Rng& r) {
    Track t(1.2);
    Modes(t, 0, {{1450, 0.8f, 0.015f}, {2650, 0.55f, 0.01f}, {4100, 0.3f, 0.006f}});
    // The same moment as the latch, but with decay times over ten times longer, so the ring of the
    // sheet metal stays after the latch is gone.
    Modes(t, 0, {{420, 0.4f, 0.25f}, {1130, 0.3f, 0.18f}, {1870, 0.2f, 0.12f}, {2950, 0.1f, 0.08f}});  // the sheet door rings
    Creak(t, 0.12, 0.73, 160, 330, {{880, 1.0f, 0.03f}, {1790, 0.6f, 0.02f}, {3050, 0.35f, 0.012f}}, 0.35f, r);
    return t.x;
}

std::vector<float> IronDoor(Rng& r) {
    Track t(2.1);
    Modes(t, 0, {{640, 0.9f, 0.08f}, {1520, 0.6f, 0.05f}, {2480, 0.4f, 0.03f}, {310, 0.5f, 0.12f}});
    Burst(t, 0, 0.006, HighPass1(800), 0.6f, r);
    Creak(t, 0.15, 1.45, 45, 110, {{330, 1.0f, 0.04f}, {760, 0.7f, 0.03f}, {1420, 0.4f, 0.02f}, {2300, 0.2f, 0.012f}}, 0.6f, r);
    // The hinge is done at 1.6 s and the door comes to rest 50 ms later, so the final knock is not
    // covered by the creak.
    Modes(t, 1.65, {{220, 0.7f, 0.12f}, {540, 0.4f, 0.08f}});
    Thump(t, 1.65, 90, 60, 0.06, 0.6f);
    return t.x;
}

std::vector<float> IronClose(Rng& r) {
    Track t(1.7);
    Thump(t, 0, 100, 45, 0.12, 1.0f);
    Modes(t, 0, {{180, 0.6f, 0.5f}, {410, 0.55f, 0.4f}, {690, 0.45f, 0.3f}, {1130, 0.35f, 0.22f}, {1790, 0.25f, 0.15f}, {2630, 0.15f, 0.1f}});
    Burst(t, 0, 0.02, LowPass1(2500), 0.8f, r);
    Modes(t, 0.03, {{1900, 0.4f, 0.01f}, {3100, 0.3f, 0.006f}});
    for (auto& x : t.x) x = Drive(x, 1.5f);
    return t.x;
}

std::vector<float> DoorLocked(Rng& r) {
    Track t(0.6);
    const float gains[] = {1.0f, 0.8f, 0.9f};
    for (int k = 0; k < 3; ++k) {
        // The first rattle is fixed at 0 so that the sound answers the player at once. The later
        // ones move by up to 20 ms, which breaks the even beat without letting them meet.
        double at = k * 0.16 + (k ? r.Range(-0.02f, 0.02f) : 0.0f);
        Modes(t, at, {{1300, 0.6f, 0.01f}, {2400, 0.4f, 0.007f}, {750, 0.3f, 0.02f}, {210, 0.2f, 0.05f}}, gains[k]);
        Thump(t, at, 170, 130, 0.03, 0.35f * gains[k]);
    }
    return t.x;
}

std::vector<float> Knock(Rng& r) {
    Track t(1.0);
    for (int k = 0; k < 3; ++k) {
        // As with the locked door, only the later knocks are moved, here by up to 15 ms around
        // 0.25 s and 0.5 s.
        double at = k * 0.25 + (k ? r.Range(-0.015f, 0.015f) : 0.0f);
        Modes(t, at, {{95, 0.9f, 0.07f}, {210, 0.7f, 0.06f}, {340, 0.5f, 0.04f}, {590, 0.3f, 0.03f}});
        Burst(t, at, 0.006, LowPass1(1800), 1.0f, r);
        Thump(t, at, 120, 80, 0.03, 0.6f);
    }
    for (auto& x : t.x) x = Drive(x, 1.5f);
    return t.x;
}

std::vector<float> Switch(Rng& r) {
    Track t(0.15);
    Modes(t, 0, {{1800, 0.7f, 0.006f}, {3000, 0.5f, 0.004f}, {600, 0.3f, 0.015f}});
    Thump(t, 0, 220, 180, 0.01, 0.4f);
    Burst(t, 0, 0.002, HighPass1(1500), 0.4f, r);
    return t.x;
}

std::vector<float> BatSwing(Rng& r) {
    const double len = 0.4;
    Track t(len);
    Biquad bp(Biquad::Band, 400, 1.4f);
    t.Add(0, len, [&](double s) {
        // bell rises from 0 to 1 at the middle of the swing and falls back. It drives both
        // loudness and the filter, 350 Hz at the ends and 1250 Hz at the middle, so the bat is
        // loudest and brightest as it passes.
        double u = s / len, bell = std::pow(std::sin(kPi * u), 2.0);
        bp.Set(float(350 + 900 * bell), 1.4f);
        return bell * bp(r.Noise());
    });
    return t.x;
}

std::vector<float> HitFlesh(Rng& r) {
    Track t(0.45);
    Thump(t, 0, 110, 55, 0.06, 1.0f);
    Burst(t, 0, 0.03, LowPass1(700), 1.0f, r);
    Biquad bp(Biquad::Band, 800, 3.0f);
    t.Add(0.005, 0.35, [&](double s) {
        bp.Set(float(800 - 300 * std::min(1.0, s / 0.2)), 3.0f);
        // A 35 Hz flutter between 0.2 and 1.0 of the level breaks up the decaying noise and gives
        // the blow its wet sound.
        return 0.8 * std::exp(-s / 0.07) * (0.6 + 0.4 * std::sin(kTwoPi * 35 * s)) * bp(r.Noise());
    });
    return t.x;
}

std::vector<float> Page(Rng& r) {
    const double len = 0.6;
    Track t(len);
    HighPass1 hp(2500);
    Biquad bp(Biquad::Band, 5000, 1.0f), swish(Biquad::Band, 3000, 0.7f);
    t.Add(0, 0.5, [&](double s) {
        // Sparse grains, about 2 samples in 100, make the crackle of the paper, while the steady
        // noise in the swish filter below is the air it moves.
        float c = r.Chance(0.02f) ? r.Noise() : 0.0f;
        return std::sin(kPi * s / 0.5) * (2.0f * bp(hp(c)) + 0.15f * swish(r.Noise()));
    });
    return t.x;
}

std::vector<float> Heartbeat(Rng& r) {
    Track t(0.9);
    Thump(t, 0, 65, 45, 0.05, 1.0f);
    Burst(t, 0, 0.04, LowPass1(150), 0.8f, r);
    // The second beat is lower and weaker than the first. The rest of the 0.9 s is silence, which
    // gives about 67 beats a minute and lets the clip loop without LoopJoin; the track length sets
    // the pulse.
    Thump(t, 0.27, 58, 42, 0.04, 0.75f);
    Burst(t, 0.27, 0.03, LowPass1(150), 0.5f, r);
    return t.x;
}

std::vector<float> Breath(Rng& r) {
    Track t(3.2);
    Biquad i1(Biquad::Band, 1100, 1.0f), i2(Biquad::Band, 2400, 2.0f);
    t.Add(0.1, 1.1, [&](double s) {
        float n = r.Noise();
        return 0.5 * std::pow(std::sin(kPi * s / 1.1), 1.5) * (i1(n) + 0.5f * i2(n));
    });
    Biquad e1(Biquad::Band, 650, 1.2f), e2(Biquad::Band, 1500, 1.5f), rasp(Biquad::Band, 500, 3.0f);
    Saw voice;
    t.Add(1.5, 1.3, [&](double s) {
        // The breath out swells early and trails off. The curve is highest a third of the way
        // through, where 0.577 * 0.667 * 2.6 is about 1, so the 2.6 just brings the peak to full
        // level. It ends at 2.8 s and leaves silence up to the loop point.
        double u = s / 1.3, env = std::sqrt(u) * (1.0 - u) * 2.6;
        float n = r.Noise();
        return 0.9 * env * (e1(n) + 0.6f * e2(n) + 0.1f * rasp(voice(95.0)));
    });
    return t.x;
}

// One whispering voice: noise shaped into vowels, syllable by syllable, with hisses.
void WhisperVoice(Track& t, double len, float gain, Rng& r) {
    static const float vowels[][2] = {{300, 2300}, {600, 1000}, {700, 1200}, {400, 2000}, {500, 1500}, {350, 900}};
    double at = r.Range(0.0f, 0.3f);
    while (at < len) {
        double dur = r.Range(0.08f, 0.22f);
        // Each syllable takes one row of two band centres. The 6 must match the number of rows in
        // vowels.
        const float* v = vowels[r.U() % 6];
        Biquad f1(Biquad::Band, v[0], 5.0f), f2(Biquad::Band, v[1], 7.0f);
        t.Add(at, dur, [&](double s) {
            float n = r.Noise();
            return gain * std::sin(kPi * s / dur) * (f1(n) + 0.8f * f2(n)) * 2.0;
        });
        // About three syllables in ten get a short hiss that ends exactly where the vowel begins,
        // like a consonant before it.
        if (r.Chance(0.3f)) {
            HighPass1 hp(4000);
            t.Add(at - 0.04, 0.04, [&](double s) { return gain * 0.6 * std::sin(kPi * s / 0.04) * hp(r.Noise()); });
        }
        // Most gaps are short, as within a word; about one in seven is a longer pause, as between
        // phrases. dur is always at least 0.08 s, so at moves on in every turn and the loop ends.
        at += dur + (r.Chance(0.15f) ? r.Range(0.3f, 0.5f) : r.Range(0.03f, 0.15f));
    }
}

std::vector<float> Whispers(Rng& r) {
    const double len = 5.0, overlap = 0.5;
    Track t(len + overlap);
    WhisperVoice(t, len + overlap, 1.0f, r);
    // The second voice carries on with the same r, so it draws other times and vowels than the
    // first. Swapping or removing a call changes everything drawn after it.
    WhisperVoice(t, len + overlap, 0.6f, r);
    return LoopJoin(t.x, overlap);
}

std::vector<float> Scream(Rng& r) {
    const double len = 1.6;
    Track t(len);
    Voice v(850, 1250, 2900, 4, 5, 7, 0.8f, 0.4f);
    Wander jitter(30, r);
    t.Add(0, len, [&](double s) {
        // The pitch shoots up from 520 to 880 Hz in 0.3 s, then slides down evenly to 600 Hz at
        // the end. Both branches give 880 at 0.3 s, so there is no jump where they meet; a new top
        // pitch has to go into both.
        double contour = s < 0.3 ? 520 + 360 * Smooth(float(s / 0.3)) : 880 - 280 * ((s - 0.3) / (len - 0.3));
        double f0 = contour * (1.0 + 0.03 * std::sin(kTwoPi * 6.5 * s) + 0.01 * jitter());
        double env = Smooth(float(s / 0.08)) * Smooth(float((len - s) / 0.5));
        return Drive(float(env * v(v.saw(f0) + 0.2f * r.Noise()) * 2.5), 2.0f);
    });
    return t.x;
}

std::vector<float> Giggle(Rng& r) {
    const double len = 1.4;
    Track t(len);
    for (int k = 0; k < 5; ++k) {
        double at = 0.05 + k * 0.15;
        // Each laugh is 12 Hz lower than the one before, from 440 down to 392 Hz, and within a
        // laugh the pitch also sinks by about 6 percent.
        double f0 = 440 - k * 12;
        Voice v(300, 2500, 3300, 5, 8, 8, 0.6f, 0.2f);
        Biquad h(Biquad::Band, 1500, 1.0f);
        t.Add(at, 0.12, [&](double s) {
            double env = std::sin(kPi * s / 0.12);
            double onset = s < 0.03 ? 1.0 - s / 0.03 : 0.0;  // the breathy "h"
            double f = f0 * (1.0 + 0.06 * (1.0 - s / 0.12)) * (1.0 + 0.02 * std::sin(kTwoPi * 9 * s));
            return env * (v(v.saw(f) + 0.4f * r.Noise()) * 1.5 + 0.5 * onset * h(r.Noise()));
        });
    }
    // a hollow room around her
    size_t d = N(0.11);
    // The echo works in place and forwards, so t.x[i - d] already holds earlier echoes and they
    // repeat: 0.3 of the level after 0.11 s, 0.09 after 0.22 s and so on. Starting at d keeps the
    // index from going below zero. Going backwards would give a single echo.
    for (size_t i = d; i < t.x.size(); ++i) t.x[i] += 0.3f * t.x[i - d];
    return t.x;
}

// A girl humming a slow, falling tune in a hollow room, over and over.
std::vector<float> Lullaby(Rng& r) {
    const double len = 6.4, overlap = 0.4;
    Track t(len + overlap);
    const double notes[] = {523.3, 440.0, 493.9, 392.0, 440.0, 349.2, 392.0, 329.6};
    for (int k = 0; k < 8; ++k) {
        // Eight notes 0.8 s apart fill the 6.4 s loop exactly, so the first note returns in time.
        // Changing the number or spacing of notes means changing len with them.
        const double at = k * 0.8, dur = 0.78, f0 = notes[k];
        Voice v(420, 1900, 2800, 5, 7, 8, 0.5f, 0.15f);
        t.Add(at, dur, [&](double s) {
            double env = Smooth(float(s / 0.12)) * Smooth(float((dur - s) / 0.25));
            double f = f0 * (1.0 + 0.012 * std::sin(kTwoPi * 5.2 * s));
            return env * v(v.saw(f) + 0.08f * r.Noise());
        });
    }
    size_t d = N(0.18);
    // The echo is added before LoopJoin, so the last note's echoes, which run on into the overlap,
    // are part of what is joined.
    for (size_t i = d; i < t.x.size(); ++i) t.x[i] += 0.35f * t.x[i - d];
    return LoopJoin(t.x, overlap);
}

std::vector<float> Sob(Rng& r) {
    const double len = 2.4;
    Track t(len);
    for (int k = 0; k < 3; ++k) {
        // The sobs come about 0.75 s apart, each a short gasp followed by a wail. The last can
        // start as late as 1.55 s and is over 0.6 s later, inside the 2.4 s track.
        double at = k * 0.75 + (k ? r.Range(-0.05f, 0.05f) : 0.0f);
        Biquad in(Biquad::Band, 1200, 1.0f);
        t.Add(at, 0.12, [&](double s) { return 0.5 * std::sin(kPi * s / 0.12) * in(r.Noise()); });
        Voice v(600, 1000, 2400);
        t.Add(at + 0.15, 0.45, [&](double s) {
            double f = 320 - 100 * s / 0.45;
            double trem = 0.6 + 0.4 * std::sin(kTwoPi * 9 * s);
            return std::sin(kPi * s / 0.45) * trem * v(v.saw(f) + 0.3f * r.Noise()) * 2.0;
        });
    }
    return t.x;
}

std::vector<float> Generator(Rng& r) {
    const double len = 3.0, overlap = 0.5;
    Track t(len + overlap);
    Resonator body(90, 0.015f), knock(220, 0.008f);
    LowPass1 rumble(600);
    double phase = 0;
    float hit = 1;
    t.Add(0, len + overlap, [&](double s) {
        // phase counts engine strokes, on average 27 a second. Noise changes each step by up to a
        // few percent, so the strokes are not perfectly regular.
        phase += 27.0 * (1.0 + 0.03 * r.Noise()) / kRate;
        float in = 0;
        if (phase >= 1.0) {
            // Subtracting 1 instead of setting zero keeps the remainder, so the average rate does
            // not drift. A stroke is an impulse of one sample with a random strength, and the two
            // resonators turn it into a thud.
            phase -= 1.0;
            hit = r.Range(0.7f, 1.0f);
            in = hit;
        }
        // The whine lies at 9 and 18 times the stroke rate, so it seems to come from the same
        // machine. Both tones make whole numbers of cycles in the 3 s loop and meet themselves at
        // the seam.
        double whine = 0.05 * std::sin(kTwoPi * 243 * s) + 0.03 * std::sin(kTwoPi * 486 * s);
        return body(in) + 0.5f * knock(in) + 0.3f * rumble(r.Noise()) + whine;
    });
    HighPass1 dc(25);
    for (auto& x : t.x) x = dc(x);
    return LoopJoin(t.x, overlap);
}

std::vector<float> Zap(Rng& r) {
    const double len = 0.7;
    Track t(len);
    HighPass1 hp(2000);
    Biquad hum(Biquad::Band, 300, 0.8f);
    Saw buzz;
    bool on = true;
    double next = 0;
    t.Add(0, len, [&](double s) {
        // next starts at 0, so the first sample already draws a state. Each state lasts 15 to 45
        // ms and is on about 7 times in 10.
        if (s >= next) {  // the arc strikes and breaks in irregular bursts
            on = r.Chance(0.7f);
            next = s + r.Range(0.015f, 0.045f);
        }
        double fade = Smooth(float((len - s) / 0.15));
        float crackle = r.Chance(0.2f) ? r.Noise() : 0.0f;
        // While the arc is off, the filters and the saw are not called, so they stand still and go
        // on from the same state at the next strike.
        return on ? fade * (1.5f * hp(crackle) + 0.4f * hum(buzz(100.0))) : 0.0;
    });
    return t.x;
}

std::vector<float> Chime(Rng&) {
    Track t(1.3);
    Modes(t, 0, {{1318.5f, 0.8f, 0.35f}, {2637, 0.3f, 0.2f}, {3950, 0.12f, 0.1f}});
    // The second note comes 0.12 s later and a fourth higher, while the first is still ringing, so
    // the two blend into a chord.
    Modes(t, 0.12, {{1760, 0.8f, 0.45f}, {3520, 0.3f, 0.25f}, {5280, 0.1f, 0.12f}});
    return t.x;
}

std::vector<float> Pickup(Rng&) {
    Track t(0.35);
    Tone(t, 0, 0.08, 880);
    Tone(t, 0.09, 0.2, 1320);
    return t.x;
}

std::vector<float> MetalThump(Rng& r) {
    Track t(0.7);
    Modes(t, 0, {{280, 0.8f, 0.12f}, {690, 0.6f, 0.09f}, {1230, 0.4f, 0.06f}, {1980, 0.25f, 0.04f}, {2900, 0.15f, 0.03f}});
    Thump(t, 0, 120, 70, 0.04, 0.7f);
    Burst(t, 0, 0.008, LowPass1(2000), 0.6f, r);
    Modes(t, 0.08, {{830, 0.15f, 0.03f}, {1570, 0.1f, 0.02f}});  // the duct rattles
    return t.x;
}

std::vector<float> Tape(Rng& r) {
    Track t(1.3);
    Modes(t, 0, {{600, 0.8f, 0.03f}, {1300, 0.5f, 0.02f}, {2400, 0.3f, 0.01f}});
    Thump(t, 0, 150, 100, 0.03, 0.5f);
    Saw motor;
    LowPass1 lp(900);
    t.Add(0.15, 1.1, [&](double s) {
        double env = Smooth(float(s / 0.15)) * Smooth(float((1.1 - s) / 0.2));
        // The motor's pitch wobbles by 4 Hz around 60 Hz, three times a second, like a drive that
        // does not run quite evenly. A faint whine and some hiss lie on top.
        return env * (0.3f * lp(motor(60.0 + 4 * std::sin(kTwoPi * 3 * s))) + 0.04 * std::sin(kTwoPi * 820 * s) + 0.05f * r.Noise());
    });
    Modes(t, 1.2, {{900, 0.4f, 0.015f}, {2100, 0.25f, 0.008f}});
    return t.x;
}

std::vector<float> Static(Rng& r) {
    const double len = 2.0, overlap = 0.3;
    Track t(len + overlap);
    HighPass1 hp(1000);
    Saw hum;
    Biquad lp(Biquad::Low, 1500, 0.7f);
    // The hum makes 120 whole cycles in the 2 s loop, so it is in step with itself in the overlap,
    // and the noise has no shape that could give the seam away.
    t.Add(0, len + overlap, [&](double s) { return hp(r.Noise()) + 0.15f * lp(hum(60.0)); });
    return LoopJoin(t.x, overlap);
}

std::vector<float> PadlockOpen(Rng& r) {
    Track t(0.45);
    Modes(t, 0, {{2200, 0.7f, 0.006f}, {3600, 0.5f, 0.004f}});
    Burst(t, 0, 0.002, HighPass1(2000), 0.4f, r);
    // the shackle springs up
    Modes(t, 0.05, {{950, 0.6f, 0.05f}, {2600, 0.3f, 0.03f}, {4100, 0.2f, 0.02f}});
    Thump(t, 0.05, 300, 250, 0.02, 0.3f);
    return t.x;
}

std::vector<float> DialTick(Rng& r) {
    Track t(0.05);
    Modes(t, 0, {{3500, 1.0f, 0.002f}, {6200, 0.5f, 0.0015f}, {1900, 0.3f, 0.003f}});
    Burst(t, 0, 0.001, HighPass1(3000), 0.3f, r);
    return t.x;
}

std::vector<float> LadderStep(Rng& r) {
    Track t(0.55);
    Modes(t, 0, {{520, 0.7f, 0.1f}, {1340, 0.5f, 0.07f}, {2210, 0.3f, 0.05f}, {3150, 0.15f, 0.03f}});
    Thump(t, 0, 140, 90, 0.03, 0.6f);
    Burst(t, 0, 0.006, LowPass1(2500), 0.6f, r);
    return t.x;
}

std::vector<float> Earthquake(Rng& r) {
    const double len = 4.0;
    Track t(len);
    Biquad low(Biquad::Low, 90, 1.2f);
    Wander sway(2, r);
    Sine sub;
    HighPass1 debris(2500);
    t.Add(0, len, [&](double s) {
        double env = Smooth(float(s / 0.8)) * Smooth(float((len - s) / 1.5));
        double rumble = 3.0 * low(r.Noise()) * (0.7 + 0.3 * sway()) + 0.4 * sub(38 + 6 * sway());
        // On average 4 samples in 1000 strike the debris filter, few enough to be heard as
        // separate pieces falling.
        float crackle = r.Chance(0.004f) ? r.Noise() : 0.0f;  // grit falling, things rattling
        return env * (rumble + 1.5 * debris(crackle));
    });
    for (int i = 0; i < 12; ++i) {
        float f = r.Range(600, 1800);
        // The rattles are not under the envelope above, so their times are kept between 0.5 s and
        // 3.2 s, away from the quiet start and end of the shaking.
        Modes(t, r.Range(0.5f, 3.2f), {{f, 0.15f, 0.02f}, {f * 1.7f, 0.08f, 0.015f}});
    }
    for (auto& x : t.x) x = Drive(x, 1.5f);
    return t.x;
}

std::vector<float> EarRing(Rng& r) {
    const double len = 3.0;
    Track t(len);
    LowPass1 muffled(250);
    t.Add(0, len, [&](double s) {
        double env = Smooth(float(s / 0.05)) * std::exp(-s / 1.2);
        // Two tones 7 Hz apart beat 7 times a second, which makes the ringing shimmer.
        double tone = std::sin(kTwoPi * 4200 * s) + 0.5 * std::sin(kTwoPi * 4207 * s);
        return env * (0.5 * tone + 0.6 * muffled(r.Noise()));
    });
    return t.x;
}

std::vector<float> Pour(Rng& r) {
    const double len = 2.5;
    Track t(len);
    Biquad glug(Biquad::Band, 900, 4.0f);
    Biquad splash(Biquad::Band, 2500, 1.0f);
    Wander centre(12, r);
    unsigned tick = 0;
    t.Add(0, len, [&](double s) {
        if (++tick % 16 == 0) glug.Set(float(1000 + 400 * centre()), 4.0f);
        double env = Smooth(float(s / 0.1)) * Smooth(float((len - s) / 0.3));
        // The same noise goes to the glug and the splash, so both follow one stream.
        float n = r.Noise();
        return env * (1.2f * glug(n) + 0.3f * splash(n));
    });
    for (int i = 0; i < 50; ++i) Bubble(t, r.Range(0.05f, float(len - 0.3)), r.Range(300, 900), 1.7f, 0.02, r.Range(0.1f, 0.25f));
    return t.x;
}

std::vector<float> ChestOpen(Rng& r) {
    Track t(1.3);
    Modes(t, 0, {{1600, 0.7f, 0.008f}, {2900, 0.45f, 0.005f}, {800, 0.3f, 0.015f}});  // the hasp
    Creak(t, 0.12, 0.9, 60, 130, {{400, 1.0f, 0.03f}, {900, 0.6f, 0.02f}, {1700, 0.35f, 0.012f}}, 0.5f, r);
    // The lid lands at 1.08 s, 60 ms after the creak has ended, so the knock stands clear.
    Modes(t, 1.08, {{150, 0.7f, 0.06f}, {330, 0.5f, 0.04f}, {620, 0.3f, 0.02f}});  // the lid falls back
    Burst(t, 1.08, 0.01, LowPass1(1500), 0.6f, r);
    return t.x;
}

std::vector<float> BulbPop(Rng& r) {
    Track t(0.6);
    Burst(t, 0, 0.005, HighPass1(800), 1.0f, r);
    Thump(t, 0, 200, 120, 0.02, 0.5f);
    for (int i = 0; i < 10; ++i) {  // glass shards
        float f = r.Range(3000, 7500);
        // Each shard has its own pitch, with a second tone at 1.46 times the first. That ratio is
        // not a whole number, which sounds like glass and not like a musical note.
        Modes(t, r.Range(0.01f, 0.35f), {{f, r.Range(0.1f, 0.3f), 0.01f}, {f * 1.46f, 0.1f, 0.006f}});
    }
    HighPass1 hp(2000);
    // Here the random gate comes after the filter and cuts its output sharply, unlike Grit, where
    // the gate comes before the filter and the grains ring.
    t.Add(0, 0.12, [&](double s) { return (r.Chance(0.15f) ? 1.0 : 0.0) * std::exp(-s / 0.04) * hp(r.Noise()); });
    return t.x;
}

// The peak sets how loud a clip is against the others, since levels inside a recipe are scaled
// away. Of the looping rows, the telephone sounds, the breath and the heartbeat end in silence;
// the others pass through LoopJoin. A recipe's name need not match its row: the achievement sound
// comes from Chime.
const ClipSynth::Recipe kRecipes[] = {
    {{"click", false, "button or switch click"}, Click, 0.7f},
    {{"dry_fire", false, "hammer falling on an empty chamber"}, DryFire, 0.7f},
    {{"door_open", false, "latch and creaking hinge of a wooden door"}, DoorOpen, 0.8f},
    {{"door_close", false, "wooden door shutting, thud and latch"}, DoorClose, 0.85f},
    {{"door_locked", false, "handle rattling on a locked door"}, DoorLocked, 0.8f},
    {{"knock", false, "three hard knocks on a door"}, Knock, 0.9f},
    {{"key_turn", false, "key going in and turning the lock"}, KeyTurn, 0.75f},
    {{"step_asphalt", false, "footstep on gritty asphalt"}, StepAsphalt, 0.7f},
    {{"step_water", false, "footstep splashing in water"}, StepWater, 0.7f},
    {{"step_wood", false, "footstep on a hollow wooden floor"}, StepWood, 0.7f},
    {{"step_tile", false, "footstep on hard tiles"}, StepTile, 0.7f},
    {{"phone_ring", true, "old telephone bell ringing"}, PhoneRing, 0.8f},
    {{"phone_busy", true, "busy tone in the receiver"}, PhoneBusy, 0.6f},
    {{"revolver_shot", false, "revolver gunshot"}, RevolverShot, 0.95f},
    {{"shotgun_shot", false, "shotgun blast"}, ShotgunShot, 0.98f},
    {{"revolver_reload", false, "cylinder out, six rounds in, cylinder shut"}, RevolverReload, 0.75f},
    {{"shotgun_reload", false, "shell in, pump back and forward"}, ShotgunReload, 0.8f},
    {{"growl", false, "creature growl"}, Growl, 0.9f},
    {{"creature_hurt", false, "creature struck, a choked roar"}, CreatureHurt, 0.9f},
    {{"creature_death", false, "creature dying, groan and fall"}, CreatureDeath, 0.9f},
    {{"ghost_wail", true, "a ghost's breathy wail"}, GhostWail, 0.6f},
    {{"scream", false, "a scream"}, Scream, 0.9f},
    {{"giggle", false, "a girl's giggle in a hollow room"}, Giggle, 0.7f},
    {{"sob", false, "sobbing"}, Sob, 0.7f},
    {{"lullaby", true, "a girl humming a sad tune"}, Lullaby, 0.6f},
    {{"whispers", true, "whispering voices"}, Whispers, 0.6f},
    {{"breath", true, "heavy breathing"}, Breath, 0.7f},
    {{"heartbeat", true, "heartbeat"}, Heartbeat, 0.9f},
    {{"drone", true, "dark ambient drone"}, Drone, 0.55f},
    {{"toilet_flush", false, "toilet flushing and the cistern refilling"}, ToiletFlush, 0.8f},
    {{"water_tap", true, "water running from a tap"}, WaterTap, 0.6f},
    {{"kettle", false, "kettle coming to the boil and whistling"}, Kettle, 0.7f},
    {{"sting", false, "scare sting"}, Sting, 0.95f},
    {{"beep", false, "keypad key beep"}, Beep, 0.6f},
    {{"code_right", false, "code accepted"}, CodeRight, 0.6f},
    {{"code_wrong", false, "code refused"}, CodeWrong, 0.6f},
    {{"drawer_open", false, "wooden drawer sliding out"}, DrawerOpen, 0.75f},
    {{"locker_open", false, "metal locker door opening"}, LockerOpen, 0.75f},
    {{"iron_door", false, "heavy iron door or gate dragging open"}, IronDoor, 0.85f},
    {{"iron_close", false, "iron door slamming"}, IronClose, 0.95f},
    {{"switch", false, "heavy toggle switch"}, Switch, 0.7f},
    {{"bat_swing", false, "swing of a baseball bat"}, BatSwing, 0.7f},
    {{"hit_flesh", false, "blow landing on a body"}, HitFlesh, 0.9f},
    {{"page", false, "paper page rustling"}, Page, 0.6f},
    {{"achievement", false, "achievement chime"}, Chime, 0.6f},
    {{"pickup", false, "item picked up"}, Pickup, 0.6f},
    {{"metal_thump", false, "thump on sheet metal (vent)"}, MetalThump, 0.8f},
    {{"generator", true, "generator engine running"}, Generator, 0.7f},
    {{"zap", false, "electric arc"}, Zap, 0.8f},
    {{"tape", false, "tape going into a player and the motor running"}, Tape, 0.7f},
    {{"static", true, "television static"}, Static, 0.5f},
    {{"padlock_open", false, "padlock shackle springing open"}, PadlockOpen, 0.7f},
    {{"dial_tick", false, "combination dial clicking round"}, DialTick, 0.6f},
    {{"ladder_step", false, "foot on a metal ladder rung"}, LadderStep, 0.75f},
    {{"earthquake", false, "the building shaking"}, Earthquake, 0.9f},
    {{"ear_ring", false, "ears ringing after a blast"}, EarRing, 0.6f},
    {{"pour", false, "liquid poured from a can"}, Pour, 0.7f},
    {{"chest_open", false, "wooden chest lid creaking open"}, ChestOpen, 0.8f},
    {{"bulb_pop", false, "light bulb bursting"}, BulbPop, 0.8f},
};

}  // namespace

// The span only points at the table and copies nothing; kRecipes lives as long as the program, so
// the span stays valid.
std::span<const ClipSynth::Recipe> SoundRecipes::All() { return kRecipes; }

void SoundRecipes::Install() { ClipSynth::Install(All()); }

}  // namespace nl
