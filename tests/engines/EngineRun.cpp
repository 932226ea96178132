/*
 * Turns an EngineRun into a flat string of bytes and back. Numbers take eight bytes and texts are
 * preceded by their length, so names may hold zero bytes, quotes or line ends without escaping.
 * Serialize and Deserialize must handle the fields in the same order, as the bytes carry no field
 * names. Reader walks the input and answers nullopt when too little is left, which makes
 * Deserialize reject the whole run.
 */
#include "engines/EngineRun.h"

#include <cstdint>
#include <utility>

namespace glyphwick::engines {

namespace {

// Lowest byte first: 300 becomes 2C 01 and six zero bytes.
void PutSize(std::string& out, std::size_t size) {
    for (int shift = 0; shift < 64; shift += 8) {
        out.push_back(static_cast<char>((size >> shift) & 0xFF));
    }
}

void PutText(std::string& out, std::string_view text) {
    PutSize(out, text.size());
    out.append(text);
}

class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::size_t> Size() {
        // at_ does not pass the end of bytes_, so the subtraction cannot wrap.
        if (bytes_.size() - at_ < 8) {
            return std::nullopt;
        }
        std::uint64_t size = 0;
        for (int shift = 0; shift < 64; shift += 8) {
            // Going through unsigned char keeps a byte such as 0x80 from being sign-extended over
            // the higher bits.
            size |= std::uint64_t{static_cast<unsigned char>(bytes_[at_++])} << shift;
        }
        return static_cast<std::size_t>(size);
    }

    std::optional<std::string> Text() {
        const std::optional<std::size_t> size = Size();
        // The length is compared with what remains rather than added to at_, where a huge value
        // could overflow.
        if (!size || bytes_.size() - at_ < *size) {
            return std::nullopt;
        }
        std::string text(bytes_.substr(at_, *size));
        at_ += *size;
        return text;
    }

    bool AtEnd() const { return at_ == bytes_.size(); }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::string_view StatusText(ServerName::Status status) {
    switch (status) {
        case ServerName::Status::kKept:
            return "kept";
        case ServerName::Status::kRefused:
            return "refused";
        case ServerName::Status::kNotSent:
            return "not sent";
        case ServerName::Status::kLost:
            return "lost";
    }
    return "?";
}

std::string Serialize(const EngineRun& run) {
    std::string out;
    PutText(out, run.unavailable);
    PutText(out, std::to_string(run.seconds));
    PutText(out, run.log);
    PutSize(out, run.names.size());
    for (const ServerName& name : run.names) {
        PutSize(out, static_cast<std::size_t>(name.status));
        PutText(out, name.name);
        // The flag tells an absent client name from an empty one; the text is written in both
        // cases so that each entry has the same five fields.
        PutSize(out, name.client_name.has_value() ? 1 : 0);
        PutText(out, name.client_name.value_or(""));
        PutText(out, name.detail);
    }
    return out;
}

std::optional<EngineRun> Deserialize(std::string_view bytes) {
    Reader in(bytes);
    EngineRun run;
    const std::optional<std::string> unavailable = in.Text();
    const std::optional<std::string> seconds = in.Text();
    const std::optional<std::string> log = in.Text();
    const std::optional<std::size_t> count = in.Size();
    if (!unavailable || !seconds || !log || !count) {
        return std::nullopt;
    }
    run.unavailable = *unavailable;
    run.seconds = std::stod(*seconds);
    run.log = *log;
    // Nothing is reserved from the count, so an overlarge one simply fails at the first entry that
    // is not there.
    for (std::size_t i = 0; i < *count; ++i) {
        ServerName name;
        const std::optional<std::size_t> status = in.Size();
        std::optional<std::string> kept = in.Text();
        const std::optional<std::size_t> has_client = in.Size();
        std::optional<std::string> client = in.Text();
        std::optional<std::string> detail = in.Text();
        // The range is checked before the cast and relies on kLost being the last enumerator; a
        // status added after it would be rejected here.
        if (!status || *status > static_cast<std::size_t>(ServerName::Status::kLost) || !kept ||
            !has_client || !client || !detail) {
            return std::nullopt;
        }
        name.status = static_cast<ServerName::Status>(*status);
        name.name = std::move(*kept);
        if (*has_client != 0) {
            name.client_name = std::move(*client);
        }
        name.detail = std::move(*detail);
        run.names.push_back(std::move(name));
    }
    if (!in.AtEnd()) {
        return std::nullopt;
    }
    return run;
}

}  // namespace glyphwick::engines
