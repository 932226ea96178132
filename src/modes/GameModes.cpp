/*
 * Switches the editor between game modes and handles the colour in force within each. A mode's
 * data is split between the editor's ModeValues (codec, glyph table, command wrapping, colour
 * code) and state_ (item, mode line, enabled controls, tint), and the two must change together.
 * Choose therefore snapshots both, lets RunItem set the mode up, and then either commits the item
 * or puts the snapshot back. MOD items only lay another bitmap over the mode already in force, so
 * their base has to be entered first. Restoring the last run and returning to an undo moment both
 * replay these same steps.
 */
#include "modes/GameModes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

#include "check/NameRules.h"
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
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString IdText(ModeItem item) {
    return FromLatin1(ModeId(item));
}

}  // namespace

// state_ is declared ahead of art_ in the class, so it is already constructed when art_ receives
// it.
GameModes::GameModes(NameEditor& editor, Services& services, QString data_dir)
    : editor_(editor), services_(services), art_(editor, services, std::move(data_dir), state_) {
    // The callback captures this, so the object must stay at its address for as long as the source
    // is set.
    editor_.SetGlyphSource(
        [this](std::span<NameEditor::GlyphRequest> requests) { art_.DrawGlyphs(requests); });
}

GameModes::~GameModes() {
    // The editor is only referenced and may live longer; without this it could call into a
    // destroyed art_.
    editor_.SetGlyphSource({});
}

void GameModes::StartUp() {
    // Must precede SetupQ3A, which asks the current codec for the code of white.
    editor_.Mode().format = &NameCodec::Of(ModeItem::kQuake3Arena);
    art_.SetStartingUp(true);
    // The result is not checked: after a failed load SetQuake3Values has not run, so the game kind
    // is set again below. Going through Choose would roll the whole set-up back instead.
    SetupQ3A();
    art_.SetStartingUp(false);
    editor_.Mode().game_kind = GameKind::kQuake3Arena;
    editor_.SelectSlot(1);
    state_.mode_line = InfoOf(ModeItem::kQuake3Arena).mode_line;
    state_.item = ModeItem::kQuake3Arena;
    editor_.Mode().name_engines = EnginesOf(ModeItem::kQuake3Arena).engines.Bits();
}

void GameModes::SearchStartFontAhead() {
    // The art SetupQ3A loads.
    art_.SearchFontAhead(kQuake3WhiteBitmap);
}

const NameCodec& GameModes::CurrentCodec() const {
    // The editor's format decides rather than the item, because a MOD item writes with the codec
    // of the mode it was chosen in. The cast yields null for a null or foreign format, and then
    // the item's own codec serves.
    const auto* codec = dynamic_cast<const NameCodec*>(editor_.Mode().format);
    return codec != nullptr ? *codec : NameCodec::Of(state_.item);
}

QString GameModes::CurrentModeId() const {
    return IdText(state_.item);
}

