#include "modes/GameModes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

#include "check/NameRules.h"
#include "fonts/GameFont.h"
#include "fonts/GameFonts.h"
#include "gamedata/GameFileSearch.h"
#include "games/GlyphTables.h"
#include "games/ModeIds.h"
#include "names/NameCodec.h"
#include "platform/AppSettings.h"
#include "platform/DialogFolders.h"
#include "platform/Environment.h"
#include "platform/Services.h"

namespace glyphwick {

namespace {

QString FromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString IdText(ModeItem item) {
    return FromLatin1(ModeId(item));
}

QString FamilyName(GameFamily family) {
    const std::string_view name = InfoOf(family).name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// How the modes tell apart the art a charset shows (ModeValues::art): a game's art as the
// Quake III Arena colour list and the Quake family draw it, and the art of the games played
// today, tinted by any colour.
int ClassicArt(GameFamily family) {
    return 1 + static_cast<int>(family);
}
int TintedArt(GameFamily family) {
    return 16 + static_cast<int>(family);
}

std::uint32_t Rgb(QRgb colour) {
    return colour & 0xFFFFFFu;
}

}  // namespace

GameModes::GameModes(NameEditor& editor, Services& services, QString data_dir)
    : editor_(editor), services_(services), data_dir_(std::move(data_dir)) {
    editor_.SetGlyphSource(
        [this](std::span<NameEditor::GlyphRequest> requests) { DrawGlyphs(requests); });
}

GameModes::~GameModes() {
    editor_.SetGlyphSource({});
}

QString GameModes::BitmapPath(std::string_view relative) const {
    return data_dir_ + QLatin1Char('/') +
           QString::fromLatin1(relative.data(), static_cast<qsizetype>(relative.size()));
}

void GameModes::StartUp() {
    editor_.Mode().format = &NameCodec::Of(ModeItem::kQuake3Arena);
    starting_up_ = true;
    SetupQ3A();
    starting_up_ = false;
    editor_.Mode().game_kind = GameKind::kQuake3Arena;
    editor_.SelectSlot(1);
    state_.mode_line = InfoOf(ModeItem::kQuake3Arena).mode_line;
    state_.item = ModeItem::kQuake3Arena;
    editor_.Mode().name_engines = EnginesOf(ModeItem::kQuake3Arena).engines.Bits();
}

const NameCodec& GameModes::CurrentCodec() const {
    const auto* codec = dynamic_cast<const NameCodec*>(editor_.Mode().format);
    return codec != nullptr ? *codec : NameCodec::Of(state_.item);
}

QString GameModes::CurrentModeId() const {
    return IdText(state_.item);
}

void GameModes::RestoreLast() {
    if (settings_ == nullptr) {
        return;
    }
    const QString id = settings_->LastMode();
    if (const std::optional<ModeItem> item = ModeItemOfId(id.toStdString());
        item && *item != state_.item) {
        if (const std::optional<ModeItem> base = ModBase(*item)) {
            const QString charset = settings_->ModCharset(id);
            if (Choose(*base) && QFileInfo(charset).isFile()) {
                ChooseModFile(*item, charset);
            }
        } else {
            Choose(*item);
        }
    }
    if (!state_.color_list_enabled) {
        return;
    }
    // A code the mode's list does not hold (another game's colour) is left alone.
    const std::string code = settings_->LastColour().toStdString();
    const int row = RowOfCode(code);
    if (row >= 0 && editor_.Mode().color_code != code) {
        ChooseColor(row);
    }
}

void GameModes::RememberCurrent() {
    if (settings_ == nullptr) {
        return;
    }
    bool changed = false;
    const auto keep = [&](const QString& now, const QString& kept, auto set) {
        if (now != kept) {
            (settings_->*set)(now);
            changed = true;
        }
    };
    const QString id = CurrentModeId();
    keep(id, settings_->LastMode(), &AppSettings::SetLastMode);
    if (ModBase(state_.item) && !state_.mod_charset.isEmpty() &&
        state_.mod_charset != settings_->ModCharset(id)) {
        settings_->SetModCharset(id, state_.mod_charset);
        changed = true;
    }
    if (state_.color_list_enabled) {
        keep(QString::fromStdString(editor_.Mode().color_code), settings_->LastColour(),
             &AppSettings::SetLastColour);
    }
    if (changed) {
        settings_->SaveQuietly();
    }
}

bool GameModes::Choose(ModeItem item) {
    NameEditor::State editor_before = editor_.SaveState();
    const State before = state_;
    if (RunItem(item)) {
        state_.mode_line = InfoOf(item).mode_line;
        state_.item = item;
        const ModeEngines& engines = EnginesOf(item);
        if (!engines.keeps_engines) {
            editor_.Mode().name_engines = engines.engines.Bits();
        }
        return true;
    }
    editor_.RestoreState(std::move(editor_before));
    state_ = before;
    return false;
}

bool GameModes::RunItem(ModeItem item) {
    if (item != ModeItem::kQuakeWorldMod && item != ModeItem::kHexen2Mod) {
        state_.colour_set.reset();
        state_.tinted_family.reset();
        state_.tint = 0xFFFFFF;
    }
    // A MOD item keeps the glyph table, and so the codec, of the mode it is chosen in.
    if (!ModBase(item)) {
        editor_.Mode().format = &NameCodec::Of(item);
    }
    switch (item) {
        case ModeItem::kQuakeWorld:
            if (!LoadCharset(kQuakeWorldBitmap)) {
                return false;
            }
            SetupQuake();
            return true;
        case ModeItem::kQuake2:
            if (!LoadCharset(kQuake2Bitmap)) {
                return false;
            }
            SetupQuake();
            return true;
        case ModeItem::kHexen2:
            if (!LoadCharset(kHexen2Bitmap)) {
                return false;
            }
            SetupQuake();
            return true;
        case ModeItem::kRivCtfVikingServerMod:
            SetupHex();
            return LoadCharset(kQuakeWorldBitmap);
        case ModeItem::kQuakeWorldMod:
        case ModeItem::kHexen2Mod:
            return ChooseModBitmap(item);
        case ModeItem::kIcq:
        case ModeItem::kStarCraft:
        case ModeItem::kUnrealTournament:
            EnableSaveItems();
            return SetupGeneric();
        case ModeItem::kQuake3Arena:
            return SetupQ3A();
        case ModeItem::kOpenArena:
        case ModeItem::kIoquake3:
        case ModeItem::kDarkPlaces:
        case ModeItem::kEtLegacy:
        case ModeItem::kUrbanTerror:
            return SetupCurrentGame(item);
    }
    return false;
}

// The Quake III-engine games played today: Quake III's glyph table and command, the game's
// own colours, and (DarkPlaces) '\' and '$' doubled in the command.
bool GameModes::SetupCurrentGame(ModeItem item) {
    EnableSaveItems();
    editor_.NewName();
    state_.colour_set = ColourSetOf(item);
    state_.tinted_family = FamilyOfMode(item);
    if (!ShowTint(0xFFFFFF)) {
        return false;
    }
    state_.tint = 0xFFFFFF;
    SetQuake3Values();
    return true;
}

// What every Quake III-engine mode shares: white, the Quake III glyph table and name command.
void GameModes::SetQuake3Values() {
    state_.color_list_enabled = true;
    ModeValues& mode = editor_.Mode();
    mode.color_code = "^7";
    mode.game_kind = GameKind::kQuake3Arena;
    mode.command_prefix = kNamePrefix;
    mode.command_suffix = kNameSuffix;
    mode.glyph_table = Quake3ArenaTable();
    ShowEmptyCommand();
}

// The font found once for the game is tinted in memory: a colour click never reads the disk.
bool GameModes::ShowTint(std::uint32_t rgb) {
    if (state_.tinted_family) {
        if (const GameFont* font = FontToShow(*state_.tinted_family)) {
            editor_.Mode().charset = font->TintedCharset(static_cast<QRgb>(rgb));
            state_.art = kQuake3WhiteBitmap;
            state_.game_font = true;
            MarkArt(TintedArt(*state_.tinted_family), rgb);
            return true;
        }
    }
    return ShowBuiltInTint(rgb);
}

bool GameModes::TintsWhiteArt(std::uint32_t rgb) {
    return (rgb & 0xFFFFFF) != 0;
}

QString GameModes::BuiltInTintPath(std::uint32_t rgb) const {
    // Black glyphs on the black map: the built-in black art has an outline of its own.
    return TintsWhiteArt(rgb) ? BitmapPath(kQuake3WhiteBitmap) : BitmapPath(kColorList[2].bitmap);
}

CharsetLoadResult GameModes::BuiltInTint(std::uint32_t rgb, QString* path) const {
    *path = BuiltInTintPath(rgb);
    CharsetLoadResult white = CharsetBitmap::Load(*path);
    if (white.bitmap && TintsWhiteArt(rgb)) {
        white.bitmap = GameFont::TintWhiteArt(*white.bitmap, static_cast<QRgb>(rgb));
    }
    return white;
}

bool GameModes::ShowBuiltInTint(std::uint32_t rgb) {
    QString path;
    CharsetLoadResult loaded = BuiltInTint(rgb, &path);
    if (!ShowLoaded(path, std::move(loaded))) {
        return false;
    }
    state_.art = kQuake3WhiteBitmap;
    state_.game_font = false;
    MarkArt(state_.tinted_family ? TintedArt(*state_.tinted_family) : 0, rgb);
    return true;
}

void GameModes::MarkArt(int art, std::uint32_t tint) {
    editor_.Mode().art = art;
    editor_.Mode().tint = tint & 0xFFFFFFu;
}

const GameFont* GameModes::FontToShow(GameFamily family) {
    if (fonts_ == nullptr) {
        return nullptr;
    }
    // What cannot be read was passed over and is told in the font note, not in a message box.
    const GameFontLoad& load = fonts_->Load(family);
    return load.outcome == GameFontLoad::Outcome::kLoaded ? &*load.font : nullptr;
}

// Placed glyphs drawn again: from the art on the map in each glyph's own colour; a glyph of
// other art (placed in an earlier mode) is left alone.
void GameModes::DrawGlyphs(std::span<NameEditor::GlyphRequest> requests) {
    const ModeValues& mode = editor_.Mode();
    const std::optional<GameArt> shown = CurrentArt();
    const GameFont* font = nullptr;
    bool font_looked_up = false;
    // Each bitmap is read once for all the requests.
    std::vector<std::pair<QString, std::optional<CharsetBitmap>>> read;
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
            continue;
        }
        if (state_.tinted_family) {
            if (const auto& art = bitmap(BuiltInTintPath(request.tint))) {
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
            if (const std::optional<GameArt> colour = GameArtOf(entry.bitmap);
                colour && Rgb(GameFont::EngineColour(colour->colour)) == request.tint) {
                if (const auto& charset = bitmap(BitmapPath(entry.bitmap))) {
                    charset->CopyGlyph(origin, *request.glyph);
                    request.drawn = true;
                }
                break;
            }
        }
    }
}

void GameModes::SetSettings(AppSettings* settings) {
    settings_ = settings;
    if (settings_ != nullptr) {
        colours_.Load(*settings_);
    }
}

std::vector<GameModes::ColourRow> GameModes::ColourRows() const {
    return colours_.Rows(state_.colour_set, CurrentCodec().TakesHexColours(), state_.tint);
}

int GameModes::RowOfCode(std::string_view code) const {
    const std::vector<ColourRow> rows = ColourRows();
    const auto row_of = [&rows](std::string_view wanted) {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (!rows[row].picker && rows[row].code == wanted) {
                return static_cast<int>(row);
            }
        }
        return -1;
    };
    if (const int row = row_of(code); row >= 0) {
        return row;
    }
    // Another spelling of a listed colour ("^H" is black in ioquake3): that colour's row.
    const NameCodec& codec = CurrentCodec();
    const std::optional<CodeColour> colour = codec.ColourOf(code);
    if (!colour || colour->index < 0) {
        return -1;
    }
    return row_of(codec.CodeOfIndex(colour->index));
}

