#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace glyphwick::testing {

// Every charset file of the data folder, relative to it.
const std::vector<QString>& CharsetFiles();

// A charset whose every pixel tells where it came from: red = tag, green = cell number,
// blue = the pixel's position inside its cell (16 * x + y).
QImage MakeCharset(int tag, int width = 256, int height = 256);
int TagOf(const QImage& image, int x = 0, int y = 0);

// Tag of the charset file at CharsetFiles()[i] in a folder made by WriteDataFolder.
int TagOfFile(const QString& relative);

// Writes every charset file into dir, each with its own tag; returns false on failure.
// A smaller side makes loading cheap where the pictures don't matter.
bool WriteDataFolder(const QString& dir, int side = 256);

}  // namespace glyphwick::testing
