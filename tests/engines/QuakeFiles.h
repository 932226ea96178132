#pragma once

#include <string>
#include <utility>
#include <vector>

namespace glyphwick::engines {

// Small Quake files made byte by byte for the engines under test; none holds game data.
namespace quake_files {

// A BSP29 map: an empty world split by one plane into two empty leaves, a worldspawn and an
// info_player_start. No faces, so nothing to draw and nothing to texture; enough for DarkPlaces,
// Quakespasm and mvdsv to load and spawn players.
std::string EmptyMap();

// An alias model (IDPO version 6) of one triangle: Quakespasm loads every precached model on
// the server, and its server needs progs/player.mdl for the players' baselines.
std::string OneTriangleModel();

// A PAK archive of the files.
std::string Pak(const std::vector<std::pair<std::string, std::string>>& files);

// A WAD2 archive of raw lumps (type 'D').
std::string Wad2(const std::vector<std::pair<std::string, std::string>>& lumps);

// A picture lump (qpic): width, height and that many palette indices, all 0.
std::string BlankPicture(int width, int height);

// A grey ramp palette (768 bytes) and a colormap of 64 identical rows plus the trailing byte.
std::string GreyPalette();
std::string FlatColormap();

// gfx/pop.lmp as Quakespasm checks it (COM_CheckRegistered in common.c compares its 128
// big-endian words with the table there). A pak archive makes the engine "modified", and a
// modified game starts only when this file is found; files in folders are looked up only then.
std::string RegisteredMarker();

}  // namespace quake_files

}  // namespace glyphwick::engines
