#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "check/NameEngines.h"

namespace glyphwick {

// What becomes of a name on its way to the other players: the engine's console reads the
// config line, its client sends the name, its server keeps it. Each step copies the engine's
// own reading (the source is named at each step in NamePath.cpp); the engine tests hold the
// whole way against real clients and servers.
struct NamePath {
    enum class Fate : std::uint8_t {
        kKept,     // the server holds `server`: what the other players see
        kRefused,  // the server turns the player away
        kNotSent,  // the client sends nothing: the player keeps the name it had
    };
    Fate fate = Fate::kKept;
    // The client's own name variable after the line ran.
    std::string client;
    std::string server;

    bool operator==(const NamePath&) const = default;
};

// The way of a config line that sets the name (the line without its line end), for a player
// in slot `slot` of the server (OpenArena numbers its "Nameless" players). nullopt for an
// engine whose way is not modelled.
std::optional<NamePath> FollowNameLine(Engine engine, std::string_view line, int slot = 0);

// The server's part alone: what it keeps of a name a client sent. For mvdsv `sent` is the
// value as it stands in the connect userinfo, followed there by other keys.
std::optional<NamePath> ServerKeepsName(Engine engine, std::string_view sent, int slot = 0);

// Whether FollowNameLine models the engine.
bool FollowsName(Engine engine);

// The engine whose players a mode's "As others see it" shows: the first of the set in the
// order mvdsv, OpenArena, ioquake3, Quake III Arena, DarkPlaces, NetQuake. nullopt when the
// set holds none of them.
std::optional<Engine> OthersSeeEngine(EngineSet engines);

}  // namespace glyphwick