bool GameModes::ChooseCode(const std::string& code) {
    const NameCodec& codec = CurrentCodec();
    const std::optional<CodeColour> colour = codec.ColourOf(code);
    if (!state_.color_list_enabled || !colour) {
        return false;
    }
    if (editor_.Mode().color_code == code) {
        return true;
    }
    if (!state_.colour_set) {
        // Quake III Arena's list: a bitmap per code.
        const int row = RowOfCode(code);
        if (row < 0) {
            return false;
        }
        ChooseColor(row);
        return editor_.Mode().color_code == code;
    }
    // The code changes only together with the map, so a failed load changes neither.
    if (!ShowTint(colour->rgb)) {
        return false;
    }
    state_.tint = colour->rgb;
    editor_.Mode().color_code = code;
    if (NameCodec::HexColour(code)) {
        RememberRecentColour(code);
    }
    return true;
}

std::optional<std::uint32_t> GameModes::TintOfCode(std::string_view code) const {
    if (!state_.color_list_enabled) {
        return std::nullopt;
    }
    const std::optional<CodeColour> colour = CurrentCodec().ColourOf(code);
    if (!colour) {
        return std::nullopt;
    }
    if (state_.colour_set) {
        return colour->rgb;
    }
    // Quake III Arena's list draws each code from a bitmap of its own colour.
    for (const ColorEntry& entry : kColorList) {
        if (colour->index >= 0 && CurrentCodec().CodeOfIndex(colour->index) == entry.code) {
            if (const std::optional<GameArt> art = GameArtOf(entry.bitmap)) {
                return Rgb(GameFont::EngineColour(art->colour));
            }
        }
    }
    return std::nullopt;
}

