#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace glyphwick::engines {

// A UDP socket that speaks QuakeWorld's out-of-band packets (four 0xFF bytes, then text) to a
// server on the loopback: the connect handshake of a client (protocol 28) and rcon.
class QuakeWorldLink {
  public:
    explicit QuakeWorldLink(int port);
    QuakeWorldLink(const QuakeWorldLink&) = delete;
    QuakeWorldLink& operator=(const QuakeWorldLink&) = delete;
    ~QuakeWorldLink();

    bool ok() const { return socket_ >= 0; }

    struct ConnectReply {
        bool accepted = false;  // the server answered 'j' (S2C_CONNECTION)
        std::string message;    // else what it printed
    };
    // getchallenge, then connect with a userinfo of the name (its bytes as they are) and a
    // rate; nullopt when the server does not answer.
    std::optional<ConnectReply> Connect(std::string_view name, int qport,
                                        std::chrono::milliseconds wait);

    // The text the server prints for an rcon command; nullopt when it does not answer.
    std::optional<std::string> Rcon(std::string_view password, std::string_view command,
                                    std::chrono::milliseconds wait);

    // Sends one out-of-band packet and returns the payload of the next one that comes back.
    std::optional<std::string> Exchange(std::string_view text, std::chrono::milliseconds wait);

  private:
    int socket_ = -1;
    int port_;
};

}  // namespace glyphwick::engines
