#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace glyphwick::testing {

// One click that composes a name: a colour list row first (-1 keeps the colour), then a cell.
struct Click {
    int colour;
    int cell;
};

inline std::vector<Click> Cells(std::initializer_list<int> cells) {
    std::vector<Click> clicks;
    for (int cell : cells) {
        clicks.push_back({-1, cell});
    }
    return clicks;
}

// The cells whose numbers are the text's bytes.
inline std::vector<Click> Letters(std::string_view text) {
    std::vector<Click> clicks;
    for (char c : text) {
        clicks.push_back({-1, static_cast<unsigned char>(c)});
    }
    return clicks;
}

}  // namespace glyphwick::testing
