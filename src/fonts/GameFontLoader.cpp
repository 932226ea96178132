/*
 * Turns a game family and a location into a font, or into a reason why there is none. Load builds
 * a GameFileSearch over the folders or the archive, and Search picks the file name and the decoder
 * for the family. FirstGood then tries one copy after another until the decoder accepts one,
 * noting the rejects in the search object. The Quake and Hexen II decoders use that same search
 * again for the palette, so bad palettes land in the same list, which Load copies into the result
 * at the end.
 */
#include "fonts/GameFontLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "gamedata/GameFileSearch.h"
#include "gamedata/PcxImage.h"
#include "gamedata/QuakePalette.h"
#include "gamedata/TgaImage.h"
#include "gamedata/Wad2File.h"
#include "platform/PluralCount.h"

namespace glyphwick {

namespace {

using Outcome = GameFontLoad::Outcome;

// Far more than any of these files holds; a larger one is refused unread.
constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
constexpr int kMaxTgaSide = 1024;

GameFontLoad Loaded(GameFont font, QString where) {
    GameFontLoad load;
    load.outcome = Outcome::kLoaded;
    load.font = std::move(font);
    load.source = std::move(where);
    return load;
}

using Found = GameFileSearch::Found;

// The first copy of the file along the search that decodes into a font; the others before it
// are noted as skipped.
template <typename Decode>
GameFontLoad FirstGood(GameFileSearch& search, const char* name, Decode decode) {
    // file.place is the index of the place that answered, so place + 1 resumes just behind it;
    // reading again from the start would return the same bad copy for ever.
    for (Found file = search.Read(name, kMaxFileBytes); file.found;
         file = search.Read(name, kMaxFileBytes, file.place + 1)) {
        DataResult<GameFont> font = decode(file);
        if (font.Ok()) {
            return Loaded(font.Take(), file.where);
        }
        // A decoder may move the bytes out of file, but it has to leave where and place alone:
        // Skip reads the one and the loop step the other.
        search.Skip(file, font.Error());
    }
    return {};
}

// Takes the file's bytes: the font's picture is made of them.
DataResult<GameFont> Quake3Font(Found& file) {
    DataResult<TgaImage> picture = TgaImage::Parse(std::move(file.bytes), kMaxTgaSide);
    if (!picture.Ok()) {
        return DataResult<GameFont>::Failure(picture.Error());
    }
    const QImage& texels = picture.Value().Image();
    if (texels.size() != QSize(CharsetBitmap::kSize, CharsetBitmap::kSize)) {
        return DataResult<GameFont>::Failure(
            QCoreApplication::translate("GameFontLoader",
                                        "the font is %1 x %2 pixels, not 256 x 256")
                .arg(texels.width())
                .arg(texels.height()));
    }
    return GameFont::Tinted(texels);
}

// gfx/palette.lmp, which the Quake and Hexen II fonts need beside their glyphs: the first
// good one along the search.
DataResult<Palette> ReadPalette(GameFileSearch& search) {
    const char* name = "gfx/palette.lmp";
    // Starts at the first place again, not at the one that held the font, so a mod folder's
    // palette can colour glyphs from the base folder. When several fonts are tried the same bad
    // palette is met again, but GameFileSearch::Note keeps one entry for it.
    for (Found file = search.Read(name, kMaxFileBytes); file.found;
         file = search.Read(name, kMaxFileBytes, file.place + 1)) {
        DataResult<Palette> palette = QuakePalette::Parse(file.bytes);
        if (palette.Ok()) {
            return palette;
        }
        search.Skip(file, palette.Error());
    }
    return DataResult<Palette>::Failure(QCoreApplication::translate(
        "GameFontLoader", "there is no gfx/palette.lmp to colour it with"));
}

// The checks run from the wad inwards and the palette is read last, so a bad wad is refused
// without a palette search. A missing palette rejects this copy of gfx.wad just as a fault in the
// wad does, and FirstGood goes on to the next one.
DataResult<GameFont> QuakeFont(GameFileSearch& search, const Found& file) {
    using Result = DataResult<GameFont>;
    DataResult<Wad2File> wad = Wad2File::Parse(file.bytes);
    if (!wad.Ok()) {
        return Result::Failure(wad.Error());
    }
    const Wad2File::Lump* lump = wad.Value().Find("conchars");
    if (lump == nullptr) {
        return Result::Failure(
            QCoreApplication::translate("GameFontLoader", "it holds no CONCHARS lump"));
    }
    constexpr int kSide = 128;
    // Checked before the size: disk_size counts stored bytes, which say nothing about the
    // picture's size unless the lump is stored plain.
    if (lump->compression != 0) {
        return Result::Failure(QCoreApplication::translate(
                                   "GameFontLoader", "its CONCHARS lump is compressed (method %1)")
                                   .arg(lump->compression));
    }
    // One byte per pixel and no header, so the size must be exactly 128 * 128 = 16384; a shorter
    // lump would leave pixels without data.
    if (lump->disk_size != kSide * kSide) {
        return Result::Failure(
            QCoreApplication::translate("GameFontLoader",
                                        "its CONCHARS lump is %1 bytes, not %2 (128 x 128)",
                                        nullptr, PluralCount(lump->disk_size))
                .arg(lump->disk_size)
                .arg(kSide * kSide));
    }
    DataResult<Palette> palette = ReadPalette(search);
    if (!palette.Ok()) {
        return Result::Failure(palette.Error());
    }
    const IndexedImage glyphs{kSide, kSide, wad.Value().Data(*lump).toByteArray()};
    return GameFont::Indexed(glyphs, palette.Value(), 16, {0});
}

// Needs no search object, unlike the Quake and Hexen II decoders: the palette comes out of the PCX
// itself.
DataResult<GameFont> Quake2Font(const Found& file) {
    using Result = DataResult<GameFont>;
    DataResult<PcxImage> picture = PcxImage::Parse(file.bytes, 1024);
    if (!picture.Ok()) {
        return Result::Failure(picture.Error());
    }
    const IndexedImage& glyphs = picture.Value().Image();
    if (glyphs.width != 128 || glyphs.height != 128) {
        return Result::Failure(QCoreApplication::translate(
                                   "GameFontLoader", "the font is %1 x %2 pixels, not 128 x 128")
                                   .arg(glyphs.width)
                                   .arg(glyphs.height));
    }
    // Quake II draws palette index 255 as transparent.
    return GameFont::Indexed(glyphs, picture.Value().Colours(), 16, {255});
}

DataResult<GameFont> Hexen2Font(GameFileSearch& search, const Found& file) {
    using Result = DataResult<GameFont>;
    constexpr int kWidth = 256;
    constexpr int kHeight = 128;
    // There is no header to check, so the length, 256 * 128 = 32768, is the one test that this is
    // a font.
    if (file.bytes.size() != kWidth * kHeight) {
        return Result::Failure(QCoreApplication::translate("GameFontLoader",
                                                           "it is %1 bytes, not %2 (256 x 128)",
                                                           nullptr, PluralCount(file.bytes.size()))
                                   .arg(file.bytes.size())
                                   .arg(kWidth * kHeight));
    }
    DataResult<Palette> palette = ReadPalette(search);
    if (!palette.Ok()) {
        return Result::Failure(palette.Error());
    }
    return GameFont::Indexed({kWidth, kHeight, file.bytes}, palette.Value(), 32, {0});
}

GameFontLoad Search(GameFamily family, GameFileSearch& search) {
    switch (family) {
        case GameFamily::kQuake3Arena:
        case GameFamily::kOpenArena:
            return FirstGood(search, "gfx/2d/bigchars.tga", Quake3Font);
        case GameFamily::kQuake:
            return FirstGood(search, "gfx.wad",
                             [&](const Found& file) { return QuakeFont(search, file); });
        case GameFamily::kQuake2:
            return FirstGood(search, "pics/conchars.pcx", Quake2Font);
        case GameFamily::kHexen2:
            return FirstGood(search, "gfx/menu/conchars.lmp",
                             [&](const Found& file) { return Hexen2Font(search, file); });
    }
    return {};
}

bool SameFolder(const QString& a, const QString& b) {
    // canonicalFilePath resolves links and gives an empty string for a path that does not exist;
    // without the emptiness test two missing paths would count as one folder.
    const QString canonical_a = QFileInfo(a).canonicalFilePath();
    return !canonical_a.isEmpty() && canonical_a == QFileInfo(b).canonicalFilePath();
}

}  // namespace

// The order counts: SearchFolders keeps it, so for Quake III Arena baseq3 is searched before
// baseoa.
QStringList GameFontLoader::BaseFolders(GameFamily family) {
    switch (family) {
        case GameFamily::kQuake3Arena:
            return {QStringLiteral("baseq3"), QStringLiteral("baseoa")};
        case GameFamily::kOpenArena:
            return {QStringLiteral("baseoa")};
        case GameFamily::kQuake:
            return {QStringLiteral("id1")};
        case GameFamily::kQuake2:
            return {QStringLiteral("baseq2")};
        case GameFamily::kHexen2:
            return {QStringLiteral("data1")};
    }
    return {};
}

// Must name the same files as Search above, since GameFonts puts the name in its message for a
// location without a font.
QString GameFontLoader::FontFile(GameFamily family) {
    switch (family) {
        case GameFamily::kQuake3Arena:
        case GameFamily::kOpenArena:
            return QStringLiteral("gfx/2d/bigchars.tga");
        case GameFamily::kQuake:
            return QStringLiteral("gfx.wad");
        case GameFamily::kQuake2:
            return QStringLiteral("pics/conchars.pcx");
        case GameFamily::kHexen2:
            return QStringLiteral("gfx/menu/conchars.lmp");
    }
    return {};
}

// For Quake and /games/quake/mymod this gives mymod itself, then /games/quake/id1 through the ../
// step. For /games/quake/id1 the ../ step leads back to the same folder and adds nothing.
QStringList GameFontLoader::SearchFolders(GameFamily family, const QString& folder) {
    const QDir dir(folder);
    QStringList folders{QDir::cleanPath(dir.absolutePath())};
    const auto add = [&](const QString& candidate) {
        if (!QFileInfo(candidate).isDir()) {
            return;
        }
        for (const QString& known : folders) {
            if (SameFolder(known, candidate)) {
                return;
            }
        }
        folders.append(QDir::cleanPath(candidate));
    };
    const QStringList bases = BaseFolders(family);
    for (const QString& base : bases) {
        add(dir.absoluteFilePath(base));
    }
    for (const QString& base : bases) {
        add(QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../") + base)));
    }
    return folders;
}

GameFontLoad GameFontLoader::Load(GameFamily family, const QString& location) {
    const QFileInfo info(location);
    if (!info.exists()) {
        GameFontLoad load;
        load.outcome = Outcome::kFailed;
        load.source = PathInMessage(location);
        load.error =
            QCoreApplication::translate("GameFontLoader", "there is no such file or folder");
        // GameFonts::Search gathers the skipped lists of the places it tries, not their error
        // fields, so the reason has to be in the list too.
        load.skipped.push_back({load.source, load.error});
        return load;
    }
    const GameFileSearch::Order order =
        HasTintedFont(family) ? GameFileSearch::Order::kQuake3 : GameFileSearch::Order::kQuake;
    GameFileSearch search = info.isDir()
                                ? GameFileSearch::InFolders(SearchFolders(family, location), order)
                                : GameFileSearch::InArchive(location);
    GameFontLoad load = Search(family, search);
    load.skipped = search.SkippedPlaces();
    // Nothing usable, yet something was passed over: the first such place becomes the reported
    // one. A search that met nothing stays kNotFound, and a loaded font keeps its outcome with the
    // skipped list beside it.
    if (load.outcome == Outcome::kNotFound && !load.skipped.empty()) {
        load.outcome = Outcome::kFailed;
        load.source = load.skipped.front().where;
        load.error = load.skipped.front().error;
    }
    return load;
}

}  // namespace glyphwick
