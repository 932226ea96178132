#pragma once

#include "BdfFont.h"

// The bitmap fonts compiled into the generator (see fonts/README.md for where each comes from).
struct FontSet {
    BdfFont bold16;       // 8x16 bold, Windows-1252 repertoire: the Quake III Arena letters
    BdfFont book16;       // 8x16 regular, Windows-1252 repertoire: the generic map and labels
    BdfFont clean_bold8;  // 8x8 bold ASCII: Quake and Hexen II letters
    BdfFont clean8;       // 8x8 regular ASCII: Quake II letters
    BdfFont tiny;         // 4x6 ASCII: names of control bytes

    static FontSet LoadEmbedded();
};
