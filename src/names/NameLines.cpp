#include "names/NameLines.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "games/ModeCatalog.h"

namespace glyphwick {

namespace {

// The end marks Save Name and the Notepad views write after the command line; the output
// layer above owns them, so they are spelled out here.
constexpr std::array<std::string_view, 2> kEndMarks = {" // GWK G2 v4.26", " // GWK G2"};
constexpr std::string_view kSaveEndMark = kEndMarks[0];
// The generic modes have one byte per slot.
constexpr std::size_t kLongestGenericName = 25;

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether bytes at pos begin with word, in any case, followed by a blank.
bool WordAt(std::string_view bytes, std::size_t pos, std::string_view word) {
    if (pos + word.size() >= bytes.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(bytes[pos + i]) != word[i]) {
            return false;
        }
    }
    return IsBlank(bytes[pos + word.size()]);
}

std::size_t SkipBlanks(std::string_view bytes, std::size_t pos) {
    while (pos < bytes.size() && IsBlank(bytes[pos])) {
        ++pos;
    }
    return pos;
}

std::size_t LineEndFrom(std::string_view bytes, std::size_t pos) {
    while (pos < bytes.size() && !IsLineEnd(bytes[pos])) {
        ++pos;
    }
    return pos;
}

// Blanks up to the end of the line or of the bytes: where a mark must stop.
bool OnlyBlanksToLineEnd(std::string_view bytes, std::size_t pos) {
    pos = SkipBlanks(bytes, pos);
    return pos == bytes.size() || IsLineEnd(bytes[pos]);
}

// Where a command's tail of ours ends when it starts at pos: the mode's suffix, then
// optionally an end mark, then the line's end. nullopt when pos holds no such tail.
std::optional<std::size_t> MarkedTailEnd(std::string_view bytes, std::size_t pos, bool& hex) {
    for (const std::string_view suffix : {kNameSuffix, kHexNameSuffix}) {
        if (bytes.substr(pos, suffix.size()) != suffix) {
            continue;
        }
        std::size_t end = pos + suffix.size();
        for (const std::string_view mark : kEndMarks) {
            if (bytes.substr(end, mark.size()) == mark) {
                end += mark.size();
                break;
            }
        }
        if (OnlyBlanksToLineEnd(bytes, end)) {
            hex = suffix == kHexNameSuffix;
            return LineEndFrom(bytes, end);
        }
    }
    return std::nullopt;
}

// Where the quoted name of a name command at a line's first byte begins, or nullopt.
std::optional<std::size_t> NameStart(std::string_view bytes, std::size_t start,
                                     NameLine::Command& command) {
    std::size_t pos = SkipBlanks(bytes, start);
    command = NameLine::Command::kName;
    if (WordAt(bytes, pos, "seta")) {
        command = NameLine::Command::kSeta;
        pos = SkipBlanks(bytes, pos + 4);
    } else if (WordAt(bytes, pos, "set")) {
        command = NameLine::Command::kSet;
        pos = SkipBlanks(bytes, pos + 3);
    }
    if (!WordAt(bytes, pos, "name")) {
        return std::nullopt;
    }
    pos = SkipBlanks(bytes, pos + 4);
    if (pos >= bytes.size() || bytes[pos] != '"') {
        return std::nullopt;
    }
    return pos + 1;
}

// A name command starting at a line's first byte; returns where the line it fills ends.
std::optional<std::size_t> ReadCommand(std::string_view bytes, std::size_t start, NameLine& found) {
    const std::optional<std::size_t> name_start = NameStart(bytes, start, found.command);
    if (!name_start) {
        return std::nullopt;
    }
    const std::size_t first = *name_start;
    found.name_start = first - start;

    // Ours first: the name runs to the known tail, whatever bytes it holds. No table yields
    // a CR, and Save Name ends lines with CR LF, so a CR ends the search; so does the next
    // name command, which a name holding a line feed would not hold.
    const std::size_t last_start = std::min(bytes.size(), first + kLongestSavedName);
    for (std::size_t at = first; at <= last_start; ++at) {
        if (at < bytes.size() && bytes[at] == '\r') {
            break;
        }
        NameLine::Command next_command;
        if (at > first && bytes[at - 1] == '\n' && NameStart(bytes, at, next_command)) {
            break;
        }
        bool hex = false;
        if (const std::optional<std::size_t> end = MarkedTailEnd(bytes, at, hex)) {
            found.name.assign(bytes.substr(first, at - first));
            found.hex = hex;
            found.marked = true;
            return end;
        }
    }

    // As a game reads it: up to the closing quote, or to the end of the line without one.
    const std::size_t line_end = LineEndFrom(bytes, first);
    const std::size_t quote = bytes.substr(first, line_end - first).find('"');
    const std::size_t name_end = quote == std::string_view::npos ? line_end : first + quote;
    found.name.assign(bytes.substr(first, name_end - first));
    if (found.command == NameLine::Command::kName && quote != std::string_view::npos &&
        name_end + 1 < line_end && bytes[name_end + 1] == 'u') {
        const std::size_t after = name_end + 2;
        found.hex = after >= bytes.size() || IsBlank(bytes[after]) || IsLineEnd(bytes[after]) ||
                    bytes[after] == ';' || bytes[after] == '/';
    }
    return line_end;
}

// Where the name of a generic line ending at mark begins: after the CR LF that ended the
// content before it, which Save Name always writes; a name may hold a lone CR or LF. A file
// with other line ends gives the start of the mark's own line.
std::size_t GenericNameStart(std::string_view bytes, std::size_t mark) {
    const std::size_t window_start =
        mark > kLongestGenericName + 2 ? mark - kLongestGenericName - 2 : 0;
    const std::size_t crlf = bytes.substr(window_start, mark - window_start).rfind("\r\n");
    if (crlf != std::string_view::npos) {
        return window_start + crlf + 2;
    }
    std::size_t start = mark;
    while (start > 0 && !IsLineEnd(bytes[start - 1])) {
        --start;
    }
    return start;
}

}  // namespace

