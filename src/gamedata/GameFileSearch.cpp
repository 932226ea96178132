#include "gamedata/GameFileSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "gamedata/PakArchive.h"
#include "gamedata/Pk3Archive.h"
#include "platform/RegularFile.h"

namespace glyphwick {

namespace {

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// ASCII letters without regard to case, the way Quake III sorts its pk3 files.
bool SortsBefore(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

QStringList Pk3Files(const QDir& folder) {
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Readable | QDir::Hidden)) {
        if (name.endsWith(QStringLiteral(".pk3"), Qt::CaseInsensitive)) {
            names.append(name);
        }
    }
    std::sort(names.begin(), names.end(), SortsBefore);
    return names;
}

// pak0.pak, pak1.pak, ... up to the first missing number, any case.
QStringList PakFiles(const QDir& folder) {
    const QStringList present = folder.entryList(QDir::Files | QDir::Readable | QDir::Hidden);
    QStringList names;
    for (int n = 0;; ++n) {
        const QString wanted = QStringLiteral("pak%1.pak").arg(n);
        const auto it = std::find_if(present.begin(), present.end(), [&](const QString& name) {
            return name.compare(wanted, Qt::CaseInsensitive) == 0;
        });
        if (it == present.end()) {
            break;
        }
        names.append(*it);
    }
    return names;
}

}  // namespace

QString PathInMessage(const QString& path) {
    return QDir::toNativeSeparators(path);
}

struct GameFileSearch::Place {
    enum class Kind { kFolder, kArchive };
    Kind kind = Kind::kFolder;
    QString path;

    bool opened = false;
    QString open_error;
    std::optional<PakArchive> pak;
    std::optional<Pk3Archive> pk3;

    // Opens an archive once; afterwards open_error tells whether it worked.
    void Open() {
        if (opened) {
            return;
        }
        opened = true;
        RegularFileOpen file = OpenRegularFile(path);
        if (file.outcome != RegularFileOpen::Outcome::kOpened) {
            open_error = file.error;
            return;
        }
        const QByteArray magic = file.file->peek(4);
        if (magic == "PACK") {
            DataResult<PakArchive> archive = PakArchive::Open(std::move(file.file));
            if (archive.Ok()) {
                pak.emplace(archive.Take());
            } else {
                open_error = archive.Error();
            }
            return;
        }
        if (magic.startsWith("PK")) {
            DataResult<Pk3Archive> archive = Pk3Archive::Open(std::move(file.file));
            if (archive.Ok()) {
                pk3.emplace(archive.Take());
            } else {
                open_error = archive.Error();
            }
            return;
        }
        open_error = QCoreApplication::translate("GameFileSearch",
                                                 "it is neither a PAK nor a pk3 (zip) archive");
    }
};

GameFileSearch::GameFileSearch() = default;
GameFileSearch::GameFileSearch(GameFileSearch&&) noexcept = default;
GameFileSearch& GameFileSearch::operator=(GameFileSearch&&) noexcept = default;
GameFileSearch::~GameFileSearch() = default;

GameFileSearch GameFileSearch::InFolders(const QStringList& folders, Order order) {
    GameFileSearch search;
    const auto add = [&](Place::Kind kind, const QString& path) {
        auto place = std::make_unique<Place>();
        place->kind = kind;
        place->path = path;
        search.places_.push_back(std::move(place));
    };
    for (const QString& folder : folders) {
        const QDir dir(folder);
        if (!dir.exists()) {
            continue;
        }
        QStringList archives = order == Order::kQuake3 ? Pk3Files(dir) : PakFiles(dir);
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

GameFileSearch::Found GameFileSearch::Read(std::string_view name, qint64 max_bytes) {
    using Outcome = Found::Outcome;
    for (const auto& place : places_) {
        if (place->kind == Place::Kind::kFolder) {
            const QString path = place->path + QLatin1Char('/') + Latin1(name);
            RegularFileRead file = ReadRegularFile(path, max_bytes);
            if (file.outcome == RegularFileRead::Outcome::kMissing) {
                continue;
            }
            if (file.outcome == RegularFileRead::Outcome::kFailed) {
                return {Outcome::kFailed, {}, PathInMessage(path), file.error};
            }
            return {Outcome::kFound, std::move(file.bytes), PathInMessage(path), {}};
        }
        place->Open();
        if (!place->open_error.isEmpty()) {
            return {Outcome::kFailed, {}, PathInMessage(place->path), place->open_error};
        }
        const QString where = Latin1(name) + QCoreApplication::translate("GameFileSearch", " in ") +
                              PathInMessage(place->path);
        DataResult<QByteArray> bytes = DataResult<QByteArray>::Failure({});
        if (place->pak) {
            const PakArchive::Entry* entry = place->pak->Find(name);
            if (entry == nullptr) {
                continue;
            }
            bytes = place->pak->Read(*entry, max_bytes);
        } else {
            if (!place->pk3->Contains(name)) {
                continue;
            }
            bytes = place->pk3->Read(name, max_bytes);
        }
        if (!bytes.Ok()) {
            return {Outcome::kFailed, {}, PathInMessage(place->path), bytes.Error()};
        }
        return {Outcome::kFound, bytes.Take(), where, {}};
    }
    return {Outcome::kMissing, {}, {}, {}};
}

}  // namespace glyphwick
