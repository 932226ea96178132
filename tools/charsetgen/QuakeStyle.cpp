#include "QuakeStyle.h"

#include "FontSet.h"

// The tones are our own choice, picked by eye to suggest each game.

QuakeStyle QuakeStyle::Quake(const FontSet& fonts) {
    return QuakeStyle{
        &fonts.clean_bold8,
        {{236, 226, 206}, {146, 134, 114}},  // weathered stone
        {{212, 128, 80}, {116, 50, 22}},     // brown
        {{255, 228, 112}, {196, 124, 20}},
        false,
    };
}

QuakeStyle QuakeStyle::Quake2(const FontSet& fonts) {
    return QuakeStyle{
        &fonts.clean8,
        {{250, 250, 250}, {168, 176, 182}},  // cool white
        {{150, 250, 120}, {36, 150, 40}},    // green
        {{255, 232, 64}, {214, 148, 0}},
        false,
    };
}

QuakeStyle QuakeStyle::Hexen2(const FontSet& fonts) {
    return QuakeStyle{
        &fonts.clean_bold8,
        {{242, 222, 172}, {168, 136, 86}},  // parchment and bronze
        {{232, 112, 72}, {138, 38, 24}},    // crimson copper
        {{255, 212, 84}, {198, 128, 28}},
        true,
    };
}
