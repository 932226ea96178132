#include "fonts/GameFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "gamedata/GameFileSearch.h"
#include "platform/AppSettings.h"

namespace glyphwick {

namespace {

QString Id(GameFamily family) {
    const std::string_view id = InfoOf(family).id;
    return QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size()));
}

}  // namespace

GameFonts::GameFonts(AppSettings& settings, GameDataPlaces places)
    : settings_(settings), places_(std::move(places)) {}

bool GameFonts::WantsGameFont(GameFamily family) const {
    return !run_locations_[static_cast<std::size_t>(family)].isEmpty() ||
           settings_.UsesGameFont(Id(family));
}

QString GameFonts::PickedFolder(GameFamily family) const {
    return settings_.GameFolder(Id(family));
}

void GameFonts::UseForThisRun(GameFamily family, const QString& location) {
    run_locations_[static_cast<std::size_t>(family)] = location;
    SearchAgain(family);
}

const GameFontLoad& GameFonts::Load(GameFamily family) {
    static const GameFontLoad kBuiltInArt;
    if (!WantsGameFont(family)) {
        return kBuiltInArt;
    }
    return Find(family);
}

const GameFontLoad& GameFonts::Find(GameFamily family) {
    std::optional<GameFontLoad>& found = found_[static_cast<std::size_t>(family)];
    if (!found) {
        found = Search(family);
    }
    return *found;
}

const GameFontLoad* GameFonts::Searched(GameFamily family) const {
    const std::optional<GameFontLoad>& found = found_[static_cast<std::size_t>(family)];
    return found ? &*found : nullptr;
}

void GameFonts::SearchAgain(GameFamily family) {
    found_[static_cast<std::size_t>(family)].reset();
}

void GameFonts::Keep(GameFamily family, GameFontLoad load) {
    found_[static_cast<std::size_t>(family)] = std::move(load);
}

GameFontLoad GameFonts::Search(GameFamily family) const {
    const QString& run_location = run_locations_[static_cast<std::size_t>(family)];
    if (!run_location.isEmpty()) {
        GameFontLoad load = GameFontLoader::Load(family, run_location);
        if (load.outcome == GameFontLoad::Outcome::kNotFound) {
            load.outcome = GameFontLoad::Outcome::kFailed;
            load.source = PathInMessage(run_location);
            load.error = QCoreApplication::translate("GameFonts", "it holds no %1")
                             .arg(GameFontLoader::FontFile(family));
        }
        return load;
    }
    // A picked folder that is gone (the game was moved or removed) is passed over.
    QStringList places;
    const QString picked = PickedFolder(family);
    if (!picked.isEmpty() && QFileInfo::exists(picked)) {
        places.append(picked);
    }
    places.append(places_.Candidates(family));
    // A place that cannot be read is passed over for the next one.
    std::vector<GameFileSearch::Skipped> skipped;
    for (const QString& place : places) {
        if (!QFileInfo::exists(place)) {
            continue;
        }
        GameFontLoad load = GameFontLoader::Load(family, place);
        skipped.insert(skipped.end(), load.skipped.begin(), load.skipped.end());
        if (load.outcome == GameFontLoad::Outcome::kLoaded) {
            load.skipped = std::move(skipped);
            return load;
        }
    }
    GameFontLoad none;
    if (!skipped.empty()) {
        none.outcome = GameFontLoad::Outcome::kFailed;
        none.source = skipped.front().where;
        none.error = skipped.front().error;
        none.skipped = std::move(skipped);
    }
    return none;
}

bool GameFonts::Remember(GameFamily family, bool use_game_font, const QString& folder,
                         QString* error) {
    // The font found stays for the rest of the run; the next run searches as remembered.
    run_locations_[static_cast<std::size_t>(family)].clear();
    settings_.SetUsesGameFont(Id(family), use_game_font);
    if (!folder.isEmpty()) {
        settings_.SetGameFolder(Id(family), folder);
    }
    return settings_.Save(error);
}

QString GameFonts::FolderToOffer(GameFamily family) const {
    const QString picked = PickedFolder(family);
    if (!picked.isEmpty() && QFileInfo::exists(picked)) {
        return QFileInfo(picked).isDir() ? picked : QFileInfo(picked).absolutePath();
    }
    for (const QString& place : places_.Candidates(family)) {
        if (QFileInfo(place).isDir()) {
            return place;
        }
    }
    return places_.home.isEmpty() ? QDir::homePath() : places_.home;
}

}  // namespace glyphwick
