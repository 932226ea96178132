// Draws Glyphwick's window icons and tool-bar logo from the pixel letters below and writes
// them as PNG files, the desktop icon as a scalable SVG of the same pixels, and the Windows
// icon file: iconart OUTPUT_DIR. The pictures in data/icons come from this program.

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

using Letter = std::array<const char*, 7>;

// Five by seven pixel letters, drawn for this program.
const std::map<char, Letter>& Letters() {
    // Built on the first call and shared by every later one. DrawLetter looks letters up with
    // at(), which throws for a character without an entry, so any new text needs its letters added
    // here first. Each letter needs seven strings of five characters, since DrawLetter reads that
    // many without checking.
    static const std::map<char, Letter> letters = {
        {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
        {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    };
    return letters;
}

constexpr int kLetterWidth = 5;
constexpr int kLetterHeight = 7;

// Calls plot(x, y) for every pixel of the letter at scale, top-left at (left, top).
template <typename Plot>
void DrawLetter(char letter, int left, int top, int scale, Plot plot) {
    // Only '#' cells reach plot, so whatever lies under the blank cells stays visible and letters
    // can be layered over a background or over their own shadow.
    const Letter& rows = Letters().at(letter);
    for (int row = 0; row < kLetterHeight; ++row) {
        for (int column = 0; column < kLetterWidth; ++column) {
            if (rows[static_cast<std::size_t>(row)][column] != '#') {
                continue;
            }
            // One cell becomes a square of scale by scale pixels. For the G at left 4, top 5,
            // scale 3, the cell in row 0, column 1 covers x 7 to 9 and y 5 to 7.
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    plot(left + column * scale + dx, top + row * scale + dy);
                }
            }
        }
    }
}

// The sixteen colours of the classic Windows palette.
QVector<QRgb> SixteenColours() {
    // The order matters: the Colour values are positions in this table, so kYellow = 11 must find
    // (255, 255, 0) in the twelfth place.
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// Palette indexes, not colour values. They are what setPixel and fill expect on an Indexed8 image.
enum Colour : uint {
    kBlack = 0,
    kMaroon = 1,
    kSilver = 7,
    kGrey = 8,
    kRed = 9,
    kYellow = 11,
    kWhite = 15
};

QImage BlankIcon(int size) {
    QImage icon(size, size, QImage::Format_Indexed8);
    icon.setColorTable(SixteenColours());
    // A new QImage has uninitialised pixels, so the fill is needed before anything is drawn.
    icon.fill(kBlack);
    return icon;
}

// A yellow G with a red 2 on black inside a raised grey border: "Glyphwick G2".
QImage Icon32() {
    // Later drawing overwrites earlier, so the order of the steps decides what shows where shapes
    // meet.
    QImage icon = BlankIcon(32);
    // White runs along the top and left edges, grey along the bottom and right, as if lit from the
    // top left. Two corners are written in both colours: (31, 0) and (0, 31) turn grey at i = 0
    // and end white at i = 31.
    for (int i = 0; i < 32; ++i) {
        icon.setPixel(i, 0, kWhite);
        icon.setPixel(0, i, kWhite);
        icon.setPixel(i, 31, kGrey);
        icon.setPixel(31, i, kGrey);
    }
    // The second ring, one pixel inside the first, leaves 2 to 29 free for the letters.
    for (int i = 1; i < 31; ++i) {
        icon.setPixel(i, 1, kSilver);
        icon.setPixel(1, i, kSilver);
        icon.setPixel(i, 30, kSilver);
        icon.setPixel(30, i, kSilver);
    }
    // The shadow is the same G one pixel right and down, drawn first so that the yellow G covers
    // all but its lower right rim.
    DrawLetter('G', 4, 5, 3, [&](int x, int y) { icon.setPixel(x + 1, y + 1, kMaroon); });
    DrawLetter('G', 4, 5, 3, [&](int x, int y) { icon.setPixel(x, y, kYellow); });
    // Covers x 19 to 28 and y 14 to 27. Its first column is also the last column of the G's
    // shadow, so it has to come after it.
    DrawLetter('2', 19, 14, 2, [&](int x, int y) { icon.setPixel(x, y, kRed); });
    return icon;
}

QImage Icon16() {
    QImage icon = BlankIcon(16);
    // There is no room for a border or shadow here: the G at scale 2 already takes x 1 to 10 and y
    // 1 to 14. The 2 shares column 10 with it and is drawn last to stay whole.
    DrawLetter('G', 1, 1, 2, [&](int x, int y) { icon.setPixel(x, y, kYellow); });
    DrawLetter('2', 10, 8, 1, [&](int x, int y) { icon.setPixel(x, y, kRed); });
    return icon;
}

// Linear blend of each channel: step 0 gives from, step == steps gives to, and steps must not be
// zero. Multiplying before dividing keeps the integer arithmetic from collapsing to 0; 255 to 128
// at step 6 of 13 is 255 - 762 / 13 = 197.
QRgb Mix(QRgb from, QRgb to, int step, int steps) {
    const auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
                channel(qBlue(from), qBlue(to)));
}

