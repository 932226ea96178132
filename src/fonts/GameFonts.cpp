/*
 * Keeps one font search result per game family and decides when the disk is read for it. A result
 * comes from Search, run either on a worker thread started by SearchAhead or in place by Find, and
 * lands in found_; TakeAhead moves the worker's result there before Find or Searched looks. Family
 * values index the three arrays directly, so they must lie below kGameFamilies.size().
 * UseForThisRun, SearchAgain and Keep drop a pending search, so that its outdated result cannot
 * arrive later.
 */
#include "fonts/GameFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <system_error>
#include <utility>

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

void GameFonts::SearchAhead(GameFamily family, int colour) {
    const auto index = static_cast<std::size_t>(family);
    if (!WantsGameFont(family) || found_[index] || ahead_[index].valid()) {
        return;
    }
    try {
        // WhereToSearch runs here, on the caller's thread, and the lambda holds copies and no
        // this, so the worker touches neither settings_ nor places_. If async throws, ahead_ stays
        // invalid and Find sees no pending search.
        ahead_[index] =
            std::async(std::launch::async, [family, colour, where = WhereToSearch(family)] {
                GameFontLoad load = Search(family, where);
                if (load.font) {
                    (void)load.font->Charset(colour);
                }
                return load;
            });
    } catch (const std::system_error&) {
        // No thread to spare: Find searches when it is asked.
    }
}

void GameFonts::TakeAhead(GameFamily family) {
    std::future<GameFontLoad>& ahead = ahead_[static_cast<std::size_t>(family)];
    if (ahead.valid()) {
        // get waits for the worker and leaves the future invalid, so a second call does nothing
        // and found_ is not overwritten.
        found_[static_cast<std::size_t>(family)] = ahead.get();
    }
}

void GameFonts::DropAhead(GameFamily family) {
    // Waits for the search to end: it may not outlive what it was started for.
    ahead_[static_cast<std::size_t>(family)] = {};
}

const GameFontLoad& GameFonts::Load(GameFamily family) {
    // An empty result with outcome kNotFound; it is static so that a reference to it can be
    // returned.
    static const GameFontLoad kBuiltInArt;
    if (!WantsGameFont(family)) {
        return kBuiltInArt;
    }
    return Find(family);
}

// The reference points into found_ and holds until SearchAgain, Keep or UseForThisRun replaces the
// family's entry.
const GameFontLoad& GameFonts::Find(GameFamily family) {
    TakeAhead(family);
    std::optional<GameFontLoad>& found = found_[static_cast<std::size_t>(family)];
    if (!found) {
        found = Search(family, WhereToSearch(family));
    }
    return *found;
}

const GameFontLoad* GameFonts::Searched(GameFamily family) {
    TakeAhead(family);
    const std::optional<GameFontLoad>& found = found_[static_cast<std::size_t>(family)];
    return found ? &*found : nullptr;
}

void GameFonts::SearchAgain(GameFamily family) {
    // Without this the next Find would take the earlier search's result instead of reading the
    // disk again.
    DropAhead(family);
    found_[static_cast<std::size_t>(family)].reset();
}

void GameFonts::Keep(GameFamily family, GameFontLoad load) {
    // A search still pending would overwrite the kept result at the next TakeAhead.
    DropAhead(family);
    found_[static_cast<std::size_t>(family)] = std::move(load);
}

GameFonts::Where GameFonts::WhereToSearch(GameFamily family) const {
    Where where;
    where.run_location = run_locations_[static_cast<std::size_t>(family)];
    if (!where.run_location.isEmpty()) {
        return where;
    }
    // A picked folder that is gone (the game was moved or removed) is passed over.
    const QString picked = PickedFolder(family);
    if (!picked.isEmpty() && QFileInfo::exists(picked)) {
        where.places.append(picked);
    }
    where.places.append(places_.Candidates(family));
    return where;
}

GameFontLoad GameFonts::Search(GameFamily family, const Where& where) {
    const QString& run_location = where.run_location;
    if (!run_location.isEmpty()) {
        GameFontLoad load = GameFontLoader::Load(family, run_location);
        // For a location given for this run, finding nothing counts as a failure with a reason; no
        // other place is tried.
        if (load.outcome == GameFontLoad::Outcome::kNotFound) {
            load.outcome = GameFontLoad::Outcome::kFailed;
            load.source = PathInMessage(run_location);
            load.error = QCoreApplication::translate("GameFonts", "it holds no %1")
                             .arg(GameFontLoader::FontFile(family));
        }
        return load;
    }
    // A place that cannot be read is passed over for the next one.
    std::vector<GameFileSearch::Skipped> skipped;
    for (const QString& place : where.places) {
        // Tested here because the loader reports a missing path as kFailed; without it a game that
        // is not installed would come out as kFailed and not as kNotFound.
        if (!QFileInfo::exists(place)) {
            continue;
        }
        GameFontLoad load = GameFontLoader::Load(family, place);
        skipped.insert(skipped.end(), load.skipped.begin(), load.skipped.end());
        if (load.outcome == GameFontLoad::Outcome::kLoaded) {
            // Puts back the complete list with the earlier places; load.skipped on its own covers
            // this place alone.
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
    // An empty folder leaves the one remembered earlier as it is.
    if (!folder.isEmpty()) {
        settings_.SetGameFolder(Id(family), folder);
    }
    return settings_.Save(error);
}

QString GameFonts::FolderToOffer(GameFamily family) const {
    const QString picked = PickedFolder(family);
    if (!picked.isEmpty() && QFileInfo::exists(picked)) {
        // The picked path may be an archive; then the folder that contains it is offered.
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