std::optional<int> GameModes::ColourRowInForce() const {
    if (!state_.color_list_enabled) {
        return std::nullopt;
    }
    const int row = RowOfCode(editor_.Mode().color_code);
    if (row < 0) {
        return std::nullopt;
    }
    return row;
}

void GameModes::ChooseGameColour(int index) {
    const std::vector<ColourRow> rows = ColourRows();
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        services_.ShowText(
            QCoreApplication::translate("GameModes", "ERROR - An unknown error occured."));
        return;
    }
    ColourRow row = rows[static_cast<std::size_t>(index)];
    if (row.picker) {
        const std::optional<std::uint32_t> picked = services_.ChooseColour(
            QCoreApplication::translate("GameModes", "Name colour"), state_.tint);
        if (!picked) {
            return;
        }
        row.code = NameCodec::HexCode(*picked);
        row.rgb = *NameCodec::HexColour(row.code);
    }
    // The code changes only together with the map, so a failed load changes neither.
    if (!ShowTint(row.rgb)) {
        return;
    }
    state_.tint = row.rgb;
    editor_.Mode().color_code = row.code;
    if (NameCodec::HexColour(row.code)) {
        RememberRecentColour(row.code);
    }
}

void GameModes::RememberRecentColour(const std::string& code) {
    if (const std::optional<QString> error = colours_.Remember(code, settings_)) {
        services_.ShowText(
            QCoreApplication::translate(
                "GameModes", "ERROR - The colour holds for now but cannot be remembered: %1.")
                .arg(*error));
    }
}

