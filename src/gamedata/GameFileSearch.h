#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <string_view>
#include <vector>

namespace glyphwick {

class PakArchive;
class Pk3Archive;

// Finds a game's file the way its engine does, over loose files and archives, and reads it.
// Archives are opened when first needed and kept open for the next file.
class GameFileSearch {
  public:
    enum class Order {
        // Quake III: in each folder its loose files first, then every .pk3, the one whose name
        // sorts last (ignoring case) first.
        kQuake3,
        // Quake, Quake II, Hexen II: in each folder pak0.pak, pak1.pak, ... as far as they go
        // without a gap, the highest first, then its loose files.
        kQuake,
    };

    struct Found {
        enum class Outcome { kFound, kMissing, kFailed };
        Outcome outcome = Outcome::kMissing;
        QByteArray bytes;  // kFound
        QString where;     // kFound and kFailed: the file, or the entry and its archive
        QString error;     // kFailed: what was wrong with it
    };

    // Searches the folders in the order given.
    static GameFileSearch InFolders(const QStringList& folders, Order order);
    // Searches one archive, a PAK or a zip (pk3), told apart by their first bytes.
    static GameFileSearch InArchive(const QString& path);

    GameFileSearch(GameFileSearch&&) noexcept;
    GameFileSearch& operator=(GameFileSearch&&) noexcept;
    ~GameFileSearch();

    // The first file of that name along the search; larger than max_bytes is a failure.
    Found Read(std::string_view name, qint64 max_bytes);

    // Where it looks, in order: folders and archives (for tests and messages).
    QStringList Places() const;

  private:
    struct Place;
    GameFileSearch();

    std::vector<std::unique_ptr<Place>> places_;
};

// How a place is shown in a message: its path with the system's separators.
QString PathInMessage(const QString& path);

}  // namespace glyphwick
