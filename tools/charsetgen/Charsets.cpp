/*
 * Renders every charset from one shared set of fonts and pairs each picture with its file path and
 * caption. The Quake III Arena maps differ only in colour, so they come from a table, while three
 * others share one renderer that takes a style.
 */
#include "Charsets.h"

#include "GenericCharset.h"
#include "Q3aCharset.h"
#include "QuakeCharset.h"

std::vector<CharsetImage> BuildCharsets(const FontSet& fonts) {
    // The name goes into both the file name and the caption: "red" gives q3a/q3-red.bmp. Table
    // order is output order, not code order; black, which is ^0, comes third.
    struct Q3aColour {
        const char* name;
        Rgb colour;
    };
    // The game's own colours of ^0-^7.
    const Q3aColour q3a_colours[] = {
        {"white", {255, 255, 255}}, {"red", {255, 0, 0}},    {"black", {0, 0, 0}},
        {"magenta", {255, 0, 255}}, {"green", {0, 255, 0}},  {"yellow", {255, 255, 0}},
        {"blue", {0, 0, 255}},      {"cyan", {0, 255, 255}},
    };
    std::vector<CharsetImage> charsets;
    // Built once, then rendered with each colour.
    const Q3aCharset q3a(fonts);
    for (const Q3aColour& entry : q3a_colours) {
        const QString name = QString::fromLatin1(entry.name);
        charsets.push_back({QStringLiteral("q3a/q3-%1.bmp").arg(name),
                            QStringLiteral("Quake III Arena, %1").arg(name),
                            q3a.Render(entry.colour)});
    }
    charsets.push_back({QStringLiteral("qw/quakeworld.bmp"), QStringLiteral("Quake / QuakeWorld"),
                        QuakeCharset(QuakeStyle::Quake(fonts)).Render()});
    charsets.push_back({QStringLiteral("q2/quake2.bmp"), QStringLiteral("Quake II"),
                        QuakeCharset(QuakeStyle::Quake2(fonts)).Render()});
    charsets.push_back({QStringLiteral("hex/hexen.bmp"), QStringLiteral("Hexen II"),
                        QuakeCharset(QuakeStyle::Hexen2(fonts)).Render()});
    charsets.push_back({QStringLiteral("generic/ascii.bmp"), QStringLiteral("Generic (byte n+1)"),
                        GenericCharset(fonts).Render()});
    return charsets;
}
