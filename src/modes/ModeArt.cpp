/*
 * Puts a charset on the editor's map, from a built-in bitmap or a game's own font, and draws
 * placed glyphs again to match. LoadCharset and ShowTint ask FontToShow first and fall back to a
 * bitmap file, which passes through ShowLoaded, where damage and load errors are told. Whichever
 * source wins, the charset, state_.art, state_.game_font and the mark set by MarkArt change
 * together, since DrawGlyphs relies on them to find a glyph's source. state_.tint and
 * state_.tinted_family are only read here. UseGameFont and ChooseGameFolder swap the source,
 * remember the choice and redraw last.
 */
#include "modes/ModeArt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <utility>

#include "fonts/GameFont.h"
#include "fonts/GameFonts.h"
#include "gamedata/GameFileSearch.h"
#include "platform/Services.h"

namespace glyphwick {

namespace {

QString FamilyName(GameFamily family) {
    const std::string_view name = InfoOf(family).name;
    // The size is passed along because a string_view need not end in NUL.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// How the modes tell apart the art a charset shows (ModeValues::art): a game's art as the
// Quake III Arena colour list and the Quake family draw it, and the art of the games played
// today, tinted by any colour.
int ClassicArt(GameFamily family) {
    return 1 + static_cast<int>(family);
}
int TintedArt(GameFamily family) {
    // The two ranges stay apart while family values are below 15: value 2 gives 3 from ClassicArt
    // and 18 here. Neither yields 0, the mark that DrawGlyphs skips.
    return 16 + static_cast<int>(family);
}

// Drops the alpha byte: 0xFFFF0000 becomes 0xFF0000 and can equal a tint that MarkArt has masked
// the same way.
std::uint32_t Rgb(QRgb colour) {
    return colour & 0xFFFFFFu;
}

}  // namespace

ModeArt::ModeArt(NameEditor& editor, Services& services, QString data_dir, ModeState& state)
    : editor_(editor), services_(services), data_dir_(std::move(data_dir)), state_(state) {}

void ModeArt::SearchFontAhead(std::string_view relative) {
    // A bitmap that stands for no game's art has no font to look for, so nothing is started.
    if (const std::optional<GameArt> art = GameArtOf(relative); art && fonts_ != nullptr) {
        fonts_->SearchAhead(art->family, art->colour);
    }
}

QString ModeArt::BitmapPath(std::string_view relative) const {
    return data_dir_ + QLatin1Char('/') +
           QString::fromLatin1(relative.data(), static_cast<qsizetype>(relative.size()));
}

// The font found once for the game is tinted in memory: a colour click never reads the disk.
bool ModeArt::ShowTint(std::uint32_t rgb) {
    if (state_.tinted_family) {
        if (const GameFont* font = FontToShow(*state_.tinted_family)) {
            editor_.Mode().charset = font->TintedCharset(static_cast<QRgb>(rgb));
            // The white bitmap is named whatever the colour; the colour itself is kept only in the
            // mark below.
            state_.art = kQuake3WhiteBitmap;
            state_.game_font = true;
            MarkArt(TintedArt(*state_.tinted_family), rgb);
            return true;
        }
    }
    // Reached without a tinted family as well as when its font is not wanted or not found.
    return ShowBuiltInTint(rgb);
}

// Multiplying white art by zero would leave nothing visible, so only pure black is refused:
// 0x000011 is still tinted, and 0xFF000000 counts as black because the top byte is masked off.
bool ModeArt::TintsWhiteArt(std::uint32_t rgb) {
    return (rgb & 0xFFFFFF) != 0;
}

QString ModeArt::BuiltInTintPath(std::uint32_t rgb) const {
    // Black glyphs on the black map: the built-in black art has an outline of its own.
    return TintsWhiteArt(rgb) ? BitmapPath(kQuake3WhiteBitmap) : BitmapPath(kColorList[2].bitmap);
}

CharsetLoadResult ModeArt::BuiltInTint(std::uint32_t rgb, QString* path) const {
    *path = BuiltInTintPath(rgb);
    CharsetLoadResult white = CharsetBitmap::Load(*path);
    // Only the bitmap is replaced, so the damage and error texts of the load stay for ShowLoaded
    // to tell. A failed load passes through unchanged, and black keeps the bitmap as it was read.
    if (white.bitmap && TintsWhiteArt(rgb)) {
        white.bitmap = GameFont::TintWhiteArt(*white.bitmap, static_cast<QRgb>(rgb));
    }
    return white;
}

bool ModeArt::ShowBuiltInTint(std::uint32_t rgb) {
    QString path;
    CharsetLoadResult loaded = BuiltInTint(rgb, &path);
    // The state is written only after this succeeds, so a refused bitmap leaves the former art and
    // its mark in force.
    if (!ShowLoaded(path, std::move(loaded))) {
        return false;
    }
    state_.art = kQuake3WhiteBitmap;
    state_.game_font = false;
    // Without a tinted family the mark is 0, and glyphs placed from this art are not drawn again.
    MarkArt(state_.tinted_family ? TintedArt(*state_.tinted_family) : 0, rgb);
    return true;
}

// Sets the pair that DrawGlyphs compares with each request. The mask matters there: a tint with
// alpha bits would never equal a plain 0xRRGGBB one.
void ModeArt::MarkArt(int art, std::uint32_t tint) {
    editor_.Mode().art = art;
    editor_.Mode().tint = tint & 0xFFFFFFu;
}

// Returns null for no font source, an unwanted font or a failed search alike, and callers then use
// built-in art. The font belongs to the load that fonts_ hands out by reference, so the caller
// must not keep or free it.
const GameFont* ModeArt::FontToShow(GameFamily family) {
    if (fonts_ == nullptr) {
        return nullptr;
    }
    // What cannot be read was passed over and is told in the font note, not in a message box.
    const GameFontLoad& load = fonts_->Load(family);
    return load.outcome == GameFontLoad::Outcome::kLoaded ? &*load.font : nullptr;
}

// Placed glyphs drawn again: from the art on the map in each glyph's own colour; a glyph of
// other art (placed in an earlier mode) is left alone.
void ModeArt::DrawGlyphs(std::span<NameEditor::GlyphRequest> requests) {
    const ModeValues& mode = editor_.Mode();
    const std::optional<GameArt> shown = CurrentArt();
    const GameFont* font = nullptr;
    // Kept apart from the pointer, since null is also a valid answer: a font that is missing is
    // asked for once, not for every request.
    bool font_looked_up = false;
    // Each bitmap is read once for all the requests.
    std::vector<std::pair<QString, std::optional<CharsetBitmap>>> read;
    // A bitmap that fails to load is remembered as nullopt and not tried again. The reference
    // returned holds only until the next call, as emplace_back may move the vector's elements.
    const auto bitmap = [&](const QString& path) -> const std::optional<CharsetBitmap>& {
        for (const auto& [known, charset] : read) {
            if (known == path) {
                return charset;
            }
        }
        return read.emplace_back(path, CharsetBitmap::Load(path).bitmap).second;
    };
    for (NameEditor::GlyphRequest& request : requests) {
        if (request.art == 0 || request.art != mode.art) {
            continue;
        }
        const QPoint origin = CharsetBitmap::CellOrigin(request.cell);
        // The charset on the map already has this colour, so the glyph is copied without asking
        // for a font or reading a file.
        if (request.tint == mode.tint) {
            mode.charset.CopyGlyph(origin, *request.glyph);
            request.drawn = true;
            continue;
        }
        if (!shown) {
            continue;
        }
        if (state_.game_font) {
            if (!font_looked_up) {
                font = FontToShow(shown->family);
                font_looked_up = true;
            }
            if (font != nullptr) {
                font->TintedGlyph(static_cast<QRgb>(request.tint), request.cell, *request.glyph);
                request.drawn = true;
            }
            // When the font is gone the glyph stays as it is and drawn is not set; built-in art is
            // not mixed into a map that shows the game's font.
            continue;
        }
        if (state_.tinted_family) {
            if (const auto& art = bitmap(BuiltInTintPath(request.tint))) {
                // The same split as in BuiltInTint, so that a redrawn glyph matches one taken from
                // a map of that colour.
                if (TintsWhiteArt(request.tint)) {
                    GameFont::TintWhiteGlyph(*art, static_cast<QRgb>(request.tint), request.cell,
                                             *request.glyph);
                } else {
                    art->CopyGlyph(origin, *request.glyph);
                }
                request.drawn = true;
            }
            continue;
        }
        // The Quake III Arena colour list draws each colour from a bitmap of its own.
        for (const ColorEntry& entry : kColorList) {
            // The request holds only an RGB value, so the entry is found by comparing it with the
            // engine colour of each bitmap. A tint outside the list matches none and leaves the
            // glyph alone.
            if (const std::optional<GameArt> colour = GameArtOf(entry.bitmap);
                colour && Rgb(GameFont::EngineColour(colour->colour)) == request.tint) {
                if (const auto& charset = bitmap(BitmapPath(entry.bitmap))) {
                    charset->CopyGlyph(origin, *request.glyph);
                    request.drawn = true;
                }
                // The colour was found, so the search ends even if its bitmap could not be read.
                break;
            }
        }
    }
}

// A built-in bitmap, or the game's font in its place where the user wants it and it is found;
// game data that cannot be read leaves the built-in art.
bool ModeArt::LoadCharset(std::string_view relative) {
    if (const std::optional<GameArt> art = GameArtOf(relative)) {
        if (const GameFont* font = FontToShow(art->family)) {
            ShowGameFont(relative, *font, *art);
            return true;
        }
    }
    return LoadBuiltInArt(relative);
}

bool ModeArt::LoadBuiltInArt(std::string_view relative) {
    // Must come before the state is touched: on failure the map still shows the former art. While
    // starting up a failed load counts as success, and the art is recorded over an empty map.
    if (!LoadCharsetFile(BitmapPath(relative))) {
        return false;
    }
    state_.art = relative;
    state_.game_font = false;
    const std::optional<GameArt> art = GameArtOf(relative);
    // Art of no game gets mark 0 and plain white, so DrawGlyphs passes over its glyphs.
    MarkArt(art ? ClassicArt(art->family) : 0, TintOfBitmap(relative).value_or(0xFFFFFFu));
    return true;
}

std::optional<std::uint32_t> ModeArt::TintOfBitmap(std::string_view relative) {
    const std::optional<GameArt> art = GameArtOf(relative);
    if (!art) {
        return std::nullopt;
    }
    return Rgb(GameFont::EngineColour(art->colour));
}

// Shows one colour of the game's font under the name of the bitmap it replaces, so that CurrentArt
// can still derive the game and colour from state_.art.
void ModeArt::ShowGameFont(std::string_view relative, const GameFont& font, GameArt art) {
    editor_.Mode().charset = font.Charset(art.colour);
    state_.art = relative;
    state_.game_font = true;
    MarkArt(ClassicArt(art.family), Rgb(GameFont::EngineColour(art.colour)));
}

void ModeArt::ReportFontFailure(GameFamily family, const GameFontLoad& load) {
    // Said in the box; the note would only repeat it.
    note_dismissed_[static_cast<std::size_t>(family)] = true;
    services_.ShowText(
        QCoreApplication::translate("GameModes",
                                    "ERROR - Could not read the %1 font from %2: %3.\r"
                                    "Choose \"Built-in art\" or another \"Game folder…\" in "
                                    "the Game menu.")
            .arg(FamilyName(family), load.source, load.error));
}

void ModeArt::RememberFontChoice(GameFamily family, bool use_game_font, const QString& folder) {
    QString error;
    // Needs fonts_ to be set, which both callers check first. A failed save is only told: the art
    // already shown stays.
    if (!fonts_->Remember(family, use_game_font, folder, &error)) {
        services_.ShowText(
            QCoreApplication::translate(
                "GameModes", "ERROR - The choice holds for now but cannot be remembered: %1.")
                .arg(error));
    }
}

std::optional<GameArt> ModeArt::CurrentArt() const {
    // The tinted family goes first, because ShowTint leaves the white bitmap's name in state_.art
    // whatever the colour.
    if (state_.tinted_family) {
        // The colour index is not used for a tinted family: ShowFont takes state_.tint instead,
        // and the other callers read only the family.
        return GameArt{*state_.tinted_family, 7};
    }
    return GameArtOf(state_.art);
}

// The game's font in the colour of the map: a colour index of the Quake III Arena list, or
// the colour of a game played today.
void ModeArt::ShowFont(const GameFont& font, GameArt art) {
    if (state_.tinted_family) {
        editor_.Mode().charset = font.TintedCharset(static_cast<QRgb>(state_.tint));
        state_.game_font = true;
        MarkArt(TintedArt(*state_.tinted_family), state_.tint);
        return;
    }
    // A copy, because ShowGameFont assigns state_.art and would otherwise be handed a view into
    // the string it is replacing.
    const std::string relative = state_.art;
    ShowGameFont(relative, font, art);
}

std::optional<GameFamily> ModeArt::ArtFamily() const {
    const std::optional<GameArt> art = CurrentArt();
    if (fonts_ == nullptr || !art) {
        return std::nullopt;
    }
    return art->family;
}

bool ModeArt::UseGameFont(bool use) {
    const std::optional<GameArt> art = CurrentArt();
    if (fonts_ == nullptr || !art) {
        return false;
    }
    const std::string relative = state_.art;
    if (!use) {
        // Each kind of art goes back through its own loader. The choice is remembered only once
        // the built-in art is on the map, so a failed load does not change it.
        if (state_.tinted_family ? !ShowBuiltInTint(state_.tint) : !LoadBuiltInArt(relative)) {
            return false;
        }
        RememberFontChoice(art->family, false, {});
        editor_.RedrawGlyphs();
        return true;
    }
    // Asked for: the disk is searched again, as the data may have been mended meanwhile.
    fonts_->SearchAgain(art->family);
    // Clears the dismissal before the result is known; ReportFontFailure sets it again if the
    // search fails, so this order must stay.
    NewFontNote(art->family);
    const GameFontLoad& load = fonts_->Find(art->family);
    if (load.outcome == GameFontLoad::Outcome::kFailed) {
        ReportFontFailure(art->family, load);
        return false;
    }
    if (load.outcome == GameFontLoad::Outcome::kNotFound) {
        services_.ShowText(
            QCoreApplication::translate(
                "GameModes",
                "ERROR - No %1 font was found in the usual places (%2 in the game's "
                "folders).\rPoint at the game with \"Game folder…\" in the Game menu.")
                .arg(FamilyName(art->family), GameFontLoader::FontFile(art->family)));
        return false;
    }
    ShowFont(*load.font, *art);
    RememberFontChoice(art->family, true, {});
    // Comes after the new art and its mark are in place, since DrawGlyphs draws from whatever the
    // map shows at that moment.
    editor_.RedrawGlyphs();
    return true;
}

bool ModeArt::ChooseGameFolder() {
    const std::optional<GameArt> art = CurrentArt();
    if (fonts_ == nullptr || !art) {
        return false;
    }
    const GameFamily family = art->family;
    FileDialogRequest request;
    request.kind = FileDialogKind::kFolder;
    request.title = QCoreApplication::translate("GameModes", "Game folder");
    // Families with a tinted font are looked for in pk3 archives, the others in pak archives.
    request.filters = {{QCoreApplication::translate("GameModes", "Game archives"),
                        HasTintedFont(family) ? QStringLiteral("*.pk3") : QStringLiteral("*.pak")}};
    request.initial_dir = fonts_->FolderToOffer(family);
    request.path_must_exist = true;
    request.file_must_exist = true;
    const std::optional<FileChoice> choice = services_.ChooseFile(request);
    if (!choice || choice->path.isEmpty()) {
        return false;
    }
    // A damaged archive in the folder is passed over like anywhere else; the folder is
    // refused only when it holds no usable font at all.
    GameFontLoad load = GameFontLoader::Load(family, choice->path);
    // The result is still a local value here, so a refused folder leaves the load held by fonts_
    // and the remembered choice as they were.
    if (load.outcome == GameFontLoad::Outcome::kFailed) {
        ReportFontFailure(family, load);
        return false;
    }
    if (load.outcome == GameFontLoad::Outcome::kNotFound) {
        services_.ShowText(
            QCoreApplication::translate(
                "GameModes",
                "ERROR - There is no %1 font in \"%2\": %3 is in none of its "
                "folders (%4) or archives.")
                .arg(FamilyName(family), PathInMessage(choice->path),
                     GameFontLoader::FontFile(family),
                     GameFontLoader::BaseFolders(family).join(QStringLiteral(", "))));
        return false;
    }
    // Has to precede the move into Keep below, after which load no longer holds the font.
    ShowFont(*load.font, *art);
    RememberFontChoice(family, true, choice->path);
    fonts_->Keep(family, std::move(load));
    NewFontNote(family);
    editor_.RedrawGlyphs();
    return true;
}

void ModeArt::NewFontNote(GameFamily family) {
    // The family's value is the index, so the values must run from 0 to below
    // kGameFamilies.size().
    note_dismissed_[static_cast<std::size_t>(family)] = false;
}

void ModeArt::DismissFontNote() {
    // Only the family on the map is silenced; notes of other games can still appear.
    if (const std::optional<GameFamily> family = ArtFamily()) {
        note_dismissed_[static_cast<std::size_t>(*family)] = true;
    }
}

std::optional<ModeArt::FontNote> ModeArt::FontNoteNow() const {
    const std::optional<GameFamily> family = ArtFamily();
    // ArtFamily gives nullopt when fonts_ is null, so testing the family first also guards the
    // call through fonts_.
    if (!family || note_dismissed_[static_cast<std::size_t>(*family)] ||
        !fonts_->WantsGameFont(*family)) {
        return std::nullopt;
    }
    const GameFontLoad* load = fonts_->Searched(*family);
    if (load == nullptr || load->skipped.empty()) {
        return std::nullopt;
    }
    const auto count = static_cast<int>(load->skipped.size());
    const auto place = [](const GameFileSearch::Skipped& skipped) {
        // Both texts go in with one arg call, so a "%1" within a folder name is not taken for a
        // place marker.
        return QStringLiteral("%1: %2").arg(skipped.where, skipped.error);
    };
    FontNote note;
    // Names the first place only, with the count of all: three skipped places give the number 3
    // and one path. The details below list each of them.
    note.summary =
        QCoreApplication::translate(
            "GameModes", "Skipped %n places while looking for the %1 font: %2", nullptr, count)
            .arg(FamilyName(*family), place(load->skipped.front()));
    QStringList lines{
        QCoreApplication::translate("GameModes",
                                    "These places were passed over while looking for the %1 font:")
            .arg(FamilyName(*family))};
    for (const GameFileSearch::Skipped& skipped : load->skipped) {
        lines << place(skipped);
    }
    lines << (load->outcome == GameFontLoad::Outcome::kLoaded
                  ? QCoreApplication::translate("GameModes", "The font shown is %1.")
                        .arg(load->source)
                  : QCoreApplication::translate("GameModes", "The built-in art is shown."));
    note.details = lines.join(QLatin1Char('\n'));
    return note;
}

bool ModeArt::LoadCharsetFile(const QString& path) {
    return ShowLoaded(path, CharsetBitmap::Load(path));
}

bool ModeArt::ShowLoaded(const QString& path, CharsetLoadResult loaded) {
    // A colour click loads its bitmap again each time: the damage is news only once.
    if (!loaded.damage.isEmpty() && told_damage_.value(path) != loaded.damage) {
        // Keyed by path with the text as value: the same damage stays silent on the next load,
        // while a different damage of that file is told and replaces it.
        told_damage_.insert(path, loaded.damage);
        MessageRequest request;
        request.icon = MessageIcon::kWarning;
        request.text =
            QCoreApplication::translate("GameModes",
                                        "The charset bitmap \"%1\" is damaged: %2. The map shows "
                                        "them black.")
                .arg(path, loaded.damage);
        services_.ShowMessage(request);
    }
    // A damaged file may still yield a bitmap, which is shown after the warning.
    if (loaded.bitmap) {
        editor_.Mode().charset = std::move(*loaded.bitmap);
        return true;
    }
    services_.ShowText(QCoreApplication::translate(
                           "GameModes", "ERROR - Could not load the charset bitmap \"%1\": %2.")
                           .arg(path, loaded.error));
    if (starting_up_) {
        // Success is reported with an empty charset, so callers go on to record the art as if it
        // had been read.
        editor_.Mode().charset = CharsetBitmap();
        return true;
    }
    return false;
}

bool ModeArt::LoadModBitmap(const QString& path) {
    if (!LoadCharsetFile(path)) {
        return false;
    }
    state_.art.clear();
    state_.game_font = false;
    // Mark 0 keeps glyphs placed from a MOD bitmap out of later redraws, as no other colour of it
    // can be made.
    MarkArt(0, 0xFFFFFF);
    // Made absolute so that the path still leads to the file if the working directory changes.
    state_.mod_charset = QFileInfo(path).absoluteFilePath();
    return true;
}

}  // namespace glyphwick
