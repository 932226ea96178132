/*
 * Talks to a server in single request and answer pairs over one UDP socket. Connect and Rcon only
 * build command text and take answers apart; both go through Exchange, which empties the socket,
 * sends, waits and strips the prefix. The socket is opened by the constructor and closed by the
 * destructor, and when opening failed ok() is false.
 */
#include "engines/QuakeWorldLink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace glyphwick::engines {

namespace {

constexpr std::string_view kOutOfBand = "\xFF\xFF\xFF\xFF";
constexpr int kProtocol = 28;

}  // namespace

QuakeWorldLink::QuakeWorldLink(int port)
    : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)), port_(port) {}

QuakeWorldLink::~QuakeWorldLink() {
    if (socket_ >= 0) {
        close(socket_);
    }
}

std::optional<std::string> QuakeWorldLink::Exchange(std::string_view text,
                                                    std::chrono::milliseconds wait) {
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port_));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // An answer that came after its own wait ran out must not pass for this one's.
    char stale[65536];
    // MSG_DONTWAIT makes recv fail once the queue is empty, which ends the loop; a blocking call
    // would hang here.
    while (recv(socket_, stale, sizeof stale, MSG_DONTWAIT) > 0) {
    }
    std::string packet(kOutOfBand);
    packet += text;
    if (sendto(socket_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&server),
               sizeof server) < 0) {
        return std::nullopt;
    }
    pollfd poll_fd{socket_, POLLIN, 0};
    // Waiting with poll puts a limit on the blocking recv below; a timeout and an error both count
    // as no answer.
    if (poll(&poll_fd, 1, static_cast<int>(wait.count())) <= 0) {
        return std::nullopt;
    }
    char buffer[65536];
    const ssize_t n = recv(socket_, buffer, sizeof buffer, 0);
    // The size is cast to signed so that a recv result of -1 compares as less than 4. Compared
    // unsigned, it would pass as a huge length.
    if (n < static_cast<ssize_t>(kOutOfBand.size()) ||
        std::string_view(buffer, kOutOfBand.size()) != kOutOfBand) {
        return std::nullopt;
    }
    return std::string(buffer + kOutOfBand.size(), static_cast<std::size_t>(n) - kOutOfBand.size());
}

std::optional<QuakeWorldLink::ConnectReply> QuakeWorldLink::Connect(
    std::string_view name, int qport, std::chrono::milliseconds wait) {
    // "c<number>", then a NUL and the server's protocol extensions.
    const std::optional<std::string> challenge = Exchange("getchallenge\n", wait);
    if (!challenge || challenge->empty() || (*challenge)[0] != 'c') {
        return std::nullopt;
    }
    std::string number;
    for (std::size_t i = 1; i < challenge->size(); ++i) {
        const char c = (*challenge)[i];
        // The number may be negative, so '-' is kept. "c-123", a NUL and more bytes give "-123".
        if (c != '-' && (c < '0' || c > '9')) {
            break;
        }
        number.push_back(c);
    }
    std::string connect = "connect " + std::to_string(kProtocol) + " " + std::to_string(qport) +
                          " " + number + " \"\\name\\";
    connect += name;
    connect += "\\rate\\25000\\topcolor\\0\\bottomcolor\\0\"\n";
    const std::optional<std::string> reply = Exchange(connect, wait);
    if (!reply || reply->empty()) {
        return std::nullopt;
    }
    ConnectReply result;
    result.accepted = (*reply)[0] == 'j';
    if (!result.accepted) {
        // 'n' (A2C_PRINT), a newline, the text, a NUL.
        std::string text = reply->substr(1);
        while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) {
            text.pop_back();
        }
        while (!text.empty() && text.front() == '\n') {
            text.erase(0, 1);
        }
        result.message = text;
    }
    return result;
}

std::optional<std::string> QuakeWorldLink::Rcon(std::string_view password, std::string_view command,
                                                std::chrono::milliseconds wait) {
    std::string text = "rcon ";
    text += password;
    text += " ";
    text += command;
    text += "\n";
    std::optional<std::string> reply = Exchange(text, wait);
    if (!reply || reply->empty() || (*reply)[0] != 'n') {
        return std::nullopt;
    }
    reply->erase(0, 1);
    // Only the NULs at the end go; line ends stay, whereas Connect trims both.
    while (!reply->empty() && reply->back() == '\0') {
        reply->pop_back();
    }
    return reply;
}

}  // namespace glyphwick::engines
