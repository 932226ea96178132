/*
 * Keeps a grid of roles in one row-major vector and offers the drawing steps that the charsets
 * combine. Reads outside the grid give kNone and writes there are dropped, so the other methods
 * can run over an edge without their own checks. Set, Draw, DrawCentred and ClearBorder change the
 * mask itself, while Recoloured, Resized, Mirrored and Outline return a new one. FromRows turns
 * text drawings into masks and throws when a drawing is malformed.
 */
#include "GlyphMask.h"

#include <cstring>
#include <stdexcept>

GlyphMask::GlyphMask(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width * height), InkRole::kNone) {}

GlyphMask GlyphMask::FromRows(const std::vector<const char*>& rows) {
    const int height = static_cast<int>(rows.size());
    // The first row sets the width. An empty list gives a 0x0 mask, and front() must not be called
    // on it.
    const int width = height == 0 ? 0 : static_cast<int>(std::strlen(rows.front()));
    GlyphMask mask(width, height);
    for (int y = 0; y < height; ++y) {
        const char* row = rows[static_cast<std::size_t>(y)];
        // Checked before the row is read, so row[x] stays inside the string.
        if (static_cast<int>(std::strlen(row)) != width) {
            throw std::logic_error("drawing rows differ in length");
        }
        for (int x = 0; x < width; ++x) {
            InkRole role = InkRole::kNone;
            switch (row[x]) {
                case '#':
                    role = InkRole::kInk;
                    break;
                case 'g':
                    role = InkRole::kGold;
                    break;
                case 'r':
                    role = InkRole::kRim;
                    break;
                case 'h':
                    role = InkRole::kHighlight;
                    break;
                case 'L':
                    role = InkRole::kLed;
                    break;
                case 'd':
                    role = InkRole::kDim;
                    break;
                case '.':
                case ' ':
                    break;
                // A mistyped character stops the run instead of turning into an empty pixel.
                default:
                    throw std::logic_error("unknown drawing character");
            }
            mask.Set(x, y, role);
        }
    }
    return mask;
}

InkRole GlyphMask::At(int x, int y) const {
    // Without the check on x, a read past the right edge would land in the next row: at width 16,
    // (16, 0) has the same index as (0, 1).
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return InkRole::kNone;
    }
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void GlyphMask::Set(int x, int y, InkRole role) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<std::size_t>(y * width_ + x)] = role;
}

void GlyphMask::Draw(const GlyphMask& source, int x, int y) {
    for (int sy = 0; sy < source.height_; ++sy) {
        for (int sx = 0; sx < source.width_; ++sx) {
            // Empty source pixels are skipped, so whatever is already in this mask shows through
            // them. Parts that fall outside are clipped by Set, and x and y may be negative.
            if (source.IsInk(sx, sy)) {
                Set(x + sx, y + sy, source.At(sx, sy));
            }
        }
    }
}

void GlyphMask::DrawCentred(const GlyphMask& source) {
    const Box box = source.InkBox();
    if (box.width == 0) {
        return;
    }
    // Odd leftovers go right and down, where the outline has room too.
    const int x = (width_ - box.width + 1) / 2 - box.x;
    const int y = (height_ - box.height + 1) / 2 - box.y;
    Draw(source, x, y);
}

GlyphMask GlyphMask::Recoloured(InkRole role) const {
    GlyphMask result(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (IsInk(x, y)) {
                result.Set(x, y, role);
            }
        }
    }
    return result;
}

GlyphMask GlyphMask::Resized(int width, int height) const {
    GlyphMask result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each target pixel takes the source pixel at the rounded-down position. From 8 to 12
            // columns the sources are 0, 0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7. A target size of 0 never
            // gets here, so there is no division by zero.
            result.Set(x, y, At(x * width_ / width, y * height_ / height));
        }
    }
    return result;
}

GlyphMask GlyphMask::Mirrored() const {
    GlyphMask result(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            result.Set(width_ - 1 - x, y, At(x, y));
        }
    }
    return result;
}

// The result is as large as this mask, so ink on an edge gets no outline beyond it; callers that
// want a closed outline leave a free border first.
GlyphMask GlyphMask::Outline() const {
    GlyphMask result(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (IsInk(x, y)) {
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy) {
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    touches = IsInk(x + dx, y + dy);
                }
            }
            if (touches) {
                result.Set(x, y, InkRole::kInk);
            }
        }
    }
    return result;
}

void GlyphMask::ClearBorder(int width) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // With width 1, a 16x16 mask keeps columns and rows 1 to 14.
            if (x < width || y < width || x >= width_ - width || y >= height_ - width) {
                Set(x, y, InkRole::kNone);
            }
        }
    }
}

GlyphMask::Box GlyphMask::InkBox() const {
    // The start values lie outside the grid, so the first ink pixel replaces all four; right stays
    // -1 only if there is no ink.
    int left = width_;
    int top = height_;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (IsInk(x, y)) {
                left = x < left ? x : left;
                right = x > right ? x : right;
                top = y < top ? y : top;
                bottom = y > bottom ? y : bottom;
            }
        }
    }
    if (right < 0) {
        return {};
    }
    // Both ends are inclusive, hence the + 1: ink in columns 4 to 6 is 3 wide.
    return {left, top, right - left + 1, bottom - top + 1};
}
