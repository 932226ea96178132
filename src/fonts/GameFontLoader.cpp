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

GameFontLoad Failed(QString where, QString error) {
    GameFontLoad load;
    load.outcome = Outcome::kFailed;
    load.source = std::move(where);
    load.error = std::move(error);
    return load;
}

GameFontLoad Loaded(GameFont font, QString where) {
    GameFontLoad load;
    load.outcome = Outcome::kLoaded;
    load.font = std::move(font);
    load.source = std::move(where);
    return load;
}

GameFontLoad NotFound() {
    return {};
}

GameFontLoad FromSearch(const GameFileSearch::Found& found) {
    return Failed(found.where, found.error);
}

GameFontLoad LoadQuake3(GameFileSearch& search) {
    const GameFileSearch::Found file = search.Read("gfx/2d/bigchars.tga", kMaxFileBytes);
    if (file.outcome == GameFileSearch::Found::Outcome::kMissing) {
        return NotFound();
    }
    if (file.outcome == GameFileSearch::Found::Outcome::kFailed) {
        return FromSearch(file);
    }
    DataResult<TgaImage> picture = TgaImage::Parse(file.bytes, kMaxTgaSide);
    if (!picture.Ok()) {
        return Failed(file.where, picture.Error());
    }
    const QImage& texels = picture.Value().Image();
    if (texels.size() != QSize(CharsetBitmap::kSize, CharsetBitmap::kSize)) {
        return Failed(file.where, QCoreApplication::translate(
                                      "GameFontLoader", "the font is %1 x %2 pixels, not 256 x 256")
                                      .arg(texels.width())
                                      .arg(texels.height()));
    }
    return Loaded(GameFont::Tinted(texels), file.where);
}

// gfx/palette.lmp, which the Quake and Hexen II fonts need beside their glyphs.
std::optional<Palette> ReadPalette(GameFileSearch& search, const QString& beside,
                                   GameFontLoad& failure) {
    const GameFileSearch::Found file = search.Read("gfx/palette.lmp", kMaxFileBytes);
    if (file.outcome == GameFileSearch::Found::Outcome::kMissing) {
        failure =
            Failed(beside, QCoreApplication::translate(
                               "GameFontLoader", "there is no gfx/palette.lmp to colour it with"));
        return std::nullopt;
    }
    if (file.outcome == GameFileSearch::Found::Outcome::kFailed) {
        failure = FromSearch(file);
        return std::nullopt;
    }
    DataResult<Palette> palette = QuakePalette::Parse(file.bytes);
    if (!palette.Ok()) {
        failure = Failed(file.where, palette.Error());
        return std::nullopt;
    }
    return palette.Take();
}

GameFontLoad LoadQuake(GameFileSearch& search) {
    const GameFileSearch::Found file = search.Read("gfx.wad", kMaxFileBytes);
    if (file.outcome == GameFileSearch::Found::Outcome::kMissing) {
        return NotFound();
    }
    if (file.outcome == GameFileSearch::Found::Outcome::kFailed) {
        return FromSearch(file);
    }
    DataResult<Wad2File> wad = Wad2File::Parse(file.bytes);
    if (!wad.Ok()) {
        return Failed(file.where, wad.Error());
    }
    const Wad2File::Lump* lump = wad.Value().Find("conchars");
    if (lump == nullptr) {
        return Failed(file.where,
                      QCoreApplication::translate("GameFontLoader", "it holds no CONCHARS lump"));
    }
    constexpr int kSide = 128;
    if (lump->compression != 0) {
        return Failed(file.where,
                      QCoreApplication::translate("GameFontLoader",
                                                  "its CONCHARS lump is compressed (method %1)")
                          .arg(lump->compression));
    }
    if (lump->disk_size != kSide * kSide) {
        return Failed(file.where,
                      QCoreApplication::translate(
                          "GameFontLoader", "its CONCHARS lump is %1 bytes, not %2 (128 x 128)",
                          nullptr, PluralCount(lump->disk_size))
                          .arg(lump->disk_size)
                          .arg(kSide * kSide));
    }
    GameFontLoad failure;
    const std::optional<Palette> palette = ReadPalette(search, file.where, failure);
    if (!palette) {
        return failure;
    }
    const IndexedImage glyphs{kSide, kSide, wad.Value().Data(*lump).toByteArray()};
    return Loaded(GameFont::Indexed(glyphs, *palette, 16, {0}), file.where);
}

