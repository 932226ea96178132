// Draws Glyphwick's window icons and tool-bar logo from the pixel letters below and writes
// them as PNG files: iconart OUTPUT_DIR. The pictures in data/icons come from this program.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QVector>
#include <array>
#include <cstdio>
#include <map>

namespace {

using Letter = std::array<const char*, 7>;

// Five by seven pixel letters, drawn for this program.
const std::map<char, Letter>& Letters() {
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
    const Letter& rows = Letters().at(letter);
    for (int row = 0; row < kLetterHeight; ++row) {
        for (int column = 0; column < kLetterWidth; ++column) {
            if (rows[static_cast<std::size_t>(row)][column] != '#') {
                continue;
            }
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
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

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
    icon.fill(kBlack);
    return icon;
}

// A yellow G with a red 2 on black inside a raised grey border: "Glyphwick G2".
QImage Icon32() {
    QImage icon = BlankIcon(32);
    for (int i = 0; i < 32; ++i) {
        icon.setPixel(i, 0, kWhite);
        icon.setPixel(0, i, kWhite);
        icon.setPixel(i, 31, kGrey);
        icon.setPixel(31, i, kGrey);
    }
    for (int i = 1; i < 31; ++i) {
        icon.setPixel(i, 1, kSilver);
        icon.setPixel(1, i, kSilver);
        icon.setPixel(i, 30, kSilver);
        icon.setPixel(30, i, kSilver);
    }
    DrawLetter('G', 4, 5, 3, [&](int x, int y) { icon.setPixel(x + 1, y + 1, kMaroon); });
    DrawLetter('G', 4, 5, 3, [&](int x, int y) { icon.setPixel(x, y, kYellow); });
    DrawLetter('2', 19, 14, 2, [&](int x, int y) { icon.setPixel(x, y, kRed); });
    return icon;
}

QImage Icon16() {
    QImage icon = BlankIcon(16);
    DrawLetter('G', 1, 1, 2, [&](int x, int y) { icon.setPixel(x, y, kYellow); });
    DrawLetter('2', 10, 8, 1, [&](int x, int y) { icon.setPixel(x, y, kRed); });
    return icon;
}

QRgb Mix(QRgb from, QRgb to, int step, int steps) {
    const auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
                channel(qBlue(from), qBlue(to)));
}

// "GLYPHWICK G2" in doubled pixel letters, yellow shading to orange, on a night-blue band.
QImage Logo() {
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
    for (int x = 0; x < kWidth; ++x) {
        logo.setPixel(x, kHeight - 1, qRgb(255, 255, 0));
    }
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: iconart OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "iconart: cannot create %s\n", argv[1]);
        return 1;
    }
    const QImage icon32 = Icon32();
    const bool saved = Save(icon32, out.filePath(QStringLiteral("icon-32.png"))) &&
                       Save(Icon16(), out.filePath(QStringLiteral("icon-16.png"))) &&
                       // The desktop's large icon: the 32-pixel one with every pixel as 4 x 4.
                       Save(icon32.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                            out.filePath(QStringLiteral("icon-128.png"))) &&
                       Save(Logo(), out.filePath(QStringLiteral("logo.png")));
    return saved ? 0 : 1;
}
