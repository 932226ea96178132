/*
 * Normalises an image to 24-bit colour and a fixed resolution, so the same pixels give the same
 * header on any screen, then writes it out.
 */
#include "BmpFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <stdexcept>

namespace {

// 72 dpi; set explicitly because QImage's default follows the screen.
constexpr int kDotsPerMeter = 2835;

}  // namespace

void SaveBmp24(const QImage& image, const QString& path) {
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    rgb.setDotsPerMeterX(kDotsPerMeter);
    rgb.setDotsPerMeterY(kDotsPerMeter);
    // mkpath also succeeds when the folder already exists, so repeated runs pass.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        throw std::runtime_error("cannot create the folder of " + path.toStdString());
    }
    QImageWriter writer(path, "bmp");
    if (!writer.write(rgb)) {
        throw std::runtime_error(path.toStdString() + ": " + writer.errorString().toStdString());
    }
}