void GameModes::ChooseColor(int index) {
    if (state_.colour_set) {
        ChooseGameColour(index);
        return;
    }
    if (index < 0 || index >= static_cast<int>(kColorList.size())) {
        services_.ShowText(
            QCoreApplication::translate("GameModes", "ERROR - An unknown error occured."));
        return;
    }
    const ColorEntry& entry = kColorList[static_cast<std::size_t>(index)];
    // The code changes only together with its bitmap, so a failed load changes neither.
    if (LoadCharset(entry.bitmap)) {
        editor_.Mode().color_code = entry.code;
    }
}

bool GameModes::SetupQ3A() {
    EnableSaveItems();
    editor_.NewName();
    if (!LoadCharset(kQuake3WhiteBitmap)) {
        return false;
    }
    SetQuake3Values();
    return true;
}

void GameModes::SetupQuake() {
    SetupQuakeFamily(kNameSuffix, QuakeFamilyTable());
}

void GameModes::SetupHex() {
    SetupQuakeFamily(kHexNameSuffix, HexadecimalTable());
}

void GameModes::SetupQuakeFamily(std::string_view suffix, const GlyphTable& table) {
    EnableSaveItems();
    editor_.NewName();
    state_.color_list_enabled = false;
    ModeValues& mode = editor_.Mode();
    mode.game_kind = GameKind::kOther;
    mode.command_prefix = kNamePrefix;
    mode.command_suffix = suffix;
    mode.glyph_table = table;
    ShowEmptyCommand();
}