// "GLYPHWICK G2" in doubled pixel letters, yellow shading to orange, on a night-blue band.
QImage Logo() {
    // The width follows from the text: nine letters at 12 pixels from x = 2 end at 110, the gap
    // moves on to 112, and the 2 starts at 124, its shadow ending at 134. Longer text needs a
    // wider image.
    constexpr int kWidth = 136;
    constexpr int kHeight = 31;
    constexpr int kScale = 2;
    constexpr int kTop = 8;
    QImage logo(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        const QRgb band = Mix(qRgb(0, 0, 72), qRgb(0, 0, 0), y, kHeight - 1);
        for (int x = 0; x < kWidth; ++x) {
            logo.setPixel(x, y, band);
        }
    }
    // Replaces the bottom row of the band, so this must follow the fill above.
    for (int x = 0; x < kWidth; ++x) {
        logo.setPixel(x, kHeight - 1, qRgb(255, 255, 0));
    }
    // Letters span 14 rows, so y - kTop runs from 0 (yellow) to 13 (full orange). Only the
    // unshifted letters use this; the shadow would reach step 14.
    const auto shaded = [&](int y) {
        return Mix(qRgb(255, 255, 0), qRgb(255, 128, 0), y - kTop, kLetterHeight * kScale - 1);
    };
    const QByteArray word = "GLYPHWICK";
    const int advance = (kLetterWidth + 1) * kScale;
    int left = 2;
    for (const char letter : word) {
        DrawLetter(letter, left + 1, kTop + 1, kScale,
                   [&](int x, int y) { logo.setPixel(x, y, qRgb(64, 32, 0)); });
        DrawLetter(letter, left, kTop, kScale,
                   [&](int x, int y) { logo.setPixel(x, y, shaded(y)); });
        left += advance;
    }
    left += 2;
    // Looping over a QByteArray visits just the two characters. A bare string literal would also
    // yield its terminating zero, for which Letters() has no entry.
    for (const char letter : QByteArray("G2")) {
        DrawLetter(letter, left + 1, kTop + 1, kScale,
                   [&](int x, int y) { logo.setPixel(x, y, qRgb(64, 0, 0)); });
        DrawLetter(letter, left, kTop, kScale,
                   [&](int x, int y) { logo.setPixel(x, y, qRgb(255, 48, 48)); });
        left += advance;
    }
    return logo;
}

bool Save(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "iconart: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool SaveBytes(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    // The flush makes errors from buffered data show up here, while they can still be reported;
    // the destructor closes the file without returning a result.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "iconart: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Every pixel stays a sharp square at any size: one path per colour, each horizontal run of
// equal pixels one rectangle.
QByteArray PixelSvg(const QImage& image) {
    std::map<QRgb, QByteArray> paths;
    for (int y = 0; y < image.height(); ++y) {
        int x = 0;
        while (x < image.width()) {
            const QRgb colour = image.pixel(x, y);
            int end = x + 1;
            // Extends the run to the first pixel of another colour, or to the right edge. Row 0 of
            // the 32-pixel icon is all white and becomes the single rectangle "M0 0h32v1h-32z".
            while (end < image.width() && image.pixel(end, y) == colour) {
                ++end;
            }
            paths[colour] += QByteArray("M") + QByteArray::number(x) + ' ' + QByteArray::number(y) +
                             'h' + QByteArray::number(end - x) + "v1h" +
                             QByteArray::number(x - end) + 'z';
            x = end;
        }
    }
    QByteArray svg = QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"") +
                     QByteArray::number(image.width()) + "\" height=\"" +
                     QByteArray::number(image.height()) + "\" viewBox=\"0 0 " +
                     QByteArray::number(image.width()) + ' ' + QByteArray::number(image.height()) +
                     "\" shape-rendering=\"crispEdges\">\n"
                     "<title>Glyphwick G2</title>\n";
    // The rectangles never overlap, so the order of the paths does not affect the picture; the
    // map's sorted keys keep the output the same from run to run.
    for (const auto& [colour, path] : paths) {
        svg += QByteArray("<path fill=\"") + QColor(colour).name().toLatin1() + "\" d=\"" + path +
               "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

// Appends the lowest bytes of value, least significant first: 300 in two bytes gives 0x2C, 0x01.
// Higher bytes are dropped, and bytes must not exceed 4, the width of value.
void PutLe(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFFU);
    }
}

