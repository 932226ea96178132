/*
 * Builds small Quake files in memory, each returned as a string of raw bytes. The Put helpers
 * append integers, floats and fixed-width names in the little-endian layout the formats share, and
 * the public functions string those fields together. EmptyMap, Pak and Wad2 grow a body and a
 * directory side by side: an entry's offset is the header size plus the body's size just before
 * its bytes are appended, so the entry has to be written first. Nothing here touches the disk or
 * keeps state between calls.
 */
#include "engines/QuakeFiles.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace glyphwick::engines::quake_files {

namespace {

// Shifting puts the low byte first whatever the host's byte order: 29 becomes 1D 00 00 00.
void Put32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

void PutInt(std::string& out, int value) {
    Put32(out, static_cast<std::uint32_t>(value));
}

// Keeps the low 16 bits, so -2 is stored as FE FF; a value that needs more bits wraps without
// notice.
void PutShort(std::string& out, int value) {
    const auto bits = static_cast<std::uint16_t>(value);
    out.push_back(static_cast<char>(bits & 0xFF));
    out.push_back(static_cast<char>(bits >> 8));
}

void PutFloat(std::string& out, float value) {
    Put32(out, std::bit_cast<std::uint32_t>(value));
}

// Cutting at size - 1 leaves room for a NUL at the end: in a field of 16, "base" gets 12 zero
// bytes and a 20-character name keeps its first 15.
void PutName(std::string& out, std::string_view name, std::size_t size) {
    std::string field(name.substr(0, size - 1));
    field.resize(size, '\0');
    out += field;
}

void Pad4(std::string& out) {
    while (out.size() % 4 != 0) {
        out.push_back('\0');
    }
}

// The world is a cube from -256 to 256 on each axis; the node, the leaves and the model all take
// their bounds from this.
constexpr int kHalfSize = 256;
constexpr int kContentsEmpty = -1;
constexpr int kContentsSolid = -2;

// One 28-byte leaf record. Only the x range is a parameter, because the plane at x = 0 is all that
// divides the world.
std::string Leaf(int contents, int min_x, int max_x) {
    std::string leaf;
    PutInt(leaf, contents);
    PutInt(leaf, -1);  // no visibility data: everything sees everything
    for (const int v : {min_x, -kHalfSize, -kHalfSize, max_x, kHalfSize, kHalfSize}) {
        PutShort(leaf, v);
    }
    PutShort(leaf, 0);     // first mark surface
    PutShort(leaf, 0);     // mark surfaces
    leaf.append(4, '\0');  // ambient sound levels
    return leaf;
}

}  // namespace