bool GameModes::SetupGeneric() {
    if (!LoadCharset(kGenericBitmap)) {
        return false;
    }
    editor_.SetRawSourceText({});
    editor_.SetCommandLineText({});
    state_.color_list_enabled = false;
    ModeValues& mode = editor_.Mode();
    mode.game_kind = GameKind::kOther;
    mode.command_prefix.clear();
    mode.command_suffix.clear();
    mode.glyph_table = GenericTable();
    return true;
}

// After a switch the Command Line box shows the new mode's command for the empty name,
// rather than the previous mode's.
void GameModes::ShowEmptyCommand() {
    editor_.SetCommandLineText(editor_.Mode().command_prefix + editor_.Mode().command_suffix);
}

void GameModes::EnableSaveItems() {
    state_.save_name_enabled = true;
    state_.gamespy_enabled = true;
}

// A built-in bitmap, or the game's font in its place where the user wants it and it is found;
// game data that cannot be read leaves the built-in art.
bool GameModes::LoadCharset(std::string_view relative) {
    if (const std::optional<GameArt> art = GameArtOf(relative)) {
        if (const GameFont* font = FontToShow(art->family)) {
            ShowGameFont(relative, *font, *art);
            return true;
        }
    }
    return LoadBuiltInArt(relative);
}

bool GameModes::LoadBuiltInArt(std::string_view relative) {
    if (!LoadCharsetFile(BitmapPath(relative))) {
        return false;
    }
    state_.art = relative;
    state_.game_font = false;
    const std::optional<GameArt> art = GameArtOf(relative);
    MarkArt(art ? ClassicArt(art->family) : 0,
            art ? Rgb(GameFont::EngineColour(art->colour)) : 0xFFFFFFu);
    return true;
}

void GameModes::ShowGameFont(std::string_view relative, const GameFont& font, GameArt art) {
    editor_.Mode().charset = font.Charset(art.colour);
    state_.art = relative;
    state_.game_font = true;
    MarkArt(ClassicArt(art.family), Rgb(GameFont::EngineColour(art.colour)));
}

void GameModes::ReportFontFailure(GameFamily family, const GameFontLoad& load) {
    // Said in the box; the note would only repeat it.
    note_dismissed_[static_cast<std::size_t>(family)] = true;
    services_.ShowText(
        QCoreApplication::translate("GameModes",
                                    "ERROR - Could not read the %1 font from %2: %3.\r"
                                    "Choose \"Built-in art\" or another \"Game folder…\" in "
                                    "the Game menu.")
            .arg(FamilyName(family), load.source, load.error));
}

void GameModes::RememberFontChoice(GameFamily family, bool use_game_font, const QString& folder) {
    QString error;
    if (!fonts_->Remember(family, use_game_font, folder, &error)) {
        services_.ShowText(
            QCoreApplication::translate(
                "GameModes", "ERROR - The choice holds for now but cannot be remembered: %1.")
                .arg(error));
    }
}

std::optional<GameArt> GameModes::CurrentArt() const {
    if (state_.tinted_family) {
        return GameArt{*state_.tinted_family, 7};
    }
    return GameArtOf(state_.art);
}

// The game's font in the colour of the map: a colour index of the Quake III Arena list, or
// the colour of a game played today.
void GameModes::ShowFont(const GameFont& font, GameArt art) {
    if (state_.tinted_family) {
        editor_.Mode().charset = font.TintedCharset(static_cast<QRgb>(state_.tint));
        state_.game_font = true;
        MarkArt(TintedArt(*state_.tinted_family), state_.tint);
        return;
    }
    const std::string relative = state_.art;
    ShowGameFont(relative, font, art);
}

std::optional<GameFamily> GameModes::ArtFamily() const {
    const std::optional<GameArt> art = CurrentArt();
    if (fonts_ == nullptr || !art) {
        return std::nullopt;
    }
    return art->family;
}

