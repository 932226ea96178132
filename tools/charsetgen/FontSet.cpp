/*
 * Loads the fonts from Qt resources; the initialisers are positional and must follow the member
 * order of FontSet, and a failed Load throws.
 */
#include "FontSet.h"

FontSet FontSet::LoadEmbedded() {
    return FontSet{
        BdfFont::Load(QStringLiteral(":/charsetgen/fonts/gw-bold16.bdf")),
        BdfFont::Load(QStringLiteral(":/charsetgen/fonts/gw-book16.bdf")),
        BdfFont::Load(QStringLiteral(":/charsetgen/fonts/clB8x8.bdf")),
        BdfFont::Load(QStringLiteral(":/charsetgen/fonts/clR8x8.bdf")),
        BdfFont::Load(QStringLiteral(":/charsetgen/fonts/4x6.bdf")),
    };
}
