#include "tools/soundsynth/Recipes.h"

namespace soundsynth {
namespace {

constexpr float kPeak = 0.8f;  // about -2 dB: loud, with room for overlapping sounds

Envelope Pluck(float decay, float release = 0.01f) {
    return {0.002f, decay, 0.0f, release};
}
Envelope Held(float attack, float release) {
    return {attack, 0.0f, 1.0f, release};
}

Clip Click() {
    Clip c(0.05f);
    c.Tone(0, 0.05f, 1800, 900, Wave::Sine, 1.0f, Pluck(0.008f));
    c.Noise(0, 0.01f, 3000, 3000, 0.4f, Pluck(0.002f), 2);
    c.Finish(0.6f);
    return c;
}

Clip GameMove() {  // a small car pulling away: a rising engine note with a rumble
    Clip c(0.7f);
    c.Tone(0, 0.7f, 70, 115, Wave::Saw, 0.8f, Held(0.05f, 0.25f));
    c.Tone(0, 0.7f, 140, 230, Wave::Triangle, 0.3f, Held(0.05f, 0.25f));
    c.Pulse(0, 0.7f, 28, 0.45f);
    c.Noise(0, 0.7f, 200, 400, 0.5f, Held(0.03f, 0.3f), 0.8f);
    c.Finish(0.55f);
    return c;
}

Clip GameMoveWrong() {  // two low buzzes: no way there
    Clip c(0.32f);
    for (float at : {0.0f, 0.17f}) {
        c.Tone(at, 0.13f, 180, 170, Wave::Square, 0.6f, Held(0.004f, 0.03f));
        c.Tone(at, 0.13f, 186, 175, Wave::Square, 0.4f, Held(0.004f, 0.03f));
    }
    c.Finish(0.6f);
    return c;
}

Clip GameParkingError() {  // a falling "bonk-bonk"
    Clip c(0.42f);
    c.Tone(0, 0.2f, 420, 300, Wave::Triangle, 1.0f, Pluck(0.07f, 0.03f));
    c.Tone(0.16f, 0.26f, 300, 190, Wave::Triangle, 1.0f, Pluck(0.09f, 0.04f));
    c.Finish(kPeak);
    return c;
}

Clip GameParkingRight() {  // a bright rising ding: the car is home
    Clip c(0.55f);
    c.Bell(0, 0.12f, Note(84), 0.5f, 0.05f);
    c.Bell(0.07f, 0.48f, Note(91), 1.0f, 0.18f);
    c.Finish(kPeak);
    return c;
}

Clip GameSelect() {  // a short upward pop
    Clip c(0.14f);
    c.Tone(0, 0.14f, 500, 1100, Wave::Sine, 1.0f, Pluck(0.04f));
    c.Tone(0, 0.14f, 1000, 2200, Wave::Sine, 0.25f, Pluck(0.03f));
    c.Finish(0.7f);
    return c;
}

Clip IapBuy() {  // a till: a metal clack, then a bright chord with a shimmer
    Clip c(0.8f);
    c.Noise(0, 0.03f, 2500, 1500, 1.0f, Pluck(0.008f), 3);
    for (int note : {84, 88, 91}) c.Bell(0.04f, 0.76f, Note(note), 0.6f, 0.25f);
    c.Noise(0.04f, 0.6f, 3500, 4000, 0.15f, Pluck(0.2f), 4);
    c.Finish(kPeak);
    return c;
}

Clip PropPhase() {  // a magic sweep: time is added
    Clip c(0.65f);
    c.Tone(0, 0.45f, Note(72), Note(96), Wave::Sine, 0.6f, Held(0.05f, 0.15f), 7, 0.01f);
    for (int i = 0; i < 5; ++i) c.Bell(0.06f * i, 0.3f, Note(84 + 3 * i), 0.3f, 0.08f);
    c.Noise(0, 0.6f, 1500, 4000, 0.1f, Held(0.1f, 0.3f), 3);
    c.Finish(kPeak);
    return c;
}

Clip PropUav() {  // the drone: a buzzing propeller that rises and flies off
    Clip c(1.0f);
    c.Tone(0, 1.0f, 140, 170, Wave::Saw, 0.7f, Held(0.12f, 0.35f));
    c.Pulse(0, 1.0f, 36, 0.6f);
    c.Noise(0, 1.0f, 900, 1400, 0.35f, Held(0.12f, 0.35f), 1.5f);
    c.Finish(0.6f);
    return c;
}

Clip UiBuildingComplete() {  // a fanfare: up the chord, then the chord held
    Clip c(1.1f);
    const int notes[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i)
        c.Tone(0.1f * i, 0.12f, Note(notes[i]), Note(notes[i]), Wave::Square, 0.35f, Pluck(0.06f));
    for (int note : {72, 76, 79, 84})
        c.Tone(0.3f, 0.8f, Note(note), Note(note), Wave::Triangle, 0.4f, {0.01f, 0.35f, 0.2f, 0.3f}, 5,
               0.004f);
    c.Bell(0.3f, 0.8f, Note(96), 0.2f, 0.2f);
    c.Finish(kPeak);
    return c;
}

Clip UiBuildingFly() {  // a soft whoosh
    Clip c(0.35f);
    c.Noise(0, 0.35f, 500, 3000, 1.0f, {0.15f, 0.0f, 1.0f, 0.2f}, 1.2f);
    c.Finish(0.5f);
    return c;
}

Clip UiClickPlay() {  // the big button: a click and two rising notes
    Clip c(0.24f);
    c.Tone(0, 0.04f, 1600, 900, Wave::Sine, 0.7f, Pluck(0.008f));
    c.Tone(0.02f, 0.08f, Note(79), Note(79), Wave::Triangle, 0.8f, Pluck(0.05f));
    c.Tone(0.08f, 0.16f, Note(84), Note(84), Wave::Triangle, 1.0f, Pluck(0.07f, 0.03f));
    c.Finish(kPeak);
    return c;
}

Clip UiCoinFly() {  // a coin: a short note and a longer one a fourth above
    Clip c(0.3f);
    c.Tone(0, 0.06f, Note(83), Note(83), Wave::Square, 0.5f, Held(0.002f, 0.01f));
    c.Tone(0.06f, 0.24f, Note(88), Note(88), Wave::Square, 0.5f, Pluck(0.08f, 0.03f));
    c.Finish(0.6f);
    return c;
}

Clip UiGetProp() {  // a sparkling rising arpeggio
    Clip c(0.6f);
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
        c.Tone(0.07f * i, 0.6f - 0.07f * i, Note(notes[i]), Note(notes[i]), Wave::Triangle, 0.6f,
               Pluck(0.12f, 0.05f));
    c.Noise(0.1f, 0.5f, 3000, 4000, 0.12f, Pluck(0.15f), 4);
    c.Finish(kPeak);
    return c;
}

Clip UiLose() {  // four falling notes, the last one long and wavering
    Clip c(1.4f);
    const int notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i)
        c.Tone(0.25f * i, 0.24f, Note(notes[i]), Note(notes[i]) * 0.98f, Wave::Saw, 0.5f, Held(0.02f, 0.05f));
    c.Tone(0.75f, 0.65f, Note(64), Note(64) * 0.96f, Wave::Saw, 0.5f, Held(0.02f, 0.35f), 5, 0.015f);
    c.Finish(0.7f);
    return c;
}

Clip UiLuckyWheel() {  // one tick of the wheel passing a peg
    Clip c(0.05f);
    c.Noise(0, 0.03f, 2000, 1200, 1.0f, Pluck(0.006f), 3);
    c.Tone(0, 0.05f, 2400, 2000, Wave::Sine, 0.5f, Pluck(0.01f));
    c.Finish(0.6f);
    return c;
}

Clip UiLuckyWheelEnd() {  // the wheel stops on a prize
    Clip c(0.75f);
    for (int note : {79, 83, 86}) c.Bell(0, 0.75f, Note(note), 0.5f, 0.22f);
    c.Bell(0.12f, 0.63f, Note(91), 0.6f, 0.25f);
    c.Finish(kPeak);
    return c;
}

Clip UiTimeOver() {  // an alarm: beep, beep, and a lower long beep
    Clip c(0.9f);
    c.Tone(0, 0.14f, Note(81), Note(81), Wave::Square, 0.5f, Held(0.004f, 0.02f));
    c.Tone(0.25f, 0.14f, Note(81), Note(81), Wave::Square, 0.5f, Held(0.004f, 0.02f));
    c.Tone(0.5f, 0.4f, Note(76), Note(76), Wave::Square, 0.5f, Held(0.004f, 0.15f));
    c.Finish(0.65f);
    return c;
}

Clip UiWin() {  // the win jingle: up the major chord, then the chord rings with a sparkle
    Clip c(1.5f);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        c.Tone(0.11f * i, 0.16f, Note(notes[i]), Note(notes[i]), Wave::Triangle, 0.8f, Pluck(0.1f, 0.03f));
    for (int note : {84, 88, 91})
        c.Tone(0.44f, 1.06f, Note(note), Note(note), Wave::Triangle, 0.45f, {0.01f, 0.5f, 0.0f, 0.3f}, 5,
               0.003f);
    for (int i = 0; i < 4; ++i) c.Bell(0.5f + 0.08f * i, 0.6f, Note(96 + 2 * i), 0.15f, 0.12f);
    c.Finish(kPeak);
    return c;
}

Clip GameBomb() {  // a bomb goes off: a sharp crack over a falling thump and a long rumble
    Clip c(1.1f);
    c.Noise(0, 0.08f, 6000, 2500, 1.0f, Pluck(0.05f, 0.02f), 0.6f);
    c.Tone(0, 0.5f, 110, 38, Wave::Sine, 1.0f, Pluck(0.3f, 0.1f));
    c.Noise(0.02f, 1.05f, 900, 120, 0.8f, {0.01f, 0.5f, 0.2f, 0.45f}, 1.2f);
    c.Finish(kPeak);
    return c;
}

constexpr Recipe kRecipes[] = {
    {"Click", "a button press", Click},
    {"game_move", "a car drives off", GameMove},
    {"game_move_wrong", "no path to the tapped cell", GameMoveWrong},
    {"game_parking_error", "a car stops on a site that is not its own", GameParkingError},
    {"game_parking_right", "a car reaches its own site", GameParkingRight},
    {"game_select", "a car is selected", GameSelect},
    {"iap_buy", "a purchase went through", IapBuy},
    {"prop_phase", "the timer prop adds seconds", PropPhase},
    {"prop_uav", "the drone prop carries a car", PropUav},
    {"ui_building_complete", "a building of the town is finished", UiBuildingComplete},
    {"ui_building_fly", "a hammer flies to the town", UiBuildingFly},
    {"ui_click_play", "the play button", UiClickPlay},
    {"ui_coin_fly", "a coin flies to the counter", UiCoinFly},
    {"ui_get_prop", "a prop is won", UiGetProp},
    {"ui_lose", "a level is lost", UiLose},
    {"ui_luckcy_whell", "the lucky wheel passes a peg", UiLuckyWheel},
    {"ui_luckcy_whell_end", "the lucky wheel stops", UiLuckyWheelEnd},
    {"ui_time_over", "the countdown ran out", UiTimeOver},
    {"ui_win", "a level is won", UiWin},
    {"game_bomb", "a bomb on the board goes off", GameBomb},
};

}  // namespace

std::span<const Recipe> Recipes() {
    return kRecipes;
}

}  // namespace soundsynth
