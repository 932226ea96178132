/*
 * Reads OpenArena's font texels from its archive and checks a shown map against them pixel by
 * pixel. OpenArenaTexels returns a null image when the archive, the entry or its format is not as
 * expected, so a caller tests for that before passing the texels to MapShows, which predicts each
 * pixel with Drawn.
 */
#include "OpenArenaFont.h"

#include <unzip.h>

#include <QByteArray>
#include <QFile>
#include <cmath>

namespace glyphwick::testing {

const QString kOpenArena = QStringLiteral("/usr/share/games/openarena/baseoa");
// Must stay below kOpenArena: globals of one file are initialised in order, and this one reads the
// other.
const QString kNewestFontArchive = kOpenArena + QStringLiteral("/pak6-patch088.pk3");

QImage OpenArenaTexels() {
    unzFile archive = unzOpen64(QFile::encodeName(kNewestFontArchive).constData());
    if (archive == nullptr) {
        return {};
    }
    QByteArray tga;
    if (unzLocateFile(archive, "gfx/2d/bigchars.tga", 1) == UNZ_OK &&
        unzOpenCurrentFile(archive) == UNZ_OK) {
        char chunk[65536];
        int got = 0;
        while ((got = unzReadCurrentFile(archive, chunk, sizeof chunk)) > 0) {
            tga.append(chunk, got);
        }
        // Closing reports a CRC mismatch; the emptied buffer then fails the size test below.
        if (unzCloseCurrentFile(archive) != UNZ_OK) {
            tga.clear();
        }
    }
    unzClose(archive);
    const auto byte = [&](qsizetype i) { return static_cast<quint8>(tga[i]); };
    // The size goes first, so an empty buffer returns before byte indexes the header. Width and
    // height are stored low byte first: 0 and 1 give 0 + 1 * 256 = 256.
    if (tga.size() < 18 + 256 * 256 * 4 || byte(2) != 2 || byte(16) != 32 || byte(12) != 0 ||
        byte(13) != 1 || byte(14) != 0 || byte(15) != 1 || (byte(17) & 0x20) != 0) {
        return {};
    }
    QImage texels(256, 256, QImage::Format_ARGB32);
    const qsizetype start = 18 + byte(0);
    for (int row = 0; row < 256; ++row) {
        for (int x = 0; x < 256; ++x) {
            const qsizetype at = start + 4 * (256 * row + x);
            texels.setPixel(x, 255 - row,
                            qRgba(byte(at + 2), byte(at + 1), byte(at), byte(at + 3)));
        }
    }
    return texels;
}

QRgb Drawn(QRgb texel, QRgb colour) {
    const auto channel = [&](int t, int c) {
        // With t 200, c 128 and alpha 255 this is 200 * 0.502 = 100.4, so 100.
        return static_cast<int>(std::lround(t * (c / 255.0) * qAlpha(texel) / 255.0));
    };
    return qRgb(channel(qRed(texel), qRed(colour)), channel(qGreen(texel), qGreen(colour)),
                channel(qBlue(texel), qBlue(colour)));
}

::testing::AssertionResult MapShows(const QImage& shown, QPoint origin, const QImage& texels,
                                    QRgb colour) {
    int wrong = 0;
    QString first;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QRgb want = Drawn(texels.pixel(x, y), colour);
            // Drawn gives opaque pixels, so alpha is forced to 255 here and only colour counts.
            const QRgb got = shown.pixel(origin + QPoint(x, y)) | 0xFF000000u;
            if (got != want && wrong++ == 0) {
                first = QStringLiteral("(%1, %2) is %3, not %4")
                            .arg(x)
                            .arg(y)
                            .arg(got, 8, 16)
                            .arg(want, 8, 16);
            }
        }
    }
    if (wrong == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << wrong << " pixels differ; " << first.toStdString();
}

}  // namespace glyphwick::testing