// The lumps refer to each other by index: the node and the clip node both name plane 0, the node's
// children name leaves 1 and 2, and the model's head nodes are all 0. Reordering records inside a
// lump means changing these numbers too.
std::string EmptyMap() {
    const std::string entities =
        "{\n\"classname\" \"worldspawn\"\n}\n"
        "{\n\"classname\" \"info_player_start\"\n\"origin\" \"64 0 32\"\n}\n";
    std::string planes;  // x = 0
    for (const float v : {1.0f, 0.0f, 0.0f, 0.0f}) {
        PutFloat(planes, v);
    }
    PutInt(planes, 0);
    std::string textures;
    PutInt(textures, 0);
    // One node on the plane with an empty leaf on either side (a node whose children are the
    // same leaf is refused by DarkPlaces' portal building).
    std::string nodes;
    PutInt(nodes, 0);
    // A negative child is the bitwise complement of a leaf number: ~1 is -2 and ~2 is -3. -1 would
    // name leaf 0, the solid one.
    PutShort(nodes, -2);  // front: leaf 1
    PutShort(nodes, -3);  // back: leaf 2
    for (const int v : {-kHalfSize, -kHalfSize, -kHalfSize, kHalfSize, kHalfSize, kHalfSize}) {
        PutShort(nodes, v);
    }
    PutShort(nodes, 0);
    PutShort(nodes, 0);
    // The collision hulls: one clip node, open on both sides.
    std::string clipnodes;
    PutInt(clipnodes, 0);
    // In a clip node a negative child is a contents value itself, not a leaf number as in the
    // nodes above.
    PutShort(clipnodes, kContentsEmpty);
    PutShort(clipnodes, kContentsEmpty);
    // Leaf 0 is the solid leaf every BSP has.
    const std::string leafs = Leaf(kContentsSolid, 0, 0) + Leaf(kContentsEmpty, 0, kHalfSize) +
                              Leaf(kContentsEmpty, -kHalfSize, 0);
    std::string models;
    for (const int v :
         {-kHalfSize, -kHalfSize, -kHalfSize, kHalfSize, kHalfSize, kHalfSize, 0, 0, 0}) {
        PutFloat(models, static_cast<float>(v));
    }
    // The 2 counts the visible leaves, which leaves out the solid leaf 0.
    for (const int v : {0, 0, 0, 0, 2, 0, 0}) {  // head nodes of 4 hulls, visleafs, faces
        PutInt(models, v);
    }
    // A lump is known only by its place in this array, so the unused ones stay as empty strings to
    // hold their slots. The NUL that ends the entity text is added explicitly and counts in the
    // lump's length.
    const std::array<std::string, 15> lumps = {entities + '\0', planes, textures, "", "",
                                               nodes,           "",     "",       "", clipnodes,
                                               leafs,           "",     "",       "", models};
    constexpr std::size_t kHeaderSize = 4 + 15 * 8;
    std::string body;
    std::string directory;
    for (const std::string& lump : lumps) {
        // Padding comes before the offset is taken, and is not part of any lump's length. The 85
        // bytes of entities start at 124; the body is then padded to 88, so the planes start at
        // 212. The header's 124 bytes are a multiple of 4, which keeps file offsets aligned as
        // well.
        Pad4(body);
        PutInt(directory, static_cast<int>(kHeaderSize + body.size()));
        PutInt(directory, static_cast<int>(lump.size()));
        body += lump;
    }
    std::string bsp;
    PutInt(bsp, 29);
    return bsp + directory + body;
}

// An alias model has no directory: the reader walks it in order, using the counts in the header.
// Skin, texture coordinates, triangle and frame must therefore keep this order and match those
// counts.
std::string OneTriangleModel() {
    constexpr int kSkinSide = 8;
    std::string mdl = "IDPO";
    PutInt(mdl, 6);
    for (const float v : {1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 8.0f, 0.0f, 0.0f, 22.0f}) {
        PutFloat(mdl, v);  // scale, origin, bounding radius, eye position
    }
    // skins, skin width and height, vertices, triangles, frames, sync type, flags
    for (const int v : {1, kSkinSide, kSkinSide, 3, 1, 1, 0, 0}) {
        PutInt(mdl, v);
    }
    PutFloat(mdl, 8.0f);  // size
    PutInt(mdl, 0);       // a single skin
    mdl.append(kSkinSide * kSkinSide, '\0');
    for (const int v : {0, 0, 0, 0, 4, 0, 0, 0, 4}) {  // on seam, s, t of each vertex
        PutInt(mdl, v);
    }
    for (const int v : {1, 0, 1, 2}) {  // front-facing, vertex indices
        PutInt(mdl, v);
    }
    PutInt(mdl, 0);                                   // a single frame
    // The explicit length is needed because the literal starts with a NUL, which would otherwise
    // end it at once.
    mdl += std::string("\0\0\0\0\x08\x08\x08\0", 8);  // bounding box
    PutName(mdl, "base", 16);
    // Three vertices of four bytes, x, y, z and a normal index: (0,0,0), (8,0,0) and (0,8,0). With
    // scale 1 and origin 0 these bytes are the model's units.
    mdl += std::string("\0\0\0\0\x08\0\0\0\0\x08\0\0", 12);  // packed vertices
    return mdl;
}

// Each directory entry takes 64 bytes. Two files of 256 and 10 bytes get offsets 12 and 268, and
// the header then gives the directory as 128 bytes at 278.
std::string Pak(const std::vector<std::pair<std::string, std::string>>& files) {
    constexpr int kHeaderSize = 12;
    std::string body;
    std::string directory;
    for (const auto& [name, bytes] : files) {
        PutName(directory, name, 56);
        PutInt(directory, kHeaderSize + static_cast<int>(body.size()));
        PutInt(directory, static_cast<int>(bytes.size()));
        body += bytes;
    }
    std::string pak = "PACK";
    PutInt(pak, kHeaderSize + static_cast<int>(body.size()));
    PutInt(pak, static_cast<int>(directory.size()));
    return pak + body + directory;
}