// The mode comes before the colour, since both the list and the meaning of a code depend on the
// mode.
void GameModes::RestoreLast() {
    if (settings_ == nullptr) {
        return;
    }
    const QString id = settings_->LastMode();
    if (const std::optional<ModeItem> item = ModeItemOfId(id.toStdString());
        item && *item != state_.item) {
        if (const std::optional<ModeItem> base = ModBase(*item)) {
            const QString charset = settings_->ModCharset(id);
            // The base is entered even when the bitmap file is gone, so a vanished file costs only
            // the MOD layer.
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
    // Skipping a code already in force avoids loading the same picture again.
    if (row >= 0 && editor_.Mode().color_code != code) {
        ChooseColor(row);
    }
}

void GameModes::RememberCurrent() {
    if (settings_ == nullptr) {
        return;
    }
    bool changed = false;
    // Takes the setter as a member pointer and calls it only for a changed value, so one save at
    // the end covers all changes and an unchanged mode saves nothing.
    const auto keep = [&](const QString& now, const QString& kept, auto set) {
        if (now != kept) {
            (settings_->*set)(now);
            changed = true;
        }
    };
    const QString id = CurrentModeId();
    keep(id, settings_->LastMode(), &AppSettings::SetLastMode);
    // The path is stored under the item's id, so the MOD items do not overwrite each other's
    // bitmap.
    if (ModBase(state_.item) && !state_.mod_charset.isEmpty() &&
        state_.mod_charset != settings_->ModCharset(id)) {
        settings_->SetModCharset(id, state_.mod_charset);
        changed = true;
    }
    // A mode without a colour list leaves the remembered colour as it was, ready for the next mode
    // that has one.
    if (state_.color_list_enabled) {
        keep(QString::fromStdString(editor_.Mode().color_code), settings_->LastColour(),
             &AppSettings::SetLastColour);
    }
    if (changed) {
        settings_->SaveQuietly();
    }
}

bool GameModes::Choose(ModeItem item) {
    // Taken before RunItem, which may already have changed the codec, emptied the name or reset
    // the tint when its charset fails to load.
    NameEditor::State editor_before = editor_.SaveState();
    const State before = state_;
    if (RunItem(item)) {
        state_.mode_line = InfoOf(item).mode_line;
        state_.item = item;
        const ModeEngines& engines = EnginesOf(item);
        // Items marked so leave the engines of the previous mode in force.
        if (!engines.keeps_engines) {
            editor_.Mode().name_engines = engines.engines.Bits();
        }
        return true;
    }
    editor_.RestoreState(std::move(editor_before));
    state_ = before;
    return false;
}

bool GameModes::SameMode(const Moment& a, const Moment& b) {
    // Codecs are compared by address, so one MOD item chosen under two different codecs counts as
    // two modes.
    return a.state.item == b.state.item && a.values.format == b.values.format &&
           a.state.mod_charset == b.state.mod_charset;
}

bool GameModes::ShowsNow(const Moment& moment) const {
    const ModeValues& now = editor_.Mode();
    // The fields are listed by hand: a new one in ModeValues goes unnoticed until it is added.
    // Game kind, command wrapping and glyph table are left out, as the set-up routines give them
    // along with the mode.
    return moment.state == state_ && moment.values.format == now.format &&
           moment.values.color_code == now.color_code && moment.values.art == now.art &&
           moment.values.tint == now.tint && moment.values.name_engines == now.name_engines &&
           moment.values.charset == now.charset;
}

void GameModes::ReturnTo(const Moment& moment) {
    // Within the same mode nothing is touched, not even a differing colour.
    if (SameMode(Now(), moment)) {
        return;
    }
    const ModeItem item = moment.state.item;
    bool entered = false;
    if (const std::optional<ModeItem> base = ModBase(item)) {
        // A MOD item writes as the mode it was chosen in.
        const auto* codec = dynamic_cast<const NameCodec*>(moment.values.format);
        // For example, a MOD bitmap chosen while Quake II was in force returns through Quake II. A
        // format that is no NameCodec, or belongs to a MOD item, falls back to the item's base.
        const ModeItem from = codec != nullptr && !ModBase(codec->Item()) ? codec->Item() : *base;
        entered = Choose(from) && ChooseModFile(item, moment.state.mod_charset);
    } else {
        entered = Choose(item);
    }
    if (!entered) {
        // Also overwrites what a half-successful return left behind, such as a base mode entered
        // before its MOD bitmap failed.
        state_ = moment.state;
        editor_.Mode() = moment.values;
        return;
    }
    // Entering the mode may have put in its default engines; the moment's own set replaces them.
    editor_.Mode().name_engines = moment.values.name_engines;
    if (state_.color_list_enabled) {
        // Comes last because entering a mode resets the colour to white; if the code cannot be
        // shown, that white stays.
        ChooseCode(moment.values.color_code);
    }
}

bool GameModes::RunItem(ModeItem item) {
    // A MOD item keeps the colours of the mode beneath it; any other item starts without a colour
    // set and with a white tint.
    if (item != ModeItem::kQuakeWorldMod && item != ModeItem::kHexen2Mod) {
        state_.colour_set.reset();
        state_.tinted_family.reset();
        state_.tint = 0xFFFFFF;
    }
    // A MOD item keeps the glyph table, and so the codec, of the mode it is chosen in.
    if (!ModBase(item)) {
        // Set ahead of the set-up routines, because SetQuake3Values reads the white code through
        // this codec.
        editor_.Mode().format = &NameCodec::Of(item, darkplaces_form_);
    }
    switch (item) {
        case ModeItem::kQuakeWorld:
            // Loading first means a missing charset is noticed before SetupQuake starts a new
            // name.
            if (!art_.LoadCharset(kQuakeWorldBitmap)) {
                return false;
            }
            SetupQuake();
            return true;
        case ModeItem::kQuake2:
            if (!art_.LoadCharset(kQuake2Bitmap)) {
                return false;
            }
            SetupQuake();
            return true;
        case ModeItem::kHexen2:
            if (!art_.LoadCharset(kHexen2Bitmap)) {
                return false;
            }
            SetupQuake();
            return true;
        case ModeItem::kRivCtfVikingServerMod:
            // Here the set-up runs before the load, so a failed load leaves the name already
            // replaced until Choose restores it.
            SetupHex();
            return art_.LoadCharset(kQuakeWorldBitmap);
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
    // White matches the code that SetQuake3Values puts in force, so the map and the colour code
    // agree from the start.
    if (!art_.ShowTint(0xFFFFFF)) {
        return false;
    }
    state_.tint = 0xFFFFFF;
    SetQuake3Values();
    return true;
}

// What every Quake III-engine mode shares: white, the Quake III glyph table and name command.
void GameModes::SetQuake3Values() {
    // Relies on the format being set already. The prefix and suffix have to be in place before
    // ShowEmptyCommand joins them.
    state_.color_list_enabled = true;
    ModeValues& mode = editor_.Mode();
    mode.color_code = CurrentCodec().WhiteCode();
    mode.game_kind = GameKind::kQuake3Arena;
    mode.command_prefix = kNamePrefix;
    mode.command_suffix = kNameSuffix;
    mode.glyph_table = Quake3ArenaTable();
    ShowEmptyCommand();
}

void GameModes::SetDarkPlacesForm(GlyphForm form) {
    // SetSettings assigns the field directly, so a form just read from the settings is not written
    // back.
    if (settings_ != nullptr && form != darkplaces_form_) {
        settings_->SetWritesUtf8(IdText(ModeItem::kDarkPlaces), form == GlyphForm::kPrivateUtf8);
        settings_->SaveQuietly();
    }
    darkplaces_form_ = form;
    if (state_.item == ModeItem::kDarkPlaces) {
        // CurrentCodec still returns the old form here, as it reads the editor's format and not
        // the field just changed; the editor thus gets the old and the new codec. In other modes
        // the form waits until RunItem next picks the codec.
        editor_.ChangeFormat(CurrentCodec(), NameCodec::Of(ModeItem::kDarkPlaces, form));
    }
}

void GameModes::SetSettings(AppSettings* settings) {
    settings_ = settings;
    if (settings_ != nullptr) {
        colours_.Load(*settings_);
        darkplaces_form_ = settings_->WritesUtf8(IdText(ModeItem::kDarkPlaces))
                               ? GlyphForm::kPrivateUtf8
                               : GlyphForm::kBytes;
    }
}

std::vector<GameModes::ColourRow> GameModes::ColourRows() const {
    // Built anew on each call from the colour set, codec and tint, so a row number holds only
    // until one of these changes.
    return colours_.Rows(state_.colour_set, CurrentCodec().TakesHexColours(), state_.tint);
}

int GameModes::RowOfCode(std::string_view code) const {
    const std::vector<ColourRow> rows = ColourRows();
    const auto row_of = [&rows](std::string_view wanted) {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // The picker row opens a dialog and stands for no fixed code, so it can never be the
            // match.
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
    // A negative index marks a colour outside the indexed ones, so there is no listed spelling to
    // look for.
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
    // Already in force: succeeds without loading the picture again.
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
        // ChooseColor returns nothing, so success is read off the code it has put in force.
        return editor_.Mode().color_code == code;
    }
    // The code changes only together with the map, so a failed load changes neither.
    if (!art_.ShowTint(colour->rgb)) {
        return false;
    }
    state_.tint = colour->rgb;
    editor_.Mode().color_code = code;
    // Only hex codes enter the recent list.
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
        // The code goes through its index and back, which brings every spelling to the one
        // CodeOfIndex gives before it is compared with the list.
        if (colour->index >= 0 && CurrentCodec().CodeOfIndex(colour->index) == entry.code) {
            return ModeArt::TintOfBitmap(entry.bitmap);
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
    // A copy, because a picked colour fills in its code and rgb below.
    ColourRow row = rows[static_cast<std::size_t>(index)];
    if (row.picker) {
        const std::optional<std::uint32_t> picked = services_.ChooseColour(
            QCoreApplication::translate("GameModes", "Name colour"), state_.tint);
        if (!picked) {
            return;
        }
        row.code = NameCodec::HexCode(*picked);
        // The code is decoded again because "^xRGB" has just one hex digit a channel. The map then
        // shows the colour the code really carries, not the finer one picked.
        row.rgb = *NameCodec::HexColour(row.code);
    }
    // The code changes only together with the map, so a failed load changes neither.
    if (!art_.ShowTint(row.rgb)) {
        return;
    }
    state_.tint = row.rgb;
    editor_.Mode().color_code = row.code;
    if (NameCodec::HexColour(row.code)) {
        RememberRecentColour(row.code);
    }
}

void GameModes::RememberRecentColour(const std::string& code) {
    // Runs after the colour has taken effect, so a failed save is reported but does not undo the
    // choice.
    if (const std::optional<QString> error = colours_.Remember(code, settings_)) {
        services_.ShowText(
            QCoreApplication::translate(
                "GameModes", "ERROR - The colour holds for now but cannot be remembered: %1.")
                .arg(*error));
    }
}

void GameModes::ChooseColor(int index) {
    // The index refers to a different list in each case: the computed rows of a game with its own
    // colours, or the fixed kColorList.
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
    if (art_.LoadCharset(entry.bitmap)) {
        editor_.Mode().color_code = entry.code;
    }
}

bool GameModes::SetupQ3A() {
    EnableSaveItems();
    editor_.NewName();
    // By now the name has been replaced; a failure here is undone by Choose, whereas StartUp
    // carries on with it.
    if (!art_.LoadCharset(kQuake3WhiteBitmap)) {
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

// Leaves color_code untouched: with the list off, TintOfCode gives no tint, and ChooseCode refuses
// every code.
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
    // Loaded first, so a failure leaves both texts as they were.
    if (!art_.LoadCharset(kGenericBitmap)) {
        return false;
    }
    editor_.SetRawSourceText({});
    editor_.SetCommandLineText({});
    state_.color_list_enabled = false;
    ModeValues& mode = editor_.Mode();
    mode.game_kind = GameKind::kOther;
    // These modes have no name command, so the wrapping is emptied and the command line stays
    // blank.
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

// No set-up routine switches these off again; only restoring an earlier state can.
void GameModes::EnableSaveItems() {
    state_.save_name_enabled = true;
    state_.gamespy_enabled = true;
}

bool GameModes::ChooseModBitmap(ModeItem item) {
    FileDialogRequest request = OpenFileRequest(QCoreApplication::translate("GameModes", "Bitmaps"),
                                                QStringLiteral("*.bmp"));
    if (folders_ != nullptr) {
        request.initial_dir = folders_->StartFolder(QStringLiteral("mod-charset"), IdText(item),
                                                    DialogFolders::Files::kOther);
    }
    const std::optional<FileChoice> choice = services_.ChooseFile(request);
    // A cancelled dialog counts as a failure, so Choose puts everything back.
    if (!choice || choice->path.isEmpty()) {
        return false;
    }
    if (!art_.LoadModBitmap(choice->path)) {
        return false;
    }
    if (folders_ != nullptr) {
        // Remembered only after the bitmap has loaded, so an unusable file does not move the
        // dialog's start folder.
        folders_->Remember(QStringLiteral("mod-charset"), IdText(item), choice->path);
    }
    return true;
}

bool GameModes::ChooseModFile(ModeItem item, const QString& path) {
    if (item != ModeItem::kQuakeWorldMod && item != ModeItem::kHexen2Mod) {
        return false;
    }
    // Needs its own snapshot, as it is called directly and not through Choose. Unlike Choose, it
    // leaves the name engines of the mode in force alone.
    NameEditor::State editor_before = editor_.SaveState();
    const State before = state_;
    if (!path.isEmpty() && art_.LoadModBitmap(path)) {
        state_.mode_line = InfoOf(item).mode_line;
        state_.item = item;
        return true;
    }
    editor_.RestoreState(std::move(editor_before));
    state_ = before;
    return false;
}

}  // namespace glyphwick
