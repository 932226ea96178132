/*
 * Turns packed RGB triples into a 256-colour table; only Parse insists on the exact size.
 */
#include "gamedata/QuakePalette.h"

#include <QCoreApplication>

namespace glyphwick {

DataResult<Palette> QuakePalette::Parse(QByteArrayView data) {
    if (data.size() != kSize) {
        return DataResult<Palette>::Failure(
            QCoreApplication::translate("QuakePalette", "a palette is %1 bytes, this one %2")
                .arg(kSize)
                .arg(data.size()));
    }
    return FromTriples(data);
}

Palette QuakePalette::FromTriples(QByteArrayView triples) {
    Palette palette{};
    // The bound asks for a whole triple, so a partial one is dropped: 767 bytes give 255 colours.
    for (qsizetype i = 0; i < 256 && 3 * i + 2 < triples.size(); ++i) {
        const auto channel = [&](qsizetype k) { return static_cast<quint8>(triples[3 * i + k]); };
        palette[static_cast<std::size_t>(i)] = qRgb(channel(0), channel(1), channel(2));
    }
    return palette;
}

}  // namespace glyphwick
