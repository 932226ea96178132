#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace glyphwick {

class PakArchive;
class Pk3Archive;

// Finds a game's file the way its engine does, over loose files and archives, and reads it.
// Archives are opened when first needed and kept open for the next file. A place that cannot
// be read (a folder without permission, a damaged archive, a file that is no regular file or
// cannot be read) is passed over, as the next place may hold a good copy, and noted once.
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
        bool found = false;
        QByteArray bytes;
        QString where;          // the file, or the entry and its archive
        std::size_t place = 0;  // the place it came from, for reading on past it
    };

    // A place passed over, and why.
    struct Skipped {
        QString where;
        QString error;

        bool operator==(const Skipped&) const = default;
    };

    // Searches the folders in the order given.
    static GameFileSearch InFolders(const QStringList& folders, Order order);
    // Searches one archive, a PAK or a zip (pk3), told apart by their first bytes.
    static GameFileSearch InArchive(const QString& path);

    GameFileSearch(GameFileSearch&&) noexcept;
    GameFileSearch& operator=(GameFileSearch&&) noexcept;
    ~GameFileSearch();

    // The first readable file of that name along the search, from place `from` on; larger
    // than max_bytes counts as unreadable.
    Found Read(std::string_view name, qint64 max_bytes, std::size_t from = 0);
    // Notes a file that was found but is of no use (a picture of the wrong kind), so that the
    // caller can read on past it with Read(name, max_bytes, found.place + 1).
    void Skip(const Found& found, QString error);
    // The places passed over so far, in the order met.
    const std::vector<Skipped>& SkippedPlaces() const { return skipped_; }

    // Where it looks, in order: folders and archives (for tests and messages).
    QStringList Places() const;

  private:
    struct Place;
    GameFileSearch();
    void Note(QString where, QString error);

    std::vector<std::unique_ptr<Place>> places_;
    std::vector<Skipped> skipped_;
};

// How a place is shown in a message: its path with the system's separators.
QString PathInMessage(const QString& path);

}  // namespace glyphwick
