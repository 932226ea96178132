/*
 * Keeps a list of colour stops and works out the colour at any point between them. Stops are held
 * as RGB in stops_, with the OKLab form of each at the same index in lab_, which At blends.
 * Whatever changes the number, order or colour of the stops must bring lab_ along, or At pairs a
 * position with the wrong colour. Positions never descend; the editing methods and At rely on
 * that.
 */
#include "games/Gradient.h"

#include <QStringList>
#include <algorithm>
#include <cassert>

namespace glyphwick {

namespace {

double Clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

// Spreads the colours from 0 to 1: four land on 0, 1/3, 2/3 and 1. It needs at least two, since
// one would divide 0 by 0.
std::vector<Gradient::Stop> Even(std::initializer_list<std::uint32_t> colours) {
    std::vector<Gradient::Stop> stops;
    const auto last = static_cast<double>(colours.size() - 1);
    int i = 0;
    for (const std::uint32_t rgb : colours) {
        stops.push_back({static_cast<double>(i++) / last, rgb});
    }
    return stops;
}

}  // namespace

Gradient::Gradient() : stops_{{0.0, 0xFFFFFF}, {1.0, 0xFFFFFF}} {
    Recompute();
}

std::optional<Gradient> Gradient::Of(std::vector<Stop> stops) {
    if (stops.size() < kMinStops || stops.size() > kMaxStops) {
        return std::nullopt;
    }
    double before = 0;
    // A stop that lies before its predecessor is pulled up to it, not sorted: 0.5, 0.2, 0.8
    // becomes 0.5, 0.5, 0.8.
    for (Stop& stop : stops) {
        stop.position = std::max(before, Clamp01(stop.position));
        stop.rgb &= 0xFFFFFFu;
        before = stop.position;
    }
    Gradient gradient;
    gradient.stops_ = std::move(stops);
    // lab_ still holds the two whites of the default constructor until this runs.
    gradient.Recompute();
    return gradient;
}

Gradient Gradient::Rainbow() {
    return *Of(Even({0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x0080FF, 0x8000FF}));
}

Gradient Gradient::Fire() {
    return *Of(Even({0xFFFF80, 0xFFC000, 0xFF6000, 0xC00000}));
}

Gradient Gradient::Ice() {
    return *Of(Even({0xFFFFFF, 0x80E0FF, 0x0060FF}));
}

void Gradient::Recompute() {
    lab_.clear();
    for (const Stop& stop : stops_) {
        lab_.push_back(ToOklab(stop.rgb));
    }
}

bool Gradient::AddStop(double position, int* index) {
    if (StopCount() >= kMaxStops) {
        return false;
    }
    position = Clamp01(position);
    // The colour is read before the insertion, while stops_ and lab_ still match. upper_bound then
    // puts the stop after those at the same position.
    const std::uint32_t rgb = RgbAt(position);
    const auto at = std::upper_bound(stops_.begin(), stops_.end(), position,
                                     [](double p, const Stop& stop) { return p < stop.position; });
    const auto inserted = stops_.insert(at, {position, rgb});
    if (index != nullptr) {
        *index = static_cast<int>(inserted - stops_.begin());
    }
    Recompute();
    return true;
}

bool Gradient::RemoveStop(int index) {
    if (StopCount() <= kMinStops || index < 0 || index >= StopCount()) {
        return false;
    }
    stops_.erase(stops_.begin() + index);
    Recompute();
    return true;
}

double Gradient::MoveStop(int index, double position) {
    if (index < 0 || index >= StopCount()) {
        return 0;
    }
    const auto i = static_cast<std::size_t>(index);
    // The neighbours bound the move, which keeps the order and gives std::clamp a valid range.
    // With stops at 0, 0.5 and 1, moving the first to 0.7 leaves it at 0.5. lab_ holds colours
    // only, so it stays valid.
    const double low = i == 0 ? 0.0 : stops_[i - 1].position;
    const double high = i + 1 == stops_.size() ? 1.0 : stops_[i + 1].position;
    stops_[i].position = std::clamp(position, low, high);
    return stops_[i].position;
}

void Gradient::SetStopColour(int index, std::uint32_t rgb) {
    if (index < 0 || index >= StopCount()) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    stops_[i].rgb = rgb & 0xFFFFFFu;
    lab_[i] = ToOklab(stops_[i].rgb);
}

void Gradient::Reverse() {
    std::reverse(stops_.begin(), stops_.end());
    // Mirroring the positions needs the reversed order to stay ascending: 0, 0.2, 1 turns into 1,
    // 0.2, 0 and then 0, 0.8, 1.
    for (Stop& stop : stops_) {
        stop.position = 1.0 - stop.position;
    }
    std::reverse(lab_.begin(), lab_.end());
}

Oklab Gradient::At(double t) const {
    assert(!stops_.empty());
    t = Clamp01(t);
    if (t <= stops_.front().position) {
        return lab_.front();
    }
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        // The first stop at or beyond t ends the blend. With stops at 0.2 and 1, t = 0.6 gives f =
        // 0.4 / 0.8 = 0.5. Two stops at one position make a hard edge: exactly there the first
        // colour shows, just past it the second.
        if (t <= stops_[i].position) {
            const double span = stops_[i].position - stops_[i - 1].position;
            const double f = span > 0 ? (t - stops_[i - 1].position) / span : 1.0;
            return Mix(lab_[i - 1], lab_[i], f);
        }
    }
    return lab_.back();
}

QString Gradient::ToText() const {
    QStringList parts;
    for (const Stop& stop : stops_) {
        // Four significant digits round the position, so 1/3 is read back as 0.3333 and the
        // gradient no longer compares equal to the one written.
        parts << QStringLiteral("%1@%2")
                     .arg(stop.rgb, 6, 16, QLatin1Char('0'))
                     .arg(stop.position, 0, 'g', 4)
                     .toUpper();
    }
    return parts.join(QLatin1Char(' '));
}

std::optional<Gradient> Gradient::FromText(const QString& text) {
    std::vector<Stop> stops;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList fields = part.split(QLatin1Char('@'));
        bool rgb_ok = false;
        bool position_ok = false;
        if (fields.size() != 2 || fields[0].size() != 6) {
            return std::nullopt;
        }
        const uint rgb = fields[0].toUInt(&rgb_ok, 16);
        const double position = fields[1].toDouble(&position_ok);
        if (!rgb_ok || !position_ok || position < 0 || position > 1) {
            return std::nullopt;
        }
        // Of would pull a descending position up; here the text is refused instead. The number of
        // stops is left to Of, which also turns down empty text.
        if (!stops.empty() && position < stops.back().position) {
            return std::nullopt;
        }
        stops.push_back({position, rgb});
    }
    return Of(std::move(stops));
}

}  // namespace glyphwick
