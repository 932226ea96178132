#pragma once

#include <vector>

#include "CharsetImage.h"
#include "FontSet.h"

// All twelve charset bitmaps of the data folder, in a fixed order.
std::vector<CharsetImage> BuildCharsets(const FontSet& fonts);
