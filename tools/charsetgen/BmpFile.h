#pragma once

#include <QImage>
#include <QString>

// Writes an uncompressed 24-bit BMP with fixed header fields, creating missing folders.
// Throws std::runtime_error on failure.
void SaveBmp24(const QImage& image, const QString& path);
