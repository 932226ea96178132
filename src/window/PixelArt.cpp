#include "window/PixelArt.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace glyphwick {

namespace {

// 1.5 x 2 is whole though the product of two doubles may miss 3 by a hair.
constexpr double kTolerance = 1e-6;

// Weights are whole numbers, kOne for a whole image pixel: a result pixel inside one image
// pixel keeps its colour exactly.
constexpr int kWeightBits = 12;
constexpr int kOne = 1 << kWeightBits;
// The sums across keep this many bits of fraction for the pass down.
constexpr int kAcrossBits = 8;

// What one result pixel takes from the image along one axis: `count` image pixels from
// `first` on, with their weights.
struct Span {
    int first = 0;
    int count = 0;
    int weights = 0;  // index of the first weight
};

// The spans of `length` result pixels over `image_length` image pixels, and their weights.
std::vector<Span> Spans(int length, int image_length, double factor, double offset,
                        std::vector<int>& weights) {
    std::vector<Span> spans(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        // The result pixel [i, i + 1) in image pixels.
        const double low = (i - offset) / factor;
        const double high = (i + 1 - offset) / factor;
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = std::max(0, static_cast<int>(std::floor(low)));
        span.weights = static_cast<int>(weights.size());
        // Rounded as running sums, so that the weights of a result pixel wholly on the image
        // add up to kOne exactly.
        int given = 0;
        double covered = 0;
        for (int p = span.first; p < image_length && p < high; ++p) {
            covered += std::max(0.0, std::min<double>(high, p + 1) - std::max<double>(low, p));
            const int total = static_cast<int>(std::lround(std::min(1.0, covered * factor) * kOne));
            weights.push_back(total - given);
            given = total;
            ++span.count;
        }
    }
    return spans;
}

}  // namespace

void PixelArt::Draw(QPainter& painter, const QImage& picture, int scale, const QRegion& exposed) {
    if (picture.isNull()) {
        return;
    }
    const QTransform device = painter.deviceTransform();
    const double ratio = std::abs(device.m11());
    const double exact = scale * ratio;
    const QPointF corner = device.map(QPointF(0, 0));
    const auto draw = [&](QImage shown, QPoint start) {
        // One to one onto device pixels, from a whole device pixel.
        shown.setDevicePixelRatio(ratio);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(device.inverted().map(QPointF(start)), shown);
        painter.restore();
    };
    if (const double whole = std::round(exact);
        whole >= 1 && std::abs(exact - whole) < kTolerance) {
        draw(ScaleUp(picture, static_cast<int>(whole)),
             QPoint(static_cast<int>(std::round(corner.x())),
                    static_cast<int>(std::round(corner.y()))));
        return;
    }
    for (const QRect& part : exposed) {
        // The device pixels to fill: those of the exposed part, within the picture's.
        const QRectF wanted =
            device.mapRect(QRectF(part)) & QRectF(corner, QSizeF(picture.size()) * exact);
        if (wanted.isEmpty()) {
            continue;
        }
        const QPoint first(static_cast<int>(std::floor(wanted.left() + kTolerance)),
                           static_cast<int>(std::floor(wanted.top() + kTolerance)));
        const QPoint end(static_cast<int>(std::ceil(wanted.right() - kTolerance)),
                         static_cast<int>(std::ceil(wanted.bottom() - kTolerance)));
        // Every picture pixel that reaches into them, so that no edge counts as black.
        const QPoint from(
            std::max(0, static_cast<int>(std::floor((first.x() - corner.x()) / exact))),
            std::max(0, static_cast<int>(std::floor((first.y() - corner.y()) / exact))));
        const QPoint to(
            std::min(picture.width(), static_cast<int>(std::ceil((end.x() - corner.x()) / exact))),
            std::min(picture.height(),
                     static_cast<int>(std::ceil((end.y() - corner.y()) / exact))));
        draw(Filter(picture.copy(QRect(from, QSize(to.x() - from.x(), to.y() - from.y()))), exact,
                    corner + QPointF(from) * exact - QPointF(first),
                    QSize(end.x() - first.x(), end.y() - first.y())),
             first);
    }
}

QImage PixelArt::ScaleUp(const QImage& image, int factor) {
    if (factor <= 1 || image.isNull()) {
        return image;
    }
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage scaled(source.size() * factor, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* first = reinterpret_cast<QRgb*>(scaled.scanLine(y * factor));
        for (int x = 0; x < source.width(); ++x) {
            std::fill_n(first + x * factor, factor, from[x]);
        }
        for (int copy = 1; copy < factor; ++copy) {
            std::copy_n(first, scaled.width(),
                        reinterpret_cast<QRgb*>(scaled.scanLine(y * factor + copy)));
        }
    }
    return scaled;
}

QImage PixelArt::Filter(const QImage& image, double factor, QPointF offset, QSize size) {
    QImage result(size, QImage::Format_RGB32);
    result.fill(Qt::black);
    if (image.isNull() || size.isEmpty() || !(factor > 0)) {
        return result;
    }
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    std::vector<int> weights;
    const std::vector<Span> columns =
        Spans(size.width(), source.width(), factor, offset.x(), weights);
    const std::vector<Span> rows =
        Spans(size.height(), source.height(), factor, offset.y(), weights);

    // Across first, into three channels per result column of each image row; then down.
    const auto width = static_cast<std::size_t>(size.width());
    std::vector<int> across(static_cast<std::size_t>(source.height()) * width * 3);
    constexpr int kAcrossShift = kWeightBits - kAcrossBits;
    constexpr int kAcrossHalf = 1 << (kAcrossShift - 1);
    for (int y = 0; y < source.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        int* to = &across[static_cast<std::size_t>(y) * width * 3];
        for (const Span& column : columns) {
            int r = 0;
            int g = 0;
            int b = 0;
            for (int k = 0; k < column.count; ++k) {
                const int w = weights[static_cast<std::size_t>(column.weights + k)];
                const QRgb pixel = from[column.first + k];
                r += w * qRed(pixel);
                g += w * qGreen(pixel);
                b += w * qBlue(pixel);
            }
            *to++ = (r + kAcrossHalf) >> kAcrossShift;
            *to++ = (g + kAcrossHalf) >> kAcrossShift;
            *to++ = (b + kAcrossHalf) >> kAcrossShift;
        }
    }
    constexpr int kDownShift = kWeightBits + kAcrossBits;
    constexpr int kDownHalf = 1 << (kDownShift - 1);
    const auto channel = [](int sum) { return std::min(255, (sum + kDownHalf) >> kDownShift); };
    std::vector<int> sums(width * 3);
    for (int y = 0; y < size.height(); ++y) {
        const Span& row = rows[static_cast<std::size_t>(y)];
        std::fill(sums.begin(), sums.end(), 0);
        for (int k = 0; k < row.count; ++k) {
            const int w = weights[static_cast<std::size_t>(row.weights + k)];
            const int* from = &across[static_cast<std::size_t>(row.first + k) * width * 3];
            for (std::size_t i = 0; i < sums.size(); ++i) {
                sums[i] += w * from[i];
            }
        }
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (std::size_t x = 0; x < width; ++x) {
            line[x] =
                qRgb(channel(sums[3 * x]), channel(sums[3 * x + 1]), channel(sums[3 * x + 2]));
        }
    }
    return result;
}

}  // namespace glyphwick
