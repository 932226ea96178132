#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace glyphwick {

// The game engines whose way of reading a player name the name check knows. A game mode
// covers one or more of them (see NameRules.h).
enum class Engine : std::uint8_t {
    kQuake3Arena,      // id's Quake III Arena 1.32 and its game code
    kIoquake3,         // ioquake3 with its own baseq3 game code
    kIoquake3Servers,  // what ioquake3 servers since late 2025 refuse, before any game code
    kOpenArena,        // ioquake3 running OpenArena's game code
    kNetQuake,         // WinQuake and the ports that keep its name handling (Quakespasm)
    kDarkPlaces,
    kQuakeWorld,  // id's QuakeWorld client and server
    kMvdsv,       // the QuakeWorld server most servers run
    kEzQuake,
    kQuake2,  // id's Quake II 3.20 and its game code
    kYamagiQuake2,
    kHexen2,  // Hexen II and uHexen2
    kEtLegacy,
    kUrbanTerror,  // Urban Terror 4 on its ioquake3 engine
};
inline constexpr int kEngineCount = 14;

// In English; the findings show it translated (context "NameCheck").
std::string_view EngineName(Engine engine);

// A set of engines as a bit mask, one bit per Engine value.
class EngineSet {
  public:
    constexpr EngineSet() = default;
    constexpr EngineSet(std::initializer_list<Engine> engines) {
        for (Engine e : engines) {
            bits_ |= Bit(e);
        }
    }
    static constexpr EngineSet FromBits(std::uint32_t bits) {
        EngineSet set;
        set.bits_ = bits & ((std::uint32_t{1} << kEngineCount) - 1);
        return set;
    }

    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr bool Contains(Engine e) const { return (bits_ & Bit(e)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool Intersects(EngineSet other) const { return (bits_ & other.bits_) != 0; }
    constexpr EngineSet operator|(EngineSet other) const { return FromBits(bits_ | other.bits_); }

    constexpr bool operator==(const EngineSet&) const = default;

  private:
    static constexpr std::uint32_t Bit(Engine e) {
        return std::uint32_t{1} << static_cast<unsigned>(e);
    }

    std::uint32_t bits_ = 0;
};

}  // namespace glyphwick
