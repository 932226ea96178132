/*
 * Holds the symbol drawings as rows of text and hands them out by cell number. Some sit in helper
 * functions, so that several cells can share one or use its mirror image; the others stand in the
 * switch. Each call builds a new mask through GlyphMask::FromRows, which throws if the rows of a
 * drawing differ in length. An empty result tells the charsets to look elsewhere, mainly in the
 * letter font. The drawings carry roles and no colours, so the same one can serve different
 * styles.
 */
#include "QuakeSymbols.h"

namespace {

// Two by two pixels in columns and rows 3 and 4, the exact middle of the 8x8 design.
GlyphMask SmallDot() {
    return GlyphMask::FromRows({
        "........",
        "........",
        "........",
        "...##...",
        "...##...",
        "........",
        "........",
        "........",
    });
}

// Four pixels across with the corners left out, centred like the small dot.
GlyphMask LargeDot() {
    return GlyphMask::FromRows({
        "........",
        "........",
        "...##...",
        "..####..",
        "..####..",
        "...##...",
        "........",
        "........",
    });
}

// Points right, with one empty row or column on every side; cell 127 mirrors it to point left.
GlyphMask MenuArrow() {
    return GlyphMask::FromRows({
        "........",
        ".##.....",
        ".####...",
        ".######.",
        ".######.",
        ".####...",
        ".##.....",
        "........",
    });
}

// The ink runs to the right edge in rows 2 to 5, the same rows that cell 30 fills, so 29, 30 and
// 31 side by side form one unbroken bar. Changing the height means changing both drawings.
GlyphMask BarEnd() {
    return GlyphMask::FromRows({
        "........",
        "........",
        "...#####",
        "..######",
        "..######",
        "...#####",
        "........",
        "........",
    });
}

// The lines in rows 1 and 6 reach the right edge and continue in cell 129, so the rows of both
// drawings must stay equal.
GlyphMask SliderEnd() {
    return GlyphMask::FromRows({
        "........",
        "..######",
        ".#......",
        ".#......",
        ".#......",
        ".#......",
        "..######",
        "........",
    });
}

// Rim, highlight and body are separate roles, so this one drawing serves five cells;
// QuakeCharset::Colour picks the actual colour from the cell number.
GlyphMask Led() {
    return GlyphMask::FromRows({
        "........",
        "..rrrr..",
        ".rhLLLr.",
        ".rLLLLr.",
        ".rLLLLr.",
        ".rLLLLr.",
        "..rrrr..",
        "........",
    });
}

}  // namespace

// Cells 16-27, 32-126 and those from 138 up give nothing. QuakeCharset relies on that: an empty
// answer for an upper cell makes it ask again with the lower cell's number.
std::optional<GlyphMask> QuakeSymbol(int cell) {
    switch (cell) {
        case 0:
        case 5:
        case 28:
        case 133:
            return SmallDot();
        // The small dot moved down by one row, to rows 4 and 5.
        case 14:
            return GlyphMask::FromRows({
                "........",
                "........",
                "........",
                "........",
                "...##...",
                "...##...",
                "........",
                "........",
            });
        case 15:
            return LargeDot();
        // Cells 1-4 and 6-8 hold box and shade pieces in the games; these are our guesses.
        case 1:
            return GlyphMask::FromRows({
                "........",
                ".######.",
                ".#....#.",
                ".#....#.",
                ".#....#.",
                ".#....#.",
                ".######.",
                "........",
            });
        // Cell 1's frame with a two by two dot in its middle.
        case 2:
            return GlyphMask::FromRows({
                "........",
                ".######.",
                ".#....#.",
                ".#.##.#.",
                ".#.##.#.",
                ".#....#.",
                ".######.",
                "........",
            });
        case 3:
            return GlyphMask::FromRows({
                "........",
                ".######.",
                ".######.",
                ".######.",
                ".######.",
                ".######.",
                ".######.",
                "........",
            });
        // The frame again, filled in its upper half only.
        case 4:
            return GlyphMask::FromRows({
                "........",
                ".######.",
                ".######.",
                ".######.",
                ".#....#.",
                ".#....#.",
                ".######.",
                "........",
            });
        // The three shades repeat every four columns and rows, so neighbouring cells join without
        // a seam. This one sets 8 of the 64 pixels.
        case 6:  // light shade
            return GlyphMask::FromRows({
                "#...#...",
                "........",
                "..#...#.",
                "........",
                "#...#...",
                "........",
                "..#...#.",
                "........",
            });
        // A checkerboard, 32 of 64 pixels.
        case 7:  // medium shade
            return GlyphMask::FromRows({
                "#.#.#.#.",
                ".#.#.#.#",
                "#.#.#.#.",
                ".#.#.#.#",
                "#.#.#.#.",
                ".#.#.#.#",
                "#.#.#.#.",
                ".#.#.#.#",
            });
        // 56 of 64 pixels; only two gaps in every other row.
        case 8:  // dark shade
            return GlyphMask::FromRows({
                ".###.###",
                "########",
                "###.###.",
                "########",
                ".###.###",
                "########",
                "###.###.",
                "########",
            });
        // The stop is column 6, and the shaft in row 4 runs into it from the left edge.
        case 9:  // tab: arrow to a stop
            return GlyphMask::FromRows({
                "........",
                "......#.",
                "...#..#.",
                "....#.#.",
                "#######.",
                "....#.#.",
                "...#..#.",
                "......#.",
            });
        // Runs from edge to edge, so in QuakeCharset it fills the cell's last four rows;
        // Q3aCharset then clears the outermost pixels, which leaves three.
        case 10:  // the cursor's underline phase
            return GlyphMask::FromRows({
                "........",
                "........",
                "........",
                "........",
                "........",
                "........",
                "########",
                "########",
            });
        case 11:  // the cursor's block phase
            return GlyphMask::FromRows({
                "########",
                "########",
                "########",
                "########",
                "########",
                "########",
                "########",
                "########",
            });
        // Has the same silhouette as MenuArrow but is hollow, so the arrow does not move when the
        // two alternate.
        case 12:  // the menu arrow's dim phase
            return GlyphMask::FromRows({
                "........",
                ".##.....",
                ".#.##...",
                ".#...##.",
                ".#...##.",
                ".#.##...",
                ".##.....",
                "........",
            });
        case 13:
            return MenuArrow();
        case 29:
            return BarEnd();
        case 30:
            return GlyphMask::FromRows({
                "........",
                "........",
                "########",
                "########",
                "########",
                "########",
                "........",
                "........",
            });
        case 31:
            return BarEnd().Mirrored();
        case 127:
            return MenuArrow().Mirrored();
        case 128:
            return SliderEnd();
        // Only the two lines of the slider, open at both sides, so any number of these cells can
        // stand in a row.
        case 129:
            return GlyphMask::FromRows({
                "........",
                "########",
                "........",
                "........",
                "........",
                "........",
                "########",
                "........",
            });
        case 130:
            return SliderEnd().Mirrored();
        // Drawn in gold, a role that QuakeCharset colours from the gold ramp even though this cell
        // is in the upper half.
        case 131:
            return GlyphMask::FromRows({
                "........",
                "..gggg..",
                ".gggggg.",
                ".gggggg.",
                ".gggggg.",
                ".gggggg.",
                "..gggg..",
                "........",
            });
        case 132:
        case 134:
        case 135:
        case 136:
        case 137:
            return Led();
        default:
            return std::nullopt;
    }
}
