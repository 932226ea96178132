/*
 * Tests the readers of PAK, pk3 and WAD2 archives, the byte reader, and the search that looks for
 * a game file through folders and archives. Sound archives are built by support helpers, and most
 * broken ones are made from them by overwriting or cutting bytes at known offsets, so that a case
 * spoils one chosen field. The PAK and pk3 readers get their bytes through an in-memory device,
 * while the search tests write real files under a temporary folder. Refusals are compared by a
 * fragment of their message, which ties a case to the check that should have caught it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "gamedata/ByteReader.h"
#include "gamedata/GameFileSearch.h"
#include "gamedata/PakArchive.h"
#include "gamedata/Pk3Archive.h"
#include "gamedata/Wad2File.h"
#include "support/GameDataFiles.h"
#include "support/Unprivileged.h"

namespace glyphwick {
namespace {

using testing::Le32;
using testing::NamedBytes;
using testing::PakBytes;
using testing::Wad2Bytes;
using testing::WriteBytes;
using testing::ZipBytes;

// Ownership passes to the archive that is opened. The QBuffer keeps its own QByteArray, so a
// temporary such as the result of PakBytes() can be passed in.
std::unique_ptr<QIODevice> Device(const QByteArray& bytes) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

// Works on its by-value parameter, so the caller's archive stays intact for the next case. As many
// bytes are replaced as are put in, so a patch that lies inside the archive moves nothing after
// it.
QByteArray Patched(QByteArray bytes, qsizetype at, const QByteArray& with) {
    bytes.replace(at, with.size(), with);
    return bytes;
}

TEST(ByteReaderTest, AReadPastTheEndFailsForGoodAndGivesZeros) {
    const QByteArray bytes("\x01\x02\x03\x04\x05", 5);
    ByteReader reader(bytes);
    // Little-endian: the bytes 01 02 03 04 read as 0x04030201.
    EXPECT_EQ(reader.U32(), 0x04030201u);
    EXPECT_EQ(reader.U16(), 0u);  // only one byte left
    EXPECT_FALSE(reader.Ok());
    EXPECT_EQ(reader.U8(), 0u);  // the byte that was there is not handed out any more
    EXPECT_TRUE(reader.Bytes(0).isEmpty());

    ByteReader seeking(bytes);
    // Position 5 is just past the last of the five bytes and is a valid place to stand; 6 is the
    // first position that is not.
    seeking.Seek(5);
    EXPECT_TRUE(seeking.Ok());
    seeking.Seek(6);
    EXPECT_FALSE(seeking.Ok());
    ByteReader skipping(bytes);
    // At position 0, a step of -1 would land before the start of the data.
    skipping.Skip(-1);
    EXPECT_FALSE(skipping.Ok());
    const QByteArray minus_two("\xFE\xFF\xFF\xFF", 4);
    ByteReader signed_reader(minus_two);
    // FE FF FF FF is 0xFFFFFFFE, which is -2 as a signed 32-bit number.
    EXPECT_EQ(signed_reader.I32(), -2);
}

TEST(PakArchiveTest, ListsTheEntriesAndReadsThemByNameInAnyCase) {
    const NamedBytes files = {
        {"gfx.wad", "wad bytes"}, {"gfx/palette.lmp", QByteArray(768, '\x07')}, {"empty", {}}};
    DataResult<PakArchive> pak = PakArchive::Open(Device(PakBytes(files)));
    ASSERT_TRUE(pak.Ok()) << pak.Error().toStdString();
    ASSERT_EQ(pak.Value().Entries().size(), 3u);
    EXPECT_EQ(pak.Value().Entries()[1].name, "gfx/palette.lmp");
    // The data of the first entry follows the 12-byte header directly.
    EXPECT_EQ(pak.Value().Entries()[0].offset, 12);
    EXPECT_EQ(pak.Value().Entries()[1].length, 768);

    const PakArchive::Entry* wad = pak.Value().Find("GFX.WAD");
    ASSERT_NE(wad, nullptr);
    DataResult<QByteArray> bytes = pak.Value().Read(*wad, 100);
    ASSERT_TRUE(bytes.Ok());
    EXPECT_EQ(bytes.Value(), "wad bytes");
    // An empty entry fits a limit of 0, so the limit itself is still allowed.
    EXPECT_EQ(pak.Value().Read(*pak.Value().Find("empty"), 0).Value(), QByteArray());
    // "gfx" begins two of the stored names, but a name has to match as a whole.
    EXPECT_EQ(pak.Value().Find("gfx"), nullptr);
    // An entry larger than the caller allows is refused without reading it.
    DataResult<QByteArray> refused = pak.Value().Read(*pak.Value().Find("gfx/palette.lmp"), 767);
    EXPECT_FALSE(refused.Ok());
    EXPECT_NE(refused.Error().indexOf("declares 768 bytes (at most 767"), -1);
}

TEST(PakArchiveTest, RefusesBrokenArchivesSayingWhatIsWrong) {
    const QByteArray good = PakBytes({{"a", "xyz"}, {"b", "1234"}});
    // The 12-byte header is followed by 7 bytes of data ("xyz" and "1234"), so the directory
    // starts at byte 19. Its two entries of 64 bytes end the file at byte 147.
    const qsizetype directory = 12 + 7;
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* message;
    };
    // The header keeps the directory's position at byte 4 and its length at byte 8; an entry keeps
    // its offset at byte 56 and its length at byte 60. Entry "b" starts at 12 + 3 = 15, so a
    // length of 200 reaches byte 215 of 147. A length of -64 is still a multiple of 64, so the
    // whole-entries rule would not catch it. 0x7FFFFFFF added to the offset 12 does not fit in 32
    // signed bits, so the sum needs a wider type.
    const Case cases[] = {
        {"empty", {}, "too short for a PAK archive (0 bytes)"},
        {"other magic", Patched(good, 0, "PAKK"), "not a PAK archive"},
        {"directory past the end", Patched(good, 4, Le32(good.size())), "lies outside"},
        {"negative directory", Patched(good, 8, Le32(-64)), "lies outside"},
        {"truncated", good.left(good.size() - 1), "lies outside"},
        {"partial entry", Patched(good, 8, Le32(65)), "not a whole number of 64-byte entries"},
        {"entry past the end", Patched(good, directory + 64 + 60, Le32(200)),
         "entry \"b\" (200 bytes at byte 15) points past the end"},
        {"huge entry", Patched(good, directory + 60, Le32(0x7FFFFFFF)), "points past the end"},
        {"negative offset", Patched(good, directory + 56, Le32(-1)), "points past the end"},
        {"huge directory", Patched(Patched(good, 8, Le32(64 * 70000)), 4, Le32(12)),
         "lies outside"},
    };
    // The fragment is checked as well as the failure, because an archive refused for some other
    // reason would otherwise count as a pass.
    for (const Case& c : cases) {
        DataResult<PakArchive> pak = PakArchive::Open(Device(c.bytes));
        EXPECT_FALSE(pak.Ok()) << c.what;
        EXPECT_NE(pak.Error().indexOf(QLatin1String(c.message)), -1)
            << c.what << ": " << pak.Error().toStdString();
    }
    // A directory of more entries than any game uses is refused before it is read.
    QByteArray many = QByteArray("PACK") + Le32(12) + Le32(64 * 70000);
    // The file is padded to the full 12 + 4,480,000 bytes, so the directory really lies inside it
    // and the number of entries is what is left to refuse. The "huge directory" case above
    // declares the same length in a short file and fails on its range instead.
    many.resize(12 + 64 * 70000, '\0');
    DataResult<PakArchive> too_many = PakArchive::Open(Device(many));
    EXPECT_FALSE(too_many.Ok());
    EXPECT_NE(too_many.Error().indexOf("holds 70000 entries (at most 65536)"), -1);
}

TEST(Pk3ArchiveTest, ReadsEntriesByNameInAnyCase) {
    const QByteArray font(5000, 'f');
    DataResult<Pk3Archive> pk3 =
        Pk3Archive::Open(Device(ZipBytes({{"gfx/2d/bigchars.tga", font}, {"a.txt", "hello"}})));
    ASSERT_TRUE(pk3.Ok()) << pk3.Error().toStdString();
    EXPECT_TRUE(pk3.Value().Contains("GFX/2D/BigChars.tga"));
    // The name without its extension is only the beginning of an entry's name and must not match.
    EXPECT_FALSE(pk3.Value().Contains("gfx/2d/bigchars"));
    // The limit equals the entry's size exactly, as it does for the five bytes of "hello" below;
    // both must be accepted.
    DataResult<QByteArray> bytes = pk3.Value().Read("gfx/2d/BIGCHARS.TGA", 5000);
    ASSERT_TRUE(bytes.Ok()) << bytes.Error().toStdString();
    EXPECT_EQ(bytes.Value(), font);
    EXPECT_EQ(pk3.Value().Read("a.txt", 5).Value(), "hello");
    DataResult<QByteArray> missing = pk3.Value().Read("b.txt", 5);
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().indexOf("holds no \"b.txt\""), -1);
}

// The directory is walked without minizip where it can be, and by minizip where bytes stand
// before the archive (a self-extracting stub); both find the same entries, also across the
// read-ahead window's edges of a big directory, and the first of two with the same name.
TEST(Pk3ArchiveTest, FindsEntriesInBigDirectoriesAndBehindAStub) {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.pk3");
    const QByteArray font(3000, 'f');
    ASSERT_TRUE(testing::WriteCrowdedZip(
        path, 5000, {{"gfx/2d/bigchars.tga", font}, {"a.txt", "one"}, {"A.TXT", "two"}}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray big = file.readAll();
    // Holds the test to its premise: an archive of 262,144 bytes or less would not count as a big
    // one here.
    ASSERT_GT(big.size(), 4 * 64 * 1024);
    const struct {
        const char* what;
        QByteArray bytes;
    } archives[] = {{"plain", big}, {"behind a stub", QByteArray(1000, 'M') + big}};
    for (const auto& archive : archives) {
        SCOPED_TRACE(archive.what);
        DataResult<Pk3Archive> pk3 = Pk3Archive::Open(Device(archive.bytes));
        ASSERT_TRUE(pk3.Ok()) << pk3.Error().toStdString();
        EXPECT_EQ(pk3.Value().Read("GFX/2D/bigchars.TGA", 5000).Value(), font);
        EXPECT_EQ(pk3.Value().Read("textures/filler/2718.tga", 10).Value(), QByteArray());
        // "a.txt" and "A.TXT" are the same name when case is ignored; the one listed first wins,
        // so "two" must not appear.
        EXPECT_EQ(pk3.Value().Read("a.txt", 10).Value(), "one");
        // The 5000 fillers are numbered from 0 to 4999, so this is the first number that is
        // absent.
        EXPECT_FALSE(pk3.Value().Contains("textures/filler/5000.tga"));
        EXPECT_FALSE(pk3.Value().Contains("a.tx"));
        EXPECT_TRUE(pk3.Value().Contains("textures/filler/0.tga"));
    }
}

// A buffer that counts the bytes read from it.
class CountingBuffer : public QBuffer {
  public:
    qint64 bytes_read = 0;

  protected:
    // QIODevice passes reads to this virtual function, so the count covers the reader's accesses
    // whichever read call it uses. An error returns -1, which is clamped to 0 so that it cannot
    // lower the total.
    qint64 readData(char* data, qint64 max_size) override {
        const qint64 got = QBuffer::readData(data, max_size);
        bytes_read += std::max<qint64>(got, 0);
        return got;
    }
};

// minizip looks for the directory's end backwards from the end of the file; in a big archive
// (OpenArena's patch pk3 is 73 MB) the read-ahead window must serve those steps, not read
// again to the end of the file for each of them.
TEST(Pk3ArchiveTest, OpeningABigArchiveReadsLittleMoreThanItsDirectoryEnd) {
    // The memory starts out uninitialized; the loop below writes each byte before the array is
    // used.
    QByteArray noise(1024 * 1024, Qt::Uninitialized);
    quint32 state = 1;
    for (char& byte : noise) {
        // A linear congruential generator with a fixed seed, so each run gets the same noise. The
        // unsigned arithmetic wraps modulo 2^32, and the top byte is taken because the low bits of
        // such a generator repeat after short cycles.
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    const QByteArray font(3000, 'f');
    const QByteArray zip = ZipBytes({{"music/noise.ogg", noise}, {"gfx/2d/bigchars.tga", font}});
    // Shows that the noise did not compress. If it had, the whole zip might fit under the limit
    // checked at the end, and the test would prove nothing.
    ASSERT_GT(zip.size(), noise.size());
    auto device = std::make_unique<CountingBuffer>();
    device->setData(zip);
    device->open(QIODevice::ReadOnly);
    // Taken before the device is moved into the archive. It does not own the device, so it is read
    // while pk3 is still alive.
    const CountingBuffer* counted = device.get();
    DataResult<Pk3Archive> pk3 = Pk3Archive::Open(std::move(device));
    ASSERT_TRUE(pk3.Ok()) << pk3.Error().toStdString();
    EXPECT_EQ(pk3.Value().Read("gfx/2d/bigchars.tga", 5000).Value(), font);
    // The limit of 262,144 bytes is a quarter of the noise alone, and it covers both opening the
    // archive and reading the font.
    EXPECT_LT(counted->bytes_read, 4 * 64 * 1024);
}

// Where the one entry of a zip built by ZipBytes keeps its sizes and data.
struct ZipLayout {
    qsizetype local_header = 0;
    // Stays -1 when no central header is found.
    qsizetype central_header = -1;
    qsizetype data = 0;
};

// Expects a zip that starts with a local file header. That header has 30 fixed bytes, with the
// lengths of the name and of the extra field as little-endian 16-bit numbers at bytes 26 and 28;
// the entry's data follows both. For "gfx/2d/bigchars.tga" (19 characters) and an empty extra
// field the data starts at 30 + 19 + 0 = 49.
ZipLayout LayoutOf(const QByteArray& zip) {
    ZipLayout layout;
    layout.central_header = zip.indexOf(QByteArray("PK\x01\x02", 4));
    // The casts to quint8 matter where char is signed: a byte of 0x80 or more would otherwise be
    // sign-extended and spoil the other half of the length.
    const auto name_length = static_cast<quint8>(zip[26]) | static_cast<quint8>(zip[27]) << 8;
    const auto extra_length = static_cast<quint8>(zip[28]) | static_cast<quint8>(zip[29]) << 8;
    layout.data = 30 + name_length + extra_length;
    return layout;
}

TEST(Pk3ArchiveTest, RefusesBrokenArchivesBombsAndLies) {
    const QByteArray zeros(16 * 1024 * 1024, '\0');
    const QByteArray bomb = ZipBytes({{"gfx/2d/bigchars.tga", zeros}});
    ASSERT_LT(bomb.size(), 100000);  // 16 MiB of zeros deflate to a few KiB
    const QByteArray text(4000, 't');
    const QByteArray small = ZipBytes({{"gfx/2d/bigchars.tga", text}});
    const ZipLayout layout = LayoutOf(small);
    // The position is used as a patch offset next. With -1, the patch would go to byte 23, inside
    // the local header, and the case would test something else.
    ASSERT_GT(layout.central_header, 0);
    // Both headers say the entry inflates to 100 bytes; it inflates to 4000.
    const QByteArray liar =
        Patched(Patched(small, 22, Le32(100)), layout.central_header + 24, Le32(100));
    QByteArray corrupt = small;
    // XOR with a nonzero value changes each of the eight bytes for certain, whatever they were.
    // The headers stay as they are, so the damage lies in the entry's data alone.
    for (qsizetype i = layout.data; i < layout.data + 8; ++i) {
        corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
    }
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* message;
    };
    // The bomb declares 16 MiB (16,777,216 bytes) against the limit of 8 << 20 = 8,388,608 passed
    // to Read() below, so it is refused by its declared size. The other entries declare at most
    // 4000 bytes and have to fail for the reason given in their message.
    const Case cases[] = {
        {"not a zip", QByteArray(200, 'x'), "not a zip archive, or a damaged one"},
        {"empty", {}, "not a zip archive"},
        {"truncated", small.left(small.size() / 2), "not a zip archive"},
        {"directory end cut", small.left(small.size() - 10),
         "its central directory cannot be read"},
        {"zip bomb", bomb, "declares 16777216 bytes (at most 8388608"},
        // Inflating stops at the declared size, and the checksum of that much is wrong.
        {"size that lies", liar, "is corrupt (its checksum does not match)"},
        {"corrupt data", corrupt, "is corrupt"},
    };
    // Refused when the archive opens or when the entry is read, with a message either way.
    for (const Case& c : cases) {
        DataResult<Pk3Archive> pk3 = Pk3Archive::Open(Device(c.bytes));
        // Holds the message if opening failed; when the archive did open, it is replaced by the
        // message of the failed read.
        QString error = pk3.Error();
        if (pk3.Ok()) {
            DataResult<QByteArray> bytes = pk3.Value().Read("gfx/2d/bigchars.tga", 8 << 20);
            EXPECT_FALSE(bytes.Ok()) << c.what;
            error = bytes.Error();
        }
        EXPECT_NE(error.indexOf(QLatin1String(c.message)), -1)
            << c.what << ": " << error.toStdString();
    }
}

TEST(Wad2FileTest, FindsLumpsByNameInAnyCase) {
    const QByteArray glyphs(16384, '\x21');
    DataResult<Wad2File> wad =
        Wad2File::Parse(Wad2Bytes({{"BIGBOX", "box"}, {"CONCHARS", glyphs, 0x44, 0}}));
    ASSERT_TRUE(wad.Ok()) << wad.Error().toStdString();
    ASSERT_EQ(wad.Value().Lumps().size(), 2u);
    const Wad2File::Lump* lump = wad.Value().Find("conchars");
    ASSERT_NE(lump, nullptr);
    EXPECT_EQ(lump->type, 0x44);
    EXPECT_EQ(lump->disk_size, 16384);
    EXPECT_EQ(wad.Value().Data(*lump), glyphs);
    EXPECT_EQ(wad.Value().Data(*wad.Value().Find("bigbox")), "box");
    // One letter short of "CONCHARS": a partial name must not match.
    EXPECT_EQ(wad.Value().Find("conchar"), nullptr);
}

TEST(Wad2FileTest, RefusesBrokenFilesSayingWhatIsWrong) {
    const QByteArray good = Wad2Bytes({{"A", "12"}, {"CONCHARS", "3456"}});
    // The 12-byte header and the 6 bytes of "12" and "3456" put the table at byte 18; two entries
    // of 32 bytes end the file at byte 82.
    const qsizetype table = 12 + 6;
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* message;
    };
    // The header keeps the number of entries at byte 4 and the table's position at byte 8; an
    // entry begins with its offset, followed by its size at byte 4. Three entries would need 18 +
    // 3 * 32 = 114 bytes of the 82 there are. "CONCHARS" starts at 12 + 2 = 14, so a size of 100
    // reaches byte 114 as well. The huge count times 32 overflows 32 bits, so the range check
    // needs wider arithmetic.
    const Case cases[] = {
        {"other magic", Patched(good, 0, "WAD3"), "not a WAD2 file"},
        {"header cut", good.left(10), "ends inside its header"},
        {"table past the end", Patched(good, 8, Le32(good.size() + 1)), "lies outside"},
        {"count too big", Patched(good, 4, Le32(3)), "(3 entries at byte 18) lies outside"},
        {"huge count", Patched(good, 4, Le32(0x7FFFFFFF)), "lies outside"},
        {"negative count", Patched(good, 4, Le32(-1)), "lies outside"},
        {"lump past the end", Patched(good, table + 32 + 4, Le32(100)),
         "lump \"CONCHARS\" (100 bytes at byte 14) points past the end"},
        {"negative lump", Patched(good, table, Le32(-4)), "points past the end"},
    };
    for (const Case& c : cases) {
        DataResult<Wad2File> wad = Wad2File::Parse(c.bytes);
        EXPECT_FALSE(wad.Ok()) << c.what;
        EXPECT_NE(wad.Error().indexOf(QLatin1String(c.message)), -1)
            << c.what << ": " << wad.Error().toStdString();
    }
}

// The engines' search order over loose files and archives.
TEST(GameFileSearchTest, FindsFilesInTheOrderOfTheEngines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString mod = dir.filePath("mod");
    const QString base = dir.filePath("base");
    // Quake: pak1 over pak0 over the loose files; pak3 is not read after the gap at pak2.
    ASSERT_TRUE(WriteBytes(base + "/pak0.pak", PakBytes({{"a", "pak0"}, {"b", "pak0"}})));
    ASSERT_TRUE(WriteBytes(base + "/PAK1.PAK", PakBytes({{"a", "pak1"}})));
    // Holds "a" as well as "c", so reading this archive by mistake would show up in two of the
    // answers below.
    ASSERT_TRUE(WriteBytes(base + "/pak3.pak", PakBytes({{"a", "pak3"}, {"c", "pak3"}})));
    ASSERT_TRUE(WriteBytes(base + "/b", "loose"));
    ASSERT_TRUE(WriteBytes(base + "/d", "loose"));
    ASSERT_TRUE(WriteBytes(mod + "/d", "mod"));
    // The folders are given in order of precedence: "d" is a loose file in both, and the one in
    // mod must win.
    GameFileSearch quake = GameFileSearch::InFolders({mod, base}, GameFileSearch::Order::kQuake);
    EXPECT_EQ(quake.Read("a", 100).bytes, "pak1");
    // "b" is also a loose file in the same folder, which a PAK overrides under this order.
    EXPECT_EQ(quake.Read("b", 100).bytes, "pak0");
    EXPECT_FALSE(quake.Read("c", 100).found);
    EXPECT_EQ(quake.Read("d", 100).bytes, "mod");
    const GameFileSearch::Found found = quake.Read("a", 100);
    // The place is reported with the archive's name as it is spelled on disk, in capitals here.
    EXPECT_EQ(found.where, "a in " + PathInMessage(base + "/PAK1.PAK"));

    // Quake III: loose files over every pk3, the pk3 that sorts last (ignoring case) first.
    const QString q3 = dir.filePath("q3");
    ASSERT_TRUE(WriteBytes(q3 + "/pak0.pk3", ZipBytes({{"x", "pak0"}, {"y", "pak0"}})));
    ASSERT_TRUE(WriteBytes(q3 + "/Zpatch.PK3", ZipBytes({{"x", "zpatch"}})));
    ASSERT_TRUE(WriteBytes(q3 + "/pak9.pk3", ZipBytes({{"x", "pak9"}, {"z", "pak9"}})));
    ASSERT_TRUE(WriteBytes(q3 + "/z", "loose"));
    // A link to an archive counts as one; a folder named like one does not.
    ASSERT_TRUE(QFile::link(q3 + "/pak0.pk3", q3 + "/link.pk3"));
    ASSERT_TRUE(QDir().mkpath(q3 + "/zzz.pk3"));
    // Both the folder and the link to it would sort last, and so be searched first, if their names
    // alone decided.
    ASSERT_TRUE(QFile::link(q3 + "/zzz.pk3", q3 + "/zzzz.pk3"));
    GameFileSearch quake3 = GameFileSearch::InFolders({q3}, GameFileSearch::Order::kQuake3);
    // With case ignored, "Zpatch" sorts after "pak9" and wins. In plain byte order 'Z' (0x5A)
    // comes before 'p' (0x70), and the answer would be "pak9".
    EXPECT_EQ(quake3.Read("x", 100).bytes, "zpatch");
    EXPECT_EQ(quake3.Read("y", 100).bytes, "pak0");
    EXPECT_EQ(quake3.Read("z", 100).bytes, "loose");
    // Places() gives the search order itself: the folder for loose files, then the archives from
    // the last name to the first.
    EXPECT_EQ(quake3.Places(), QStringList({QDir(q3).path(), q3 + "/Zpatch.PK3", q3 + "/pak9.pk3",
                                            q3 + "/pak0.pk3", q3 + "/link.pk3"}));
    // The folders that are named like archives are left out without being noted as unreadable.
    EXPECT_TRUE(quake3.SkippedPlaces().empty());

    // One archive, told by its first bytes whatever its name.
    ASSERT_TRUE(WriteBytes(dir.filePath("data.bin"), PakBytes({{"a", "pak"}})));
    EXPECT_EQ(GameFileSearch::InArchive(dir.filePath("data.bin")).Read("a", 100).bytes, "pak");
}

// What the search found and passed over, one a line: "found <bytes>" or "missing", then
// "skipped <where>: <error>" for each place passed over.
QString Searched(GameFileSearch& search, std::initializer_list<const char*> names) {
    QStringList lines;
    for (const char* name : names) {
        // The limit of 100 bytes is what makes the 101-byte loose file in the next test too large.
        const GameFileSearch::Found found = search.Read(name, 100);
        lines << (found.found ? "found " + QString::fromLatin1(found.bytes) : QString("missing"));
    }
    for (const GameFileSearch::Skipped& skipped : search.SkippedPlaces()) {
        lines << "skipped " + skipped.where + ": " + skipped.error;
    }
    return lines.join('\n');
}

// A place that cannot be read is passed over for the next good one, whatever made it
// unreadable, and is noted once however many files are looked for past it.
TEST(GameFileSearchTest, APlaceThatCannotBeReadIsPassedOverAndNotedOnce) {
    const QByteArray good = ZipBytes({{"x", "good x"}, {"y", "good y"}});
    // Ten digits repeated nine times make 90 bytes, under the limit of 100, so it is the
    // corruption and not the size that gets this entry refused.
    QByteArray corrupt_entry = ZipBytes({{"x", QByteArray("0123456789").repeated(9)}});
    const qsizetype data = LayoutOf(corrupt_entry).data;
    for (qsizetype i = data; i < data + 8; ++i) {
        corrupt_entry[i] = static_cast<char>(corrupt_entry[i] ^ 0x5A);
    }
    struct Case {
        const char* what;
        const char* bad;  // under the game's folder
        std::function<bool(const QString&)> make;
        const char* error;
        bool unprivileged = false;  // only a user without privileges is refused
    };
    // The inner lambda copies the content, since the parameter is gone by the time the case is
    // run.
    const auto bytes = [](QByteArray content) {
        return [content](const QString& path) { return WriteBytes(path, content); };
    };
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // does so here; a search that simply opened it would hang the test.
    const auto fifo = [](const QString& path) {
        return QDir().mkpath(QFileInfo(path).path()) &&
               ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    };
    // The file is written before the permissions are narrowed to the owner. The owner can still
    // read the folder, so the case means something only when the search runs as another user;
    // "locked x" would then betray a folder that was read after all.
    const auto locked_folder = [](const QString& path) {
        return QDir().mkpath(path) && WriteBytes(path + "/x", "locked x") &&
               QFile::setPermissions(
                   path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    // Each bad place comes before the good pak0.pk3 in the search order: zz.pk3 sorts after it, a
    // loose file goes before the archives of its folder, and mod is searched before base. It is
    // therefore met before the good copy of "x".
    const Case cases[] = {
        {"damaged pk3", "base/zz.pk3", bytes("PK but not a zip at all"), "not a zip archive"},
        {"FIFO named like a pk3", "base/zz.pk3", fifo, "not a regular file"},
        {"FIFO for the loose file", "base/x", fifo, "not a regular file"},
        {"loose file too large", "base/x", bytes(QByteArray(101, 'b')), "too large"},
        {"corrupt entry", "base/zz.pk3", bytes(corrupt_entry), "\"x\" is corrupt"},
        {"folder without permission", "mod", locked_folder, "the folder cannot be read", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        // QTemporaryDir creates its folder for the owner alone. Without these permissions the
        // other user could not reach anything below it, and base would be unreadable as well.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) |
                                                          QFileDevice::ReadOther |
                                                          QFileDevice::ExeOther));
        const QString base = dir.filePath("base");
        ASSERT_TRUE(WriteBytes(base + "/pak0.pk3", good));
        const QString bad = dir.filePath(c.bad);
        ASSERT_TRUE(c.make(bad));
        // The search is built inside the lambda, so that looking through the folders, and not just
        // reading from them, happens without privileges when the case asks for it.
        const auto search = [&] {
            GameFileSearch in_folders = GameFileSearch::InFolders({dir.filePath("mod"), base},
                                                                  GameFileSearch::Order::kQuake3);
            // "x" is asked for twice so that a place noted again on a later read would add a
            // second line.
            return Searched(in_folders, {"x", "y", "x"});
        };
        const std::optional<QString> seen =
            c.unprivileged ? testing::RunUnprivileged(search) : std::optional<QString>(search());
        ASSERT_TRUE(seen.has_value());
        const QString where = PathInMessage(QDir::cleanPath(bad));
        EXPECT_EQ(seen->section('\n', 0, 2).toStdString(),
                  "found good x\nfound good y\nfound good x");
        // From the fourth line on there are only skipped places. Splitting an empty text also
        // gives one element, so the size check alone would not notice that nothing was skipped;
        // the startsWith() check below does.
        const QStringList skipped = seen->section('\n', 3).split('\n');
        ASSERT_EQ(skipped.size(), 1) << seen->toStdString();
        EXPECT_TRUE(skipped[0].startsWith("skipped " + where + ": ")) << seen->toStdString();
        EXPECT_NE(skipped[0].indexOf(QLatin1String(c.error)), -1) << seen->toStdString();
    }

    // Nothing good anywhere: missing, with every place passed over.
    QTemporaryDir dir;
    ASSERT_TRUE(WriteBytes(dir.filePath("notes.txt"), "hello"));
    // An archive of neither kind still gives a usable search: the read answers "missing", and the
    // reason is found among the skipped places.
    GameFileSearch one = GameFileSearch::InArchive(dir.filePath("notes.txt"));
    EXPECT_EQ(Searched(one, {"x"}).toStdString(),
              ("missing\nskipped " + PathInMessage(dir.filePath("notes.txt")) +
               ": it is neither a PAK nor a pk3 (zip) archive")
                  .toStdString());
}

}  // namespace
}  // namespace glyphwick