// A Windows icon file whose images are stored as PNG, as Windows reads them since Vista.
QByteArray IcoFile(const std::vector<QImage>& images) {
    // The images are encoded first because the directory, which precedes them in the file, has to
    // state each one's size and position.
    std::vector<QByteArray> pngs;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Converts the indexed drawing to 32 bits per pixel, matching what the directory entry
        // declares below.
        image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
        pngs.push_back(png);
    }
    constexpr std::uint32_t kHeaderSize = 6;
    constexpr std::uint32_t kEntrySize = 16;
    QByteArray ico;
    PutLe(ico, 0, 2);  // reserved
    PutLe(ico, 1, 2);  // type: icon
    PutLe(ico, static_cast<std::uint32_t>(images.size()), 2);
    // Image data starts right after the header and all entries: with four images, at 6 + 4 * 16 =
    // 70. Each entry then moves the offset on by its own PNG size, so the data must be appended in
    // the same order.
    auto offset = static_cast<std::uint32_t>(kHeaderSize + kEntrySize * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The width also serves as the height, so images must be square.
        const auto side = static_cast<std::uint32_t>(images[i].width());
        PutLe(ico, side >= 256 ? 0 : side, 1);  // 0 stands for 256
        PutLe(ico, side >= 256 ? 0 : side, 1);
        PutLe(ico, 0, 1);   // no palette
        PutLe(ico, 0, 1);   // reserved
        PutLe(ico, 1, 2);   // colour planes
        PutLe(ico, 32, 2);  // bits per pixel
        const auto size = static_cast<std::uint32_t>(pngs[i].size());
        PutLe(ico, size, 4);
        PutLe(ico, offset, 4);
        offset += size;
    }
    for (const QByteArray& png : pngs) {
        ico += png;
    }
    return ico;
}

QImage Enlarged(const QImage& image, int factor) {
    // The fast transformation repeats pixels; a smooth one would blend neighbours and blur the
    // edges.
    return image.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: iconart OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parent directories.
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "iconart: cannot create %s\n", argv[1]);
        return 1;
    }
    const QImage icon32 = Icon32();
    const QImage icon16 = Icon16();
    // The larger sizes enlarge the 16- or 32-pixel drawing by a whole factor, so each of its
    // pixels stays a square of equal size.
    const std::pair<int, QImage> pngs[] = {
        {16, icon16},
        {32, icon32},
        {48, Enlarged(icon16, 3)},
        {64, Enlarged(icon32, 2)},
        {128, Enlarged(icon32, 4)},
        {256, Enlarged(icon32, 8)},
    };
    bool saved = true;
    for (const auto& [side, image] : pngs) {
        // After the first failure the && skips all further writes, including those below; files
        // already written stay in place.
        saved = saved && Save(image, out.filePath(QStringLiteral("icon-%1.png").arg(side)));
    }
    // The icon file takes sizes 16, 32, 48 and 256. The last two are picked by position, so
    // reordering pngs would change its contents.
    saved = saved && Save(Logo(), out.filePath(QStringLiteral("logo.png"))) &&
            SaveBytes(PixelSvg(icon32), out.filePath(QStringLiteral("icon.svg"))) &&
            SaveBytes(IcoFile({icon16, icon32, pngs[2].second, pngs[5].second}),
                      out.filePath(QStringLiteral("glyphwick.ico")));
    return saved ? 0 : 1;
}
