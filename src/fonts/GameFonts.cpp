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
}

GameFontLoad GameFonts::Load(GameFamily family) const {
    if (!WantsGameFont(family)) {
        return {};
    }
    return Find(family);
}

GameFontLoad GameFonts::Find(GameFamily family) const {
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
    for (const QString& place : places) {
        if (!QFileInfo::exists(place)) {
            continue;
        }
        GameFontLoad load = GameFontLoader::Load(family, place);
        if (load.outcome != GameFontLoad::Outcome::kNotFound) {
            return load;
        }
    }
    return {};
}

bool GameFonts::Remember(GameFamily family, bool use_game_font, const QString& folder,
                         QString* error) {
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