bool GameModes::UseGameFont(bool use) {
    const std::optional<GameArt> art = CurrentArt();
    if (fonts_ == nullptr || !art) {
        return false;
    }
    const std::string relative = state_.art;
    if (!use) {
        if (state_.tinted_family ? !ShowBuiltInTint(state_.tint) : !LoadBuiltInArt(relative)) {
            return false;
        }
        RememberFontChoice(art->family, false, {});
        editor_.RedrawGlyphs();
        return true;
    }
    // Asked for: the disk is searched again, as the data may have been mended meanwhile.
    fonts_->SearchAgain(art->family);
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
    editor_.RedrawGlyphs();
    return true;
}

bool GameModes::ChooseGameFolder() {
    const std::optional<GameArt> art = CurrentArt();
    if (fonts_ == nullptr || !art) {
        return false;
    }
    const GameFamily family = art->family;
    FileDialogRequest request;
    request.kind = FileDialogKind::kFolder;
    request.title = QCoreApplication::translate("GameModes", "Game folder");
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
    ShowFont(*load.font, *art);
    RememberFontChoice(family, true, choice->path);
    fonts_->Keep(family, std::move(load));
    NewFontNote(family);
    editor_.RedrawGlyphs();
    return true;
}

void GameModes::NewFontNote(GameFamily family) {
    note_dismissed_[static_cast<std::size_t>(family)] = false;
}

void GameModes::DismissFontNote() {
    if (const std::optional<GameFamily> family = ArtFamily()) {
        note_dismissed_[static_cast<std::size_t>(*family)] = true;
    }
}

std::optional<GameModes::FontNote> GameModes::FontNoteNow() const {
    const std::optional<GameFamily> family = ArtFamily();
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
        return QStringLiteral("%1: %2").arg(skipped.where, skipped.error);
    };
    FontNote note;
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

bool GameModes::LoadCharsetFile(const QString& path) {
    return ShowLoaded(path, CharsetBitmap::Load(path));
}

bool GameModes::ShowLoaded(const QString& path, CharsetLoadResult loaded) {
    // A colour click loads its bitmap again each time: the damage is news only once.
    if (!loaded.damage.isEmpty() && told_damage_.value(path) != loaded.damage) {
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
    if (loaded.bitmap) {
        editor_.Mode().charset = std::move(*loaded.bitmap);
        return true;
    }
    services_.ShowText(QCoreApplication::translate(
                           "GameModes", "ERROR - Could not load the charset bitmap \"%1\": %2.")
                           .arg(path, loaded.error));
    if (starting_up_) {
        editor_.Mode().charset = CharsetBitmap();
        return true;
    }
    return false;
}

bool GameModes::ChooseModBitmap(ModeItem item) {
    FileDialogRequest request = OpenFileRequest(QCoreApplication::translate("GameModes", "Bitmaps"),
                                                QStringLiteral("*.bmp"));
    if (folders_ != nullptr) {
        request.initial_dir = folders_->StartFolder(QStringLiteral("mod-charset"), IdText(item),
                                                    DialogFolders::Files::kOther);
    }
    const std::optional<FileChoice> choice = services_.ChooseFile(request);
    if (!choice || choice->path.isEmpty()) {
        return false;
    }
    if (!LoadModBitmap(choice->path)) {
        return false;
    }
    if (folders_ != nullptr) {
        folders_->Remember(QStringLiteral("mod-charset"), IdText(item), choice->path);
    }
    return true;
}

bool GameModes::LoadModBitmap(const QString& path) {
    if (!LoadCharsetFile(path)) {
        return false;
    }
    state_.art.clear();
    state_.game_font = false;
    MarkArt(0, 0xFFFFFF);
    state_.mod_charset = QFileInfo(path).absoluteFilePath();
    return true;
}

bool GameModes::ChooseModFile(ModeItem item, const QString& path) {
    if (item != ModeItem::kQuakeWorldMod && item != ModeItem::kHexen2Mod) {
        return false;
    }
    NameEditor::State editor_before = editor_.SaveState();
    const State before = state_;
    if (!path.isEmpty() && LoadModBitmap(path)) {
        state_.mode_line = InfoOf(item).mode_line;
        state_.item = item;
        return true;
    }
    editor_.RestoreState(std::move(editor_before));
    state_ = before;
    return false;
}

}  // namespace glyphwick
