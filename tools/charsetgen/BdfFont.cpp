/*
 * Parses a BDF font line by line into a map from character code to glyph, then draws single glyphs
 * into cells of one fixed size. Load is a two-state reader: outside a bitmap it looks at keywords,
 * inside one it takes every line as a hex row until ENDCHAR. Render places the stored rows by the
 * font ascent and the glyph's own offsets.
 */
#include "BdfFont.h"

#include <QFile>
#include <QList>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const QString& path, const QString& what) {
    throw std::runtime_error(QStringLiteral("%1: %2").arg(path, what).toStdString());
}

int ToInt(const QByteArray& text, const QString& path) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) {
        Fail(path, QStringLiteral("not a number: ") + QString::fromLatin1(text));
    }
    return value;
}

}  // namespace

BdfFont BdfFont::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail(path, QStringLiteral("cannot open"));
    }
    BdfFont font;
    Glyph glyph;
    // A negative code marks a glyph that has no place in the map; it is parsed but dropped at
    // ENDCHAR.
    long encoding = -1;
    bool in_bitmap = false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& raw_line : lines) {
        // simplified() also strips the carriage return of CRLF files, and splitting an empty line
        // still yields one empty word, so front() is valid.
        const QList<QByteArray> words = raw_line.simplified().split(' ');
        const QByteArray& key = words.front();
        if (in_bitmap) {
            if (key == "ENDCHAR") {
                in_bitmap = false;
                if (encoding >= 0) {
                    // A code that occurs twice keeps the later glyph.
                    font.glyphs_[static_cast<char32_t>(encoding)] = glyph;
                }
                continue;
            }
            bool ok = false;
            const uint bits = key.toUInt(&ok, 16);
            // Eight hex digits fill the 32 bits of a row. An empty line inside a bitmap is not a
            // number and fails here too.
            if (!ok || key.size() > 8) {
                Fail(path, QStringLiteral("bad bitmap row"));
            }
            // A row has whole bytes; shift so the leftmost pixel lands on bit 31.
            glyph.rows.push_back(static_cast<std::uint32_t>(bits) << (32 - 4 * key.size()));
            continue;
        }
        if (key == "FONTBOUNDINGBOX" && words.size() >= 2) {
            font.cell_width_ = ToInt(words[1], path);
        } else if (key == "FONT_ASCENT" && words.size() >= 2) {
            font.ascent_ = ToInt(words[1], path);
        } else if (key == "FONT_DESCENT" && words.size() >= 2) {
            font.descent_ = ToInt(words[1], path);
        } else if (key == "STARTCHAR") {
            // Starting from a fresh glyph keeps the previous one's rows from piling up in this
            // one.
            glyph = Glyph{};
            encoding = -1;
        } else if (key == "ENCODING" && words.size() >= 2) {
            encoding = ToInt(words[1], path);
        } else if (key == "BBX" && words.size() >= 5) {
            glyph.width = ToInt(words[1], path);
            glyph.height = ToInt(words[2], path);
            glyph.x_offset = ToInt(words[3], path);
            glyph.y_offset = ToInt(words[4], path);
        } else if (key == "BITMAP") {
            in_bitmap = true;
        }
    }
    // Ascent and descent start at 0, so a file that gives neither is rejected here.
    if (font.glyphs_.empty() || font.cell_width_ <= 0 || font.ascent_ + font.descent_ <= 0) {
        Fail(path, QStringLiteral("no glyphs or no font metrics"));
    }
    return font;
}

std::optional<GlyphMask> BdfFont::Render(char32_t code) const {
    const auto found = glyphs_.find(code);
    if (found == glyphs_.end()) {
        return std::nullopt;
    }
    const Glyph& glyph = found->second;
    GlyphMask mask(cell_width_, CellHeight());
    // BDF measures y_offset upwards from the baseline to the glyph's bottom edge. With ascent 12,
    // height 10 and offset -2, top is 12 + 2 - 10 = 4, and the glyph fills rows 4 to 13, two of
    // them below the baseline.
    const int top = ascent_ - glyph.y_offset - glyph.height;
    // A glyph may carry fewer rows than its declared height; the missing ones are left undrawn.
    for (int row = 0; row < glyph.height && row < static_cast<int>(glyph.rows.size()); ++row) {
        const std::uint32_t bits = glyph.rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < glyph.width && column < 32; ++column) {
            if ((bits >> (31 - column)) & 1U) {
                mask.Set(glyph.x_offset + column, top + row, InkRole::kInk);
            }
        }
    }
    return mask;
}