GameFontLoad LoadQuake2(GameFileSearch& search) {
    const GameFileSearch::Found file = search.Read("pics/conchars.pcx", kMaxFileBytes);
    if (file.outcome == GameFileSearch::Found::Outcome::kMissing) {
        return NotFound();
    }
    if (file.outcome == GameFileSearch::Found::Outcome::kFailed) {
        return FromSearch(file);
    }
    DataResult<PcxImage> picture = PcxImage::Parse(file.bytes, 1024);
    if (!picture.Ok()) {
        return Failed(file.where, picture.Error());
    }
    const IndexedImage& glyphs = picture.Value().Image();
    if (glyphs.width != 128 || glyphs.height != 128) {
        return Failed(file.where, QCoreApplication::translate(
                                      "GameFontLoader", "the font is %1 x %2 pixels, not 128 x 128")
                                      .arg(glyphs.width)
                                      .arg(glyphs.height));
    }
    // Quake II draws palette index 255 as transparent.
    return Loaded(GameFont::Indexed(glyphs, picture.Value().Colours(), 16, {255}), file.where);
}

GameFontLoad LoadHexen2(GameFileSearch& search) {
    const GameFileSearch::Found file = search.Read("gfx/menu/conchars.lmp", kMaxFileBytes);
    if (file.outcome == GameFileSearch::Found::Outcome::kMissing) {
        return NotFound();
    }
    if (file.outcome == GameFileSearch::Found::Outcome::kFailed) {
        return FromSearch(file);
    }
    constexpr int kWidth = 256;
    constexpr int kHeight = 128;
    if (file.bytes.size() != kWidth * kHeight) {
        return Failed(file.where, QCoreApplication::translate(
                                      "GameFontLoader", "it is %1 bytes, not %2 (256 x 128)",
                                      nullptr, PluralCount(file.bytes.size()))
                                      .arg(file.bytes.size())
                                      .arg(kWidth * kHeight));
    }
    GameFontLoad failure;
    const std::optional<Palette> palette = ReadPalette(search, file.where, failure);
    if (!palette) {
        return failure;
    }
    return Loaded(GameFont::Indexed({kWidth, kHeight, file.bytes}, *palette, 32, {0}), file.where);
}

bool SameFolder(const QString& a, const QString& b) {
    const QString canonical_a = QFileInfo(a).canonicalFilePath();
    return !canonical_a.isEmpty() && canonical_a == QFileInfo(b).canonicalFilePath();
}

}  // namespace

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
        return Failed(
            PathInMessage(location),
            QCoreApplication::translate("GameFontLoader", "there is no such file or folder"));
    }
    const GameFileSearch::Order order =
        HasTintedFont(family) ? GameFileSearch::Order::kQuake3 : GameFileSearch::Order::kQuake;
    GameFileSearch search = info.isDir()
                                ? GameFileSearch::InFolders(SearchFolders(family, location), order)
                                : GameFileSearch::InArchive(location);
    switch (family) {
        case GameFamily::kQuake3Arena:
        case GameFamily::kOpenArena:
            return LoadQuake3(search);
        case GameFamily::kQuake:
            return LoadQuake(search);
        case GameFamily::kQuake2:
            return LoadQuake2(search);
        case GameFamily::kHexen2:
            return LoadHexen2(search);
    }
    return NotFound();
}

}  // namespace glyphwick
