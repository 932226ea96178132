#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/Oklab.h"

namespace glyphwick {

// A colour gradient of 2 to 6 stops along 0 to 1, blended in OKLab so that the colours in
// between look evenly spaced.
class Gradient {
  public:
    static constexpr int kMinStops = 2;
    static constexpr int kMaxStops = 6;

    struct Stop {
        double position = 0;    // 0 to 1
        std::uint32_t rgb = 0;  // 0xRRGGBB

        bool operator==(const Stop&) const = default;
    };

    // White to white.
    Gradient();
    // Positions are clamped to 0-1 and the stops kept in their order; fewer than 2 stops or
    // more than 6 give nullopt.
    static std::optional<Gradient> Of(std::vector<Stop> stops);

    static Gradient Rainbow();
    static Gradient Fire();
    static Gradient Ice();

    const std::vector<Stop>& Stops() const { return stops_; }
    int StopCount() const { return static_cast<int>(stops_.size()); }

    // A stop at position in the colour the gradient has there; false at 6 stops already.
    // The new stop's index in *index.
    bool AddStop(double position, int* index = nullptr);
    // False at 2 stops.
    bool RemoveStop(int index);
    // Moves a stop; it keeps its place among the others (it stops at its neighbours). Returns
    // the position it took.
    double MoveStop(int index, double position);
    void SetStopColour(int index, std::uint32_t rgb);
    // The same colours the other way round.
    void Reverse();

    // The colour at t (0 to 1): the blend of the two stops around it; before the first stop
    // the first colour, after the last the last.
    Oklab At(double t) const;
    std::uint32_t RgbAt(double t) const { return ToRgb(At(t)); }

    // A short text for the settings: "RRGGBB@position" for each stop, separated by spaces.
    QString ToText() const;
    // nullopt for text that is not one.
    static std::optional<Gradient> FromText(const QString& text);

    bool operator==(const Gradient& other) const { return stops_ == other.stops_; }

  private:
    void Recompute();

    std::vector<Stop> stops_;
    std::vector<Oklab> lab_;  // each stop's colour in OKLab
};

}  // namespace glyphwick
