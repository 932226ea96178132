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

}  // namespace

GameModes::GameModes(NameEditor& editor, Services& services, QString data_dir)
    : editor_(editor), services_(services), data_dir_(std::move(data_dir)) {}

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

bool GameModes::ShowTint(std::uint32_t rgb) {
    if (fonts_ != nullptr && state_.tinted_family) {
        const GameFontLoad load = fonts_->Load(*state_.tinted_family);
        if (load.outcome == GameFontLoad::Outcome::kLoaded) {
            editor_.Mode().charset = load.font->TintedCharset(static_cast<QRgb>(rgb));
            state_.art = kQuake3WhiteBitmap;
            state_.game_font = true;
            return true;
        }
        if (load.outcome == GameFontLoad::Outcome::kFailed) {
            ReportFontFailure(*state_.tinted_family, load);
            return false;
        }
    }
    return ShowBuiltInTint(rgb);
}

bool GameModes::ShowBuiltInTint(std::uint32_t rgb) {
    // Black glyphs on the black map: the built-in black art has an outline of its own.
    if ((rgb & 0xFFFFFF) == 0) {
        if (!LoadCharsetFile(BitmapPath(kColorList[2].bitmap))) {
            return false;
        }
    } else {
        const CharsetLoadResult white = CharsetBitmap::Load(BitmapPath(kQuake3WhiteBitmap));
        if (!white.bitmap) {
            services_.ShowText(
                QStringLiteral("ERROR - Could not load the charset bitmap \"%1\": %2.")
                    .arg(BitmapPath(kQuake3WhiteBitmap), white.error));
            return false;
        }
        editor_.Mode().charset = GameFont::TintWhiteArt(*white.bitmap, static_cast<QRgb>(rgb));
    }
    state_.art = kQuake3WhiteBitmap;
    state_.game_font = false;
    return true;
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

// A built-in bitmap, or the game's font in its place where the user wants it and it is found.
bool GameModes::LoadCharset(std::string_view relative) {
    const std::optional<GameArt> art = GameArtOf(relative);
    if (fonts_ != nullptr && art) {
        const GameFontLoad load = fonts_->Load(art->family);
        if (load.outcome == GameFontLoad::Outcome::kLoaded) {
            ShowGameFont(relative, *load.font, art->colour);
            return true;
        }
        if (load.outcome == GameFontLoad::Outcome::kFailed) {
            ReportFontFailure(art->family, load);
            // At start-up the program still starts, with the built-in art.
            if (!starting_up_) {
                return false;
            }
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
    return true;
}

void GameModes::ShowGameFont(std::string_view relative, const GameFont& font, int colour) {
    editor_.Mode().charset = font.Charset(colour);
    state_.art = relative;
    state_.game_font = true;
}

void GameModes::ReportFontFailure(GameFamily family, const GameFontLoad& load) {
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
void GameModes::ShowFont(const GameFont& font, int colour) {
    if (state_.tinted_family) {
        editor_.Mode().charset = font.TintedCharset(static_cast<QRgb>(state_.tint));
        state_.game_font = true;
        return;
    }
    const std::string relative = state_.art;
    ShowGameFont(relative, font, colour);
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
        return true;
    }
    const GameFontLoad load = fonts_->Find(art->family);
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
    ShowFont(*load.font, art->colour);
    RememberFontChoice(art->family, true, {});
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
    const GameFontLoad load = GameFontLoader::Load(family, choice->path);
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
    ShowFont(*load.font, art->colour);
    RememberFontChoice(family, true, choice->path);
    return true;
}

bool GameModes::LoadCharsetFile(const QString& path) {
    CharsetLoadResult loaded = CharsetBitmap::Load(path);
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