std::vector<NameLine> FindNameLines(std::string_view bytes) {
    struct Found {
        std::size_t start;
        std::size_t end;
        NameLine line;
    };
    std::vector<Found> found;
    // Line starts follow LF, or a CR not followed by LF: the games end a line at either.
    std::vector<std::size_t> starts = {0};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
            starts.push_back(i + 1);
        }
    }
    const auto line_number = [&starts](std::size_t pos) {
        return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), pos) -
                                starts.begin());
    };

    std::size_t covered = 0;  // a marked name may run past line starts of its own
    for (const std::size_t start : starts) {
        if (start < covered || start >= bytes.size()) {
            continue;
        }
        NameLine line;
        if (const std::optional<std::size_t> end = ReadCommand(bytes, start, line)) {
            line.text.assign(bytes.substr(start, *end - start));
            line.line = line_number(start);
            found.push_back({start, *end, std::move(line)});
            covered = *end;
        }
    }

    const std::size_t command_count = found.size();
    // The generic modes' lines: a name and the end mark, nothing else.
    for (std::size_t mark = bytes.find(kSaveEndMark); mark != std::string_view::npos;
         mark = bytes.find(kSaveEndMark, mark + 1)) {
        const std::size_t after = mark + kSaveEndMark.size();
        if (!OnlyBlanksToLineEnd(bytes, after)) {
            continue;
        }
        // The name commands were found in file order and do not overlap: the one that could
        // hold the mark is the last to start at or before it.
        const auto after_mark = std::upper_bound(
            found.begin(), found.begin() + static_cast<std::ptrdiff_t>(command_count), mark,
            [](std::size_t pos, const Found& f) { return pos < f.start; });
        if (after_mark != found.begin() && mark < std::prev(after_mark)->end) {
            continue;
        }
        const std::size_t start = GenericNameStart(bytes, mark);
        const std::size_t end = LineEndFrom(bytes, after);
        NameLine line;
        line.command = NameLine::Command::kMarkOnly;
        line.name.assign(bytes.substr(start, mark - start));
        line.marked = true;
        line.text.assign(bytes.substr(start, end - start));
        line.line = line_number(start);
        found.push_back({start, end, std::move(line)});
    }

    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.start < b.start; });
    std::vector<NameLine> lines;
    lines.reserve(found.size());
    for (Found& f : found) {
        lines.push_back(std::move(f.line));
    }
    return lines;
}

}  // namespace glyphwick
