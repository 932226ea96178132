/*
 * Looks a file name up in an ordered list of places, which are folders, archives and folders that
 * cannot be read. InFolders or InArchive builds the list without opening an archive; Read walks it
 * from a given index and opens an archive the first time it gets there. The first place that
 * yields the bytes wins, so the order of the list is the order of precedence. Places that fail are
 * collected by Note, and the caller adds files it could not use through Skip.
 */
#include "gamedata/GameFileSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "gamedata/PakArchive.h"
#include "gamedata/Pk3Archive.h"
#include "gamedata/ReadDevice.h"
#include "platform/RegularFile.h"

#ifndef _WIN32
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace glyphwick {

namespace {

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// ASCII letters without regard to case, the way Quake III sorts its pk3 files.
bool SortsBefore(const QString& a, const QString& b) {
    // Names equal but for case are ordered by exact comparison, so Pak0.pk3 and pak0.pk3 have a
    // fixed order however the folder lists them.
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

// The names in a folder that end in suffix, in any case, other than folders. FIFOs and the
// like are listed too; opening them fails and says so. A game folder may hold tens of
// thousands of screenshots and demos: on POSIX systems the names are read straight from the
// directory and only those that end in the suffix become strings or are looked at further.
QStringList NamesEndingIn(const QString& folder, std::string_view suffix) {
    QStringList names;
#ifdef _WIN32
    QDirIterator it(folder, {QStringLiteral("*") + Latin1(suffix)},
                    QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
#else
    const QByteArray native = QFile::encodeName(folder);
    DIR* dir = ::opendir(native.constData());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        // The size test comes first: for a name shorter than the suffix the subtraction in substr
        // would wrap around. A file called just .pk3 is left out too.
        if (name.size() <= suffix.size() ||
            !SameNameIgnoringCase(name.substr(name.size() - suffix.size()), suffix)) {
            continue;
        }
        if (entry->d_type == DT_DIR) {
            continue;
        }
        // A link or an entry of unknown kind is looked at: a folder behind it is no file.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            const QByteArray path = native + '/' + entry->d_name;
            // A stat that fails, as for a link to nothing, keeps the name in the list, so the
            // fault shows when the file is opened.
            if (::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode)) {
                continue;
            }
        }
        names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
#endif
    return names;
}

QStringList Pk3Files(const QString& folder) {
    QStringList names = NamesEndingIn(folder, ".pk3");
    // A folder lists its names in no promised order, and InFolders relies on sorted names when it
    // reverses them.
    std::sort(names.begin(), names.end(), SortsBefore);
    return names;
}

// pak0.pak, pak1.pak, ... up to the first missing number, any case.
QStringList PakFiles(const QString& folder) {
    std::map<int, QString> numbered;
    for (const QString& name : NamesEndingIn(folder, ".pak")) {
        if (name.size() < 8 || !name.startsWith(QStringLiteral("pak"), Qt::CaseInsensitive)) {
            continue;
        }
        // Drops the 3 letters in front and the 4 characters of .pak behind: pak10.pak has 9
        // characters, so 2 are taken from index 3, giving 10.
        const QStringView digits = QStringView(name).mid(3, name.size() - 7);
        bool ok = false;
        const int n = digits.toInt(&ok);
        // "pak1.pak" only: no sign, no leading zero.
        if (ok && n >= 0 && QString::number(n) == digits) {
            // emplace keeps the first name met for a number, so PAK0.PAK beside pak0.pak adds no
            // second entry.
            numbered.emplace(n, name);
        }
    }
    QStringList names;
    // pak0, pak1 and pak3 give pak0 and pak1: the gap at 2 ends the list. An empty map ends it at
    // once.
    for (int n = 0;; ++n) {
        const auto it = numbered.find(n);
        if (it == numbered.end()) {
            break;
        }
        names.append(it->second);
    }
    return names;
}

// Why a folder cannot be searched, if it cannot.
std::optional<QString> UnreadableFolder(const QString& folder) {
    const QFileInfo info(folder);
    // On POSIX systems listing a folder takes read permission and opening files in it takes
    // execute permission, so both are asked for.
    if (info.isReadable() && info.isExecutable()) {
        return std::nullopt;
    }
    return QCoreApplication::translate("GameFileSearch",
                                       "the folder cannot be read (permission denied)");
}

}  // namespace

QString PathInMessage(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// One entry of the search list. Opening an archive either sets one of pak and pk3 or fills error;
// a kUnreadable place has its error from the start, and a kFolder uses neither archive member.
struct GameFileSearch::Place {
    enum class Kind { kFolder, kArchive, kUnreadable };
    Kind kind = Kind::kFolder;
    QString path;
    QString error;  // kUnreadable, or an archive that could not be opened

    bool opened = false;
    bool noted = false;  // its error was noted
    std::optional<PakArchive> pak;
    std::optional<Pk3Archive> pk3;

    // Opens an archive once; afterwards error tells whether it worked.
    void Open() {
        if (opened) {
            return;
        }
        // Set before the attempt, so a failed open is not tried again for each later name.
        opened = true;
        RegularFileOpen file = OpenRegularFile(path);
        if (file.outcome != RegularFileOpen::Outcome::kOpened) {
            error = file.error;
            return;
        }
        // The content decides, not the file name. peek leaves the read position at the start for
        // the archive classes, and a file of under 4 bytes gives a shorter magic that cannot equal
        // PACK.
        const QByteArray magic = file.file->peek(4);
        if (magic == "PACK") {
            DataResult<PakArchive> archive = PakArchive::Open(std::move(file.file));
            if (archive.Ok()) {
                pak.emplace(archive.Take());
            } else {
                error = archive.Error();
            }
            return;
        }
        if (magic.startsWith("PK")) {
            DataResult<Pk3Archive> archive = Pk3Archive::Open(std::move(file.file));
            if (archive.Ok()) {
                pk3.emplace(archive.Take());
            } else {
                error = archive.Error();
            }
            return;
        }
        error = QCoreApplication::translate("GameFileSearch",
                                            "it is neither a PAK nor a pk3 (zip) archive");
    }
};

// Defined here, where Place is complete, since destroying the owned places needs the full type.
GameFileSearch::GameFileSearch() = default;
GameFileSearch::GameFileSearch(GameFileSearch&&) noexcept = default;
GameFileSearch& GameFileSearch::operator=(GameFileSearch&&) noexcept = default;
GameFileSearch::~GameFileSearch() = default;

GameFileSearch GameFileSearch::InFolders(const QStringList& folders, Order order) {
    GameFileSearch search;
    const auto add = [&](Place::Kind kind, const QString& path, QString error = {}) {
        auto place = std::make_unique<Place>();
        place->kind = kind;
        place->path = path;
        place->error = std::move(error);
        search.places_.push_back(std::move(place));
    };
    for (const QString& folder : folders) {
        const QDir dir(folder);
        if (!dir.exists()) {
            continue;
        }
        // Kept in the list as a place of its own, so that Read notes the error when it comes to
        // this folder, in search order.
        if (std::optional<QString> error = UnreadableFolder(dir.path())) {
            add(Place::Kind::kUnreadable, dir.path(), std::move(*error));
            continue;
        }
        QStringList archives =
            order == Order::kQuake3 ? Pk3Files(dir.path()) : PakFiles(dir.path());
        // The last name takes precedence: with pak0 and pak1 the list becomes folder, pak1, pak0
        // for kQuake3 and pak1, pak0, folder for kQuake.
        std::reverse(archives.begin(), archives.end());
        if (order == Order::kQuake3) {
            add(Place::Kind::kFolder, dir.path());
        }
        for (const QString& name : archives) {
            add(Place::Kind::kArchive, dir.filePath(name));
        }
        if (order == Order::kQuake) {
            add(Place::Kind::kFolder, dir.path());
        }
    }
    return search;
}

GameFileSearch GameFileSearch::InArchive(const QString& path) {
    GameFileSearch search;
    auto place = std::make_unique<Place>();
    place->kind = Place::Kind::kArchive;
    place->path = path;
    search.places_.push_back(std::move(place));
    return search;
}

QStringList GameFileSearch::Places() const {
    QStringList places;
    for (const auto& place : places_) {
        places.append(place->path);
    }
    return places;
}

void GameFileSearch::Note(QString where, QString error) {
    Skipped skipped{std::move(where), std::move(error)};
    // The same fault can be met again, for instance when the palette is looked for once per font
    // copy; it is listed once.
    if (std::find(skipped_.begin(), skipped_.end(), skipped) == skipped_.end()) {
        skipped_.push_back(std::move(skipped));
    }
}

void GameFileSearch::Skip(const Found& found, QString error) {
    Note(found.where, std::move(error));
}

GameFileSearch::Found GameFileSearch::Read(std::string_view name, qint64 max_bytes,
                                           std::size_t from) {
    for (std::size_t index = from; index < places_.size(); ++index) {
        Place& place = *places_[index];
        const auto found = [&](QByteArray bytes, QString where) {
            return Found{true, std::move(bytes), std::move(where), index};
        };
        // A place that failed is told once, however many files are looked for in it.
        const auto pass_over = [&] {
            if (!place.noted) {
                place.noted = true;
                Note(PathInMessage(place.path), place.error);
            }
        };
        // In this switch continue goes on to the next place, while break, used for archives alone,
        // leads to the code below.
        switch (place.kind) {
            case Place::Kind::kUnreadable:
                pass_over();
                continue;
            case Place::Kind::kFolder: {
                const QString path = place.path + QLatin1Char('/') + Latin1(name);
                RegularFileRead file = ReadRegularFile(path, max_bytes);
                if (file.outcome == RegularFileRead::Outcome::kRead) {
                    return found(std::move(file.bytes), PathInMessage(path));
                }
                if (file.outcome == RegularFileRead::Outcome::kFailed) {
                    Note(PathInMessage(path), file.error);
                }
                continue;
            }
            case Place::Kind::kArchive:
                break;
        }
        place.Open();
        if (!place.error.isEmpty()) {
            pass_over();
            continue;
        }
        // A placeholder, since DataResult has no public default constructor; one of the two
        // branches replaces it or moves on to the next place.
        DataResult<QByteArray> bytes = DataResult<QByteArray>::Failure({});
        if (place.pak) {
            const PakArchive::Entry* entry = place.pak->Find(name);
            if (entry == nullptr) {
                continue;
            }
            bytes = place.pak->Read(*entry, max_bytes);
        } else {
            if (!place.pk3->Contains(name)) {
                continue;
            }
            bytes = place.pk3->Read(name, max_bytes);
        }
        // Noted without setting place.noted: the archive did open, and other names can still be
        // read from it.
        if (!bytes.Ok()) {
            // The archive's error names the entry.
            Note(PathInMessage(place.path), bytes.Error());
            continue;
        }
        return found(bytes.Take(), Latin1(name) +
                                       QCoreApplication::translate("GameFileSearch", " in ") +
                                       PathInMessage(place.path));
    }
    return {};
}

}  // namespace glyphwick
