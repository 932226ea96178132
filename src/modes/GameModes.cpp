#include "modes/GameModes.h"

#include <utility>

#include "modes/GlyphTables.h"
#include "modes/NameRules.h"
#include "platform/Environment.h"
#include "platform/Services.h"

namespace glyphwick {

GameModes::GameModes(NameEditor& editor, Services& services, QString data_dir)
    : editor_(editor), services_(services), data_dir_(std::move(data_dir)) {}

QString GameModes::BitmapPath(std::string_view relative) const {
    return data_dir_ + QLatin1Char('/') +
           QString::fromLatin1(relative.data(), static_cast<qsizetype>(relative.size()));
}

void GameModes::StartUp() {
    starting_up_ = true;
    SetupQ3A();
    starting_up_ = false;
    editor_.Mode().game_kind = GameKind::kQuake3Arena;
    editor_.SelectSlot(1);
    state_.mode_line = InfoOf(ModeItem::kQuake3Arena).mode_line;
    editor_.Mode().name_engines = EnginesOf(ModeItem::kQuake3Arena).engines.Bits();
}

bool GameModes::Choose(ModeItem item) {
    NameEditor::State editor_before = editor_.SaveState();
    const State before = state_;
    if (RunItem(item)) {
        state_.mode_line = InfoOf(item).mode_line;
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
            return ChooseModBitmap();
        case ModeItem::kIcq:
        case ModeItem::kStarCraft:
        case ModeItem::kUnrealTournament:
            EnableSaveItems();
            return SetupGeneric();
        case ModeItem::kQuake3Arena:
            return SetupQ3A();
    }
    return false;
}

void GameModes::ChooseColor(int index) {
    if (index < 0 || index >= static_cast<int>(kColorList.size())) {
        services_.ShowText(QStringLiteral("ERROR - An unknown error occured."));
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
    state_.color_list_enabled = true;
    ModeValues& mode = editor_.Mode();
    mode.color_code = "^7";
    mode.game_kind = GameKind::kQuake3Arena;
    mode.command_prefix = kNamePrefix;
    mode.command_suffix = kNameSuffix;
    mode.glyph_table = Quake3ArenaTable();
    ShowEmptyCommand();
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

bool GameModes::LoadCharset(std::string_view relative) {
    return LoadCharsetFile(BitmapPath(relative));
}

bool GameModes::LoadCharsetFile(const QString& path) {
    CharsetLoadResult loaded = CharsetBitmap::Load(path);
    if (loaded.bitmap) {
        editor_.Mode().charset = std::move(*loaded.bitmap);
        return true;
    }
    services_.ShowText(QStringLiteral("ERROR - Could not load the charset bitmap \"%1\": %2.")
                           .arg(path, loaded.error));
    if (starting_up_) {
        editor_.Mode().charset = CharsetBitmap();
        return true;
    }
    return false;
}

bool GameModes::ChooseModBitmap() {
    const std::optional<FileChoice> choice =
        services_.ChooseFile(OpenFileRequest(QStringLiteral("Bitmaps"), QStringLiteral("*.bmp")));
    if (!choice || choice->path.isEmpty()) {
        return false;
    }
    return LoadCharsetFile(choice->path);
}

}  // namespace glyphwick