std::string Wad2(const std::vector<std::pair<std::string, std::string>>& lumps) {
    constexpr int kHeaderSize = 12;
    std::string body;
    std::string table;
    for (const auto& [name, bytes] : lumps) {
        PutInt(table, kHeaderSize + static_cast<int>(body.size()));
        // Size on disk and size in memory are the same, as the lumps are not compressed.
        PutInt(table, static_cast<int>(bytes.size()));
        PutInt(table, static_cast<int>(bytes.size()));
        table.push_back('D');   // type
        table.push_back('\0');  // not compressed
        PutShort(table, 0);
        PutName(table, name, 16);
        body += bytes;
    }
    std::string wad = "WAD2";
    // The header holds the number of lumps here, where a PAK holds its directory's size in bytes.
    PutInt(wad, static_cast<int>(lumps.size()));
    PutInt(wad, kHeaderSize + static_cast<int>(body.size()));
    return wad + body + table;
}

std::string BlankPicture(int width, int height) {
    std::string pic;
    PutInt(pic, width);
    PutInt(pic, height);
    pic.append(static_cast<std::size_t>(width * height), '\0');
    return pic;
}

std::string GreyPalette() {
    std::string palette;
    for (int i = 0; i < 256; ++i) {
        palette.append(3, static_cast<char>(i));
    }
    return palette;
}

// Each row maps colour i to itself, so the light level changes nothing; 64 rows of 256 and the
// last byte make 16385 bytes.
std::string FlatColormap() {
    std::string colormap;
    for (int row = 0; row < 64; ++row) {
        for (int i = 0; i < 256; ++i) {
            colormap.push_back(static_cast<char>(i));
        }
    }
    colormap.push_back('\0');
    return colormap;
}

std::string RegisteredMarker() {
    static constexpr std::array<std::uint16_t, 128> kWords = {
        0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x6600,
        0x0000, 0x0000, 0x0000, 0x6600, 0x0000, 0x0000, 0x0066, 0x0000, 0x0000, 0x0000, 0x0000,
        0x0067, 0x0000, 0x0000, 0x6665, 0x0000, 0x0000, 0x0000, 0x0000, 0x0065, 0x6600, 0x0063,
        0x6561, 0x0000, 0x0000, 0x0000, 0x0000, 0x0061, 0x6563, 0x0064, 0x6561, 0x0000, 0x0000,
        0x0000, 0x0000, 0x0061, 0x6564, 0x0064, 0x6564, 0x0000, 0x6469, 0x6969, 0x6400, 0x0064,
        0x6564, 0x0063, 0x6568, 0x6200, 0x0064, 0x6864, 0x0000, 0x6268, 0x6563, 0x0000, 0x6567,
        0x6963, 0x0064, 0x6764, 0x0063, 0x6967, 0x6500, 0x0000, 0x6266, 0x6769, 0x6a68, 0x6768,
        0x6a69, 0x6766, 0x6200, 0x0000, 0x0062, 0x6566, 0x6666, 0x6666, 0x6666, 0x6562, 0x0000,
        0x0000, 0x0000, 0x0062, 0x6364, 0x6664, 0x6362, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000,
        0x0062, 0x6662, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0061, 0x6661, 0x0000,
        0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x6500, 0x0000, 0x0000, 0x0000, 0x0000,
        0x0000, 0x0000, 0x0000, 0x6400, 0x0000, 0x0000, 0x0000};
    std::string lump;
    for (const std::uint16_t word : kWords) {
        // High byte first, unlike the Put helpers: 0x6600 becomes 66 00, and the 128 words make
        // 256 bytes.
        lump.push_back(static_cast<char>(word >> 8));
        lump.push_back(static_cast<char>(word & 0xFF));
    }
    return lump;
}

}  // namespace glyphwick::engines::quake_files
