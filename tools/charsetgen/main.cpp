// glyphwick-charsetgen: draws the charset bitmaps of the data folder from the bitmap fonts
// compiled into it, and optionally a labelled contact sheet for review.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <exception>

#include "BmpFile.h"
#include "Charsets.h"
#include "ContactSheet.h"
#include "FontSet.h"

// Checks the options, builds all charsets in memory and then writes what was asked for. The exit
// status is 0 on success, 1 when the work fails and 2 for wrong usage.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("glyphwick-charsetgen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws Glyphwick's twelve charset bitmaps (q3a/, qw/, q2/, hex/, "
                       "generic/) into a data folder."));
    parser.addHelpOption();
    const QCommandLineOption out_option(QStringLiteral("out"),
                                        QStringLiteral("Write the bitmaps under <dir>."),
                                        QStringLiteral("dir"));
    const QCommandLineOption sheet_option(
        QStringLiteral("contact-sheet"),
        QStringLiteral("Write one labelled PNG of all charsets to <file>."),
        QStringLiteral("file"));
    const QCommandLineOption scale_option(
        QStringLiteral("scale"), QStringLiteral("Enlargement of the maps on the contact sheet."),
        QStringLiteral("n"), QStringLiteral("2"));
    parser.addOptions({out_option, sheet_option, scale_option});
    // For --help or an unknown option this call ends the program itself, so the code below sees
    // only options that were declared.
    parser.process(app);

    if (!parser.isSet(out_option) && !parser.isSet(sheet_option)) {
        std::fputs("glyphwick-charsetgen: give --out DIR and/or --contact-sheet FILE\n", stderr);
        return 2;
    }
    // toInt reports text that is no number through scale_ok. The check runs even without a contact
    // sheet; the default of 2 passes it.
    bool scale_ok = false;
    const int scale = parser.value(scale_option).toInt(&scale_ok);
    if (!scale_ok || scale < 1 || scale > 8) {
        std::fputs("glyphwick-charsetgen: --scale takes 1 to 8\n", stderr);
        return 2;
    }

    try {
        const FontSet fonts = FontSet::LoadEmbedded();
        // Built before any output, so an exception here leaves the target folder untouched.
        const std::vector<CharsetImage> charsets = BuildCharsets(fonts);
        if (parser.isSet(out_option)) {
            const QDir out(parser.value(out_option));
            for (const CharsetImage& charset : charsets) {
                SaveBmp24(charset.image, out.filePath(charset.relative_path));
            }
        }
        // The bitmaps are written first and stay on disk if the sheet fails.
        if (parser.isSet(sheet_option)) {
            const QString path = parser.value(sheet_option);
            // QImage::save reports failure by its return value and not by an exception, so the
            // catch below would miss it.
            if (!ContactSheet(fonts, scale).Render(charsets).save(path, "PNG")) {
                std::fprintf(stderr, "glyphwick-charsetgen: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "glyphwick-charsetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
