#pragma once

#include <array>

// Windows-1252: the Unicode character of a byte, or 0 for the five bytes it leaves unassigned.
// Control bytes map to themselves.
char32_t Cp1252ToUnicode(unsigned char byte);

// Short names of the control bytes 0x00-0x1F and 0x7F ("NUL", "SOH", ... "DEL"); empty for others.
const char* ControlName(unsigned char byte);
