#pragma once

#include <cstdint>
#include <vector>

// What a pixel of a glyph is made of; the charset styles turn roles into colours.
enum class InkRole : std::uint8_t {
    kNone = 0,
    kInk,        // the text colour of the cell's half
    kGold,       // gold brackets, digits and slider knob
    kRim,        // darker edge of an LED
    kHighlight,  // light spot of an LED
    kLed,        // the LED's own colour
    kDim,        // secondary marks (control pictures, placeholders)
};

// A small picture of roles, the working surface of every glyph before it gets colours.
class GlyphMask {
  public:
    GlyphMask() = default;
    GlyphMask(int width, int height);

    // Rows of a text drawing: '.' or ' ' empty, '#' ink, 'g' gold, 'r' rim, 'h' highlight,
    // 'L' LED colour, 'd' dim; all rows must be equally long.
    static GlyphMask FromRows(const std::vector<const char*>& rows);

    int Width() const { return width_; }
    int Height() const { return height_; }
    InkRole At(int x, int y) const;
    bool IsInk(int x, int y) const { return At(x, y) != InkRole::kNone; }
    void Set(int x, int y, InkRole role);

    // Draws every non-empty pixel of source with its top-left corner at (x, y).
    void Draw(const GlyphMask& source, int x, int y);
    // Draws source with its ink centred in this mask.
    void DrawCentred(const GlyphMask& source);
    // Every role replaced by one, keeping the shape.
    GlyphMask Recoloured(InkRole role) const;
    // Nearest-neighbour resize. Widening 8 to 12 doubles the even columns, so every
    // two-pixel stem becomes three pixels wide.
    GlyphMask Resized(int width, int height) const;
    GlyphMask Scaled(int factor) const { return Resized(width_ * factor, height_ * factor); }
    GlyphMask Mirrored() const;
    // Empty pixels that touch ink, diagonals included.
    GlyphMask Outline() const;
    // Clears a ring of the given width along the edges.
    void ClearBorder(int width);

    // Smallest rectangle holding ink; width 0 when empty.
    struct Box {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    Box InkBox() const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<InkRole> pixels_;
};
