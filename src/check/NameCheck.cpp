/*
 * Works out what each chosen engine does to a player name and collects the results as findings.
 * The glyph texts are joined into one byte string with a parallel array that tells which glyph
 * each byte came from, and one EngineRun per engine walks the rule table over them. The order
 * within an engine matters: bytes that end the line shorten the name first, a refusal ends the
 * run, and the other rules see only the shortened name. All engines append to one vector, which
 * NameCheck::Add then merges so that engines with the same result share a finding.
 */
#include "check/NameCheck.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "editor/NameEditor.h"

namespace glyphwick {

namespace {

// Bit n stands for glyph n, so slot 4 gives 0x10 and bit 0 stays unused. A slot outside the range
// gives 0 and so adds nothing to a mask.
std::uint32_t SlotBit(std::uint8_t slot) {
    return slot >= 1 && slot <= NameEditor::kSlotCount ? std::uint32_t{1} << slot : 0;
}

// The glyphs of the bytes [begin, end) of the name.
std::uint32_t GlyphsOf(std::span<const std::uint8_t> slot_of, std::size_t begin, std::size_t end) {
    std::uint32_t glyphs = 0;
    // Bytes beyond the end of slot_of have no glyph and are passed over, so end may lie past it.
    for (std::size_t i = begin; i < end && i < slot_of.size(); ++i) {
        glyphs |= SlotBit(slot_of[i]);
    }
    return glyphs;
}

ByteSet BytesIn(std::string_view text) {
    ByteSet present;
    for (const char c : text) {
        // The cast matters where char is signed: byte 0x81 would otherwise be a negative number
        // instead of 129.
        present.Add(static_cast<unsigned char>(c));
    }
    return present;
}

// What the Quake III cleaners say about each fate of a byte.
struct FateWords {
    CleanFate fate;
    NameEffect effect;
    std::string_view note;
};

// CleaningFindings goes through the rows in this order, so it is also the order of its findings. A
// fate without a row gives no finding. The notes are literals, so the views that findings keep of
// them stay valid.
constexpr std::array<FateWords, 7> kFateWords = {{
    {CleanFate::kLeadingSpace, NameEffect::kLeadingSpace,
     QT_TRANSLATE_NOOP("NameCheck", "the game leaves out spaces at the start of a name")},
    {CleanFate::kSpaceRun, NameEffect::kSpaceRun,
     QT_TRANSLATE_NOOP("NameCheck", "the game keeps at most 3 spaces in a row")},
    {CleanFate::kBlackColour, NameEffect::kBlackColour,
     QT_TRANSLATE_NOOP(
         "NameCheck",
         "the game leaves out black colour codes, so these glyphs take the colour before them")},
    {CleanFate::kTrailingCaret, NameEffect::kTrailingCaret,
     QT_TRANSLATE_NOOP("NameCheck", "the game leaves out a lone ^ at the end of a name")},
    {CleanFate::kColourRemoved, NameEffect::kColoursRemoved,
     QT_TRANSLATE_NOOP(
         "NameCheck",
         "no letter or digit of the name is in a colour other than black, so the game removes "
         "every colour code")},
    {CleanFate::kNotAscii, NameEffect::kDropped,
     QT_TRANSLATE_NOOP(
         "NameCheck",
         "no letter or digit of the name is in a colour other than black, so the game removes "
         "every glyph outside 32-126")},
    {CleanFate::kCut, NameEffect::kCut,
     QT_TRANSLATE_NOOP("NameCheck", "a name keeps 35 bytes, colour codes included")},
}};

constexpr std::string_view kUnnamedNote = QT_TRANSLATE_NOOP(
    "NameCheck",
    "nothing visible is left of the name, so the game calls the player \"UnnamedPlayer\"");
constexpr std::string_view kNamelessNote = QT_TRANSLATE_NOOP(
    "NameCheck",
    "nothing visible is left of the name, so the game calls the player \"Nameless\" and a "
    "number");
constexpr std::string_view kDoubleDollarNote =
    QT_TRANSLATE_NOOP("NameCheck", "the console reads \"$$\" as one \"$\"");
constexpr std::string_view kSettingNote = QT_TRANSLATE_NOOP(
    "NameCheck",
    "the console puts the value of the setting of that name in its place, when there is one "
    "(write \"$$\" for a \"$\")");
constexpr std::string_view kBracesNote = QT_TRANSLATE_NOOP(
    "NameCheck",
    "the console puts the value of the setting of that name in its place, and where there is "
    "none it drops the braces (write \"$$\" for a \"$\")");
// Worded apart from kDoubleBackslashNote because here the server reads the pair, not the console.
// Findings merge only when their notes are equal, so the two cases stay separate.
constexpr std::string_view kSentPairNote =
    QT_TRANSLATE_NOOP("NameCheck", "the server reads \"\\\\\" as one \"\\\"");
constexpr std::string_view kSentFinalBackslashNote = QT_TRANSLATE_NOOP(
    "NameCheck",
    "the client sends the name with this \"\\\" before the closing quote, so the server "
    "reads a \"\"\" in its place");
constexpr std::string_view kDoubleBackslashNote =
    QT_TRANSLATE_NOOP("NameCheck", "the console reads \"\\\\\" as one \"\\\"");
constexpr std::string_view kFinalBackslashNote = QT_TRANSLATE_NOOP(
    "NameCheck",
    "a \"\\\" at the end takes the closing quote, so the rest of the line becomes part of the "
    "name");
constexpr std::string_view kEzDollarNote = QT_TRANSLATE_NOOP(
    "NameCheck",
    "ezQuake reads \"$\" and the glyph after it as a code for a special glyph (write \"$$\" for "
    "a \"$\")");
constexpr std::string_view kEzCaretNote = QT_TRANSLATE_NOOP(
    "NameCheck",
    "ezQuake turns \"^\" and the glyph after it into the brown copy of that glyph (write "
    "\"$^\" for a \"^\")");

// Everything one engine does to the name; findings go to add.
class EngineRun {
  public:
    EngineRun(Engine engine, std::string_view name, std::span<const std::uint8_t> slot_of,
              const ByteSet& present, bool escaped, std::vector<NameFinding>& found)
        : engine_(engine),
          name_(name),
          slot_of_(slot_of),
          present_(present),
          escaped_(escaped),
          found_(found) {}

    // Works in three passes over the rules: where the line ends, whether the name is refused, and
    // what happens to the bytes that are left. Each pass relies on the result of the one before.
    void Run() {
        const std::span<const NameRule> rules = NameRules();
        std::size_t end = name_.size();
        bool reads_lines = false;
        for (const NameRule& rule : rules) {
            if (Applies(rule, RuleKind::kBreaksLine)) {
                reads_lines = true;
                if (rule.bytes.Intersects(present_)) {
                    // The whole name is searched, not the part before an earlier break, so every
                    // breaking byte is reported. The smallest index wins: for the bytes ab"c" the
                    // quote rule returns 2 and the later rules see only ab.
                    end = std::min(end, ByteFindings(rule, name_, NameEffect::kBreaksLine, true));
                }
            }
        }
        // An engine without a line rule still gets a shortened name, but no finding for it. The
        // length 3 keeps the NUL at the start of the literal in the search set. When nothing
        // matches, npos is larger than end and min leaves end alone.
        if (!reads_lines) {
            // A server gets the name as a client read it from the line.
            end = std::min(end, name_.find_first_of(std::string_view("\0\n\"", 3)));
        }
        const std::string_view view = name_.substr(0, end);
        // Taken again after a cut, since a byte that stood only behind the cut must not set off a
        // rule below.
        const ByteSet present = end == name_.size() ? present_ : BytesIn(view);

        bool refused = false;
        for (const NameRule& rule : rules) {
            if (Applies(rule, RuleKind::kRefusesName) && rule.bytes.Intersects(present)) {
                ByteFindings(rule, view, NameEffect::kRefused, false);
                refused = true;
            } else if (Applies(rule, RuleKind::kRefusesSequence)) {
                // The call stands before the || so that it runs even when the name is already
                // refused; the other way round, later sequences would go unreported.
                refused = SequenceFinding(rule, view) || refused;
            }
        }
        // A refused name does not get through at all, so what would be cut or rewritten in it is
        // of no interest.
        if (refused) {
            return;
        }

        // Gathered before the main pass because the length rules must not count dropped bytes,
        // wherever the dropping rules stand in the table.
        ByteSet dropped;
        for (const NameRule& rule : rules) {
            if (Applies(rule, RuleKind::kDropsBytes)) {
                dropped = dropped | rule.bytes;
            }
        }
        for (const NameRule& rule : rules) {
            if (!rule.engines.Contains(engine_)) {
                continue;
            }
            switch (rule.kind) {
                case RuleKind::kDropsBytes:
                    if (rule.bytes.Intersects(present)) {
                        ByteFindings(rule, view, NameEffect::kDropped, false);
                    }
                    break;
                case RuleKind::kRewritesBytes:
                    if (rule.bytes.Intersects(present)) {
                        ByteFindings(rule, view, NameEffect::kRewritten, false);
                    }
                    break;
                case RuleKind::kKeepsBytes:
                    LengthFinding(rule, view, dropped);
                    break;
                case RuleKind::kCutAtByte:
                    if (rule.bytes.Intersects(present)) {
                        CutAtFinding(rule, view, dropped);
                    }
                    break;
                case RuleKind::kDollarExpansion:
                    // With escaped_ the config line holds each '$' doubled, so the console gives
                    // back the name unchanged and there is nothing to report. The same holds for
                    // the backslash below.
                    if (!escaped_ && present.Contains('$')) {
                        DollarFindings(rule, view);
                    }
                    break;
                case RuleKind::kBackslashEscapes:
                    if (!escaped_ && present.Contains('\\')) {
                        BackslashFindings(rule, view);
                    }
                    break;
                case RuleKind::kEzQuakeEscapes:
                    // Does not depend on escaped_: these codes are looked for in the name itself,
                    // however the config line was written.
                    if (present.Contains('$') || present.Contains('^')) {
                        EzQuakeFindings(rule, view);
                    }
                    break;
                case RuleKind::kQuake3Cleaning:
                    CleaningFindings(rule, view);
                    break;
                case RuleKind::kDropsLeading:
                    LeadingFinding(rule, view);
                    break;
                case RuleKind::kReplacesWord:
                    WordFinding(rule, view);
                    break;
                case RuleKind::kSentQuoted:
                    // The counterpart of kBackslashEscapes. Only an escaped line brings the
                    // backslashes to the client unchanged, and then it is the sending to the
                    // server that alters them.
                    if (escaped_ && present.Contains('\\')) {
                        SentQuotedFindings(rule, view);
                    }
                    break;
                // The passes above have dealt with these. Naming them instead of using a default
                // lets a compiler's switch warning point out a new kind.
                case RuleKind::kBreaksLine:
                case RuleKind::kRefusesName:
                case RuleKind::kRefusesSequence:
                    break;
            }
        }
    }

  private:
    bool Applies(const NameRule& rule, RuleKind kind) const {
        return rule.kind == kind && rule.engines.Contains(engine_);
    }

    // Records the finding for this one engine; merging across engines comes later. The note is
    // kept as a view, so its text must outlive the finding.
    void Add(const NameRule& rule, NameEffect effect, std::uint32_t glyphs, std::string excerpt,
             std::string_view note) {
        found_.push_back(NameFinding{rule.severity, effect, EngineSet{engine_}, glyphs,
                                     std::move(excerpt), note});
    }

    // One finding per byte value of rule.bytes in text (or, unless per_value, one for them all
    // when they are several values); returns the index of the first such byte.
    std::size_t ByteFindings(const NameRule& rule, std::string_view text, NameEffect effect,
                             bool per_value) {
        // Stays at text.size() when no byte matches, which callers can take as "no cut".
        std::size_t first = text.size();
        std::uint32_t glyphs = 0;
        ByteSet values;
        int distinct = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto b = static_cast<unsigned char>(text[i]);
            if (!rule.bytes.Contains(b)) {
                continue;
            }
            first = std::min(first, i);
            glyphs |= GlyphsOf(slot_of_, i, i + 1);
            if (!values.Contains(b)) {
                values.Add(b);
                ++distinct;
            }
        }
        if (distinct == 0) {
            return first;
        }
        // The excerpt names a byte only when there is just one value; a joint finding for several
        // values leaves it empty.
        if (distinct == 1 || !per_value) {
            std::string excerpt = distinct == 1 ? std::string(1, text[first]) : std::string();
            Add(rule, effect, glyphs, std::move(excerpt), rule.note);
            return first;
        }
        // Goes by byte value, not by position: a name with a quote before a line feed gives the
        // line feed (0x0A) first, then the quote (0x22). The counter is an int because an unsigned
        // char would wrap from 255 to 0 and never end the loop.
        for (int b = 0; b < 256; ++b) {
            const auto value = static_cast<unsigned char>(b);
            if (!values.Contains(value)) {
                continue;
            }
            std::uint32_t value_glyphs = 0;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (static_cast<unsigned char>(text[i]) == value) {
                    value_glyphs |= GlyphsOf(slot_of_, i, i + 1);
                }
            }
            Add(rule, effect, value_glyphs, std::string(1, static_cast<char>(value)), rule.note);
        }
        return first;
    }

    // Reports all places of the sequence as one finding and returns whether there was one. The
    // search goes on one byte after each match, so overlapping places count too: "aa" is found in
    // "aaa" at 0 and at 1.
    bool SequenceFinding(const NameRule& rule, std::string_view text) {
        std::uint32_t glyphs = 0;
        for (std::size_t at = text.find(rule.sequence); at != std::string_view::npos;
             at = text.find(rule.sequence, at + 1)) {
            glyphs |= GlyphsOf(slot_of_, at, at + rule.sequence.size());
        }
        // An empty mask stands for "not found", which relies on each byte of the name having a
        // valid slot.
        if (glyphs == 0) {
            return false;
        }
        Add(rule, NameEffect::kRefused, glyphs, std::string(rule.sequence), rule.note);
        return true;
    }

    // The index of the byte after the first `limit` bytes that are not dropped.
    static std::size_t KeptEnd(std::string_view text, int limit, const ByteSet& dropped) {
        // With limit 3 and 'x' dropped, "axbcd" keeps a, b and c and returns 4, the index of d.
        // Dropped bytes right after the last kept one fall before the returned index. A name that
        // fits returns its size.
        int kept = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (dropped.Contains(static_cast<unsigned char>(text[i]))) {
                continue;
            }
            if (kept == limit) {
                return i;
            }
            ++kept;
        }
        return text.size();
    }

    // The glyphs of the bytes from begin to end that are not dropped.
    std::uint32_t KeptGlyphs(std::string_view text, std::size_t begin, std::size_t end,
                             const ByteSet& dropped) const {
        std::uint32_t glyphs = 0;
        for (std::size_t i = begin; i < end; ++i) {
            // A dropped byte already has its own finding, so it is not reported as cut as well.
            if (!dropped.Contains(static_cast<unsigned char>(text[i]))) {
                glyphs |= GlyphsOf(slot_of_, i, i + 1);
            }
        }
        return glyphs;
    }

    // Everything kept beyond the limit is cut. When only dropped bytes follow the limit, the mask
    // is empty and no finding is made.
    void LengthFinding(const NameRule& rule, std::string_view text, const ByteSet& dropped) {
        const std::size_t end = KeptEnd(text, rule.limit, dropped);
        const std::uint32_t glyphs = KeptGlyphs(text, end, text.size(), dropped);
        if (glyphs != 0) {
            Add(rule, NameEffect::kCut, glyphs, {}, rule.note);
        }
    }

    // Only the part within the limit is searched, since what lies beyond it is the length rule's
    // concern. With limit 5 and '#' as the cutting byte, "ab#cdefg" gives end 5 and i 2, so the
    // glyphs of "#cd" are reported. The first such byte settles it.
    void CutAtFinding(const NameRule& rule, std::string_view text, const ByteSet& dropped) {
        const std::size_t end = KeptEnd(text, rule.limit, dropped);
        for (std::size_t i = 0; i < end; ++i) {
            if (rule.bytes.Contains(static_cast<unsigned char>(text[i]))) {
                Add(rule, NameEffect::kCut, KeptGlyphs(text, i, end, dropped),
                    std::string(1, text[i]), rule.note);
                return;
            }
        }
    }

    void DollarFindings(const NameRule& rule, std::string_view text) {
        // As Cmd_PreprocessString reads it: "$$", "${name}" and "$" followed by name bytes.
        constexpr std::string_view kNameBytes =
            "#*0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-";
        std::uint32_t doubled = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A '$' as the last byte has nothing to expand and stays as it is.
            if (text[i] != '$' || i + 1 >= text.size()) {
                continue;
            }
            // The second '$' is skipped so that it cannot start an expansion of its own: "$$$x" is
            // a pair followed by "$x".
            if (text[i + 1] == '$') {
                doubled |= GlyphsOf(slot_of_, i, i + 2);
                ++i;
                continue;
            }
            std::size_t end = i + 1;
            if (text[i + 1] == '{') {
                const std::size_t close = text.find('}', i + 2);
                // Without a closing brace this '$' is plain text. The scan goes on with the next
                // byte, so in "${a$b" the "$b" is still found.
                if (close == std::string_view::npos) {
                    continue;
                }
                end = close + 1;
            } else {
                while (end < text.size() && kNameBytes.find(text[end]) != std::string_view::npos) {
                    ++end;
                }
                // No name byte follows, as in "$ ", so nothing is replaced.
                if (end == i + 1) {
                    continue;
                }
            }
            // Each expansion gets its own finding, with the text as written for the excerpt. For
            // "a$name b" i is 1 and end is 6, which gives "$name".
            Add(rule, NameEffect::kRewritten, GlyphsOf(slot_of_, i, end),
                std::string(text.substr(i, end - i)),
                text[i + 1] == '{' ? kBracesNote : kSettingNote);
            // The loop's ++i then lands on end, the first byte after the expansion.
            i = end - 1;
        }
        if (doubled != 0) {
            Add(rule, NameEffect::kRewritten, doubled, "$$", kDoubleDollarNote);
        }
    }

    // Only a pair or a backslash at the very end changes the name here; one before another byte
    // gives no finding. Pairs are taken from the left, so three backslashes at the end are a pair
    // and then a final one, while two are just a pair.
    void BackslashFindings(const NameRule& rule, std::string_view text) {
        std::uint32_t doubled = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\\') {
                continue;
            }
            // Tested first, as the next branch reads text[i + 1].
            if (i + 1 == text.size()) {
                Add(rule, NameEffect::kRewritten, GlyphsOf(slot_of_, i, i + 1), "\\",
                    kFinalBackslashNote);
            } else if (text[i + 1] == '\\') {
                doubled |= GlyphsOf(slot_of_, i, i + 2);
                ++i;
            }
        }
        if (doubled != 0) {
            Add(rule, NameEffect::kRewritten, doubled, "\\\\", kDoubleBackslashNote);
        }
    }

    // Counts only the unbroken run from the first byte; the same bytes further in are left alone.
    // When the whole name is made of them, every glyph is reported.
    void LeadingFinding(const NameRule& rule, std::string_view text) {
        std::size_t end = 0;
        while (end < text.size() && rule.bytes.Contains(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        if (end > 0) {
            Add(rule, NameEffect::kDropped, GlyphsOf(slot_of_, 0, end), {}, rule.note);
        }
    }

    // The whole name must match the word, whatever its case: for "abc", "ABC" matches and "abcd"
    // does not. Only the name is put in lower case, so rule.sequence must be in lower case
    // already.
    void WordFinding(const NameRule& rule, std::string_view text) {
        if (text.size() != rule.sequence.size()) {
            return;
        }
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // Plain ASCII arithmetic, so the result does not depend on the locale and bytes above
            // 127 stay unchanged.
            const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            if (lower != rule.sequence[i]) {
                return;
            }
        }
        Add(rule, NameEffect::kReplaced, GlyphsOf(slot_of_, 0, text.size()), {}, rule.note);
    }

    // The name as the client holds it is sent between quotes; the server reads "\\" as one
    // backslash and a final lone one as a quote.
    void SentQuotedFindings(const NameRule& rule, std::string_view text) {
        // Pairs are gathered into one finding, while a lone final backslash gets its own at once
        // and so comes before them.
        std::uint32_t pairs = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\\') {
                continue;
            }
            if (i + 1 < text.size() && text[i + 1] == '\\') {
                pairs |= GlyphsOf(slot_of_, i, i + 2);
                ++i;
            } else if (i + 1 == text.size()) {
                Add(rule, NameEffect::kRewritten, GlyphsOf(slot_of_, i, i + 1), "\\",
                    kSentFinalBackslashNote);
            }
        }
        if (pairs != 0) {
            Add(rule, NameEffect::kRewritten, pairs, "\\\\", kSentPairNote);
        }
    }

    void EzQuakeFindings(const NameRule& rule, std::string_view text) {
        std::uint32_t dollars = 0;
        std::uint32_t carets = 0;
        // Stops one byte before the end, since a code needs a byte after it. Each code uses up
        // both bytes: in "$^a" the '^' belongs to the '$' and is not counted as a caret code. The
        // excerpts stay empty because the second byte varies.
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] == '$') {
                dollars |= GlyphsOf(slot_of_, i, i + 2);
                ++i;
            } else if (text[i] == '^') {
                carets |= GlyphsOf(slot_of_, i, i + 2);
                ++i;
            }
        }
        if (dollars != 0) {
            Add(rule, NameEffect::kRewritten, dollars, {}, kEzDollarNote);
        }
        if (carets != 0) {
            Add(rule, NameEffect::kRewritten, carets, {}, kEzCaretNote);
        }
    }

    void CleaningFindings(const NameRule& rule, std::string_view text) {
        std::array<CleanFate, 256> fixed{};
        std::vector<CleanFate> large;
        // One fate per byte of the name. Names of up to 256 bytes use the stack buffer; longer
        // ones need the vector, which is sized before the span is taken because resizing can move
        // its storage.
        std::span<CleanFate> fates(fixed.data(), std::min(text.size(), fixed.size()));
        if (text.size() > fixed.size()) {
            large.resize(text.size());
            fates = large;
        }
        const CleanedName cleaned = CleanQuake3Name(rule.cleaner, text, fates);
        // The whole name is replaced, so the fates of single bytes no longer matter. The finding
        // is built by hand because it is an error whatever severity the rule has, and its note
        // depends on the cleaner.
        if (!cleaned.replacement.empty()) {
            const std::string_view note =
                rule.cleaner == Quake3Cleaner::kOpenArena ? kNamelessNote : kUnnamedNote;
            found_.push_back(NameFinding{Severity::kError,
                                         NameEffect::kReplaced,
                                         EngineSet{engine_},
                                         GlyphsOf(slot_of_, 0, text.size()),
                                         {},
                                         note});
            return;
        }
        // Indexed by the number of the fate, so the values of CleanFate must stay below 8; a
        // larger one needs a larger array.
        std::array<std::uint32_t, 8> by_fate{};
        for (std::size_t i = 0; i < fates.size(); ++i) {
            by_fate[static_cast<std::size_t>(fates[i])] |= GlyphsOf(slot_of_, i, i + 1);
        }
        for (const FateWords& words : kFateWords) {
            const std::uint32_t glyphs = by_fate[static_cast<std::size_t>(words.fate)];
            if (glyphs != 0) {
                Add(rule, words.effect, glyphs, {}, words.note);
            }
        }
    }

    Engine engine_;
    // The findings search either this or a prefix of it, so an index into their text is also an
    // index into slot_of_.
    std::string_view name_;
    std::span<const std::uint8_t> slot_of_;
    // Refers to the caller's set for the full name, worked out once for all engines; it must
    // outlive the run.
    const ByteSet& present_;
    bool escaped_;
    std::vector<NameFinding>& found_;
};

}  // namespace

NameCheck NameCheck::Run(const NameEditor& editor) {
    // Composed on the stack: the check runs after every click.
    constexpr std::size_t kRoom = 256;
    std::array<char, kRoom> bytes;
    std::array<std::uint8_t, kRoom> slot_of;
    std::size_t size = 0;
    // The total size is needed first, to choose between the stack buffers and the heap.
    for (int n = 1; n <= NameEditor::kSlotCount; ++n) {
        size += editor.Slot(n).text.size();
    }
    std::string long_bytes;
    std::vector<std::uint8_t> long_slot_of;
    char* out = bytes.data();
    std::uint8_t* out_slot = slot_of.data();
    // Both vectors are sized once before their pointers are taken and not resized afterwards, so
    // out and out_slot stay valid.
    if (size > kRoom) {
        long_bytes.resize(size);
        long_slot_of.resize(size);
        out = long_bytes.data();
        out_slot = long_slot_of.data();
    }
    std::size_t at = 0;
    for (int n = 1; n <= NameEditor::kSlotCount; ++n) {
        for (const char c : editor.Slot(n).text) {
            out[at] = c;
            out_slot[at] = static_cast<std::uint8_t>(n);
            ++at;
        }
    }
    // The raw source: without the spaces at the end.
    while (size > 0 && out[size - 1] == ' ') {
        // Shortening size trims the bytes and their slots alike, as both views below use it. A
        // name of spaces alone ends up empty and has no findings.
        --size;
    }
    // The views point into local buffers. That holds because the check is finished on return and
    // findings copy their excerpts into strings.
    return Run(EngineSet::FromBits(editor.Mode().name_engines), std::string_view(out, size),
               std::span<const std::uint8_t>(out_slot, size), editor.Mode().format->Escapes('$'));
}

NameCheck NameCheck::Run(EngineSet engines, std::string_view name,
                         std::span<const std::uint8_t> slot_of, bool escaped) {
    NameCheck check;
    if (engines.Empty() || name.empty()) {
        return check;
    }
    const ByteSet present = BytesIn(name);
    std::vector<NameFinding> found;
    found.reserve(16);
    // Engines run in the order of the enum, which therefore also decides the order of the
    // findings.
    for (int e = 0; e < kEngineCount; ++e) {
        const auto engine = static_cast<Engine>(e);
        if (engines.Contains(engine)) {
            EngineRun(engine, name, slot_of, present, escaped, found).Run();
        }
    }
    check.findings_.reserve(found.size());
    for (NameFinding& finding : found) {
        check.Add(std::move(finding));
    }
    return check;
}

// Two engines that cut the same glyphs with the same note share one finding that names both. If
// the glyphs differ, because one keeps fewer bytes for example, two findings remain. A merged
// finding keeps the place of the first.
void NameCheck::Add(NameFinding finding) {
    for (NameFinding& known : findings_) {
        if (known.severity == finding.severity && known.effect == finding.effect &&
            known.glyphs == finding.glyphs && known.excerpt == finding.excerpt &&
            known.note == finding.note) {
            known.engines = known.engines | finding.engines;
            return;
        }
    }
    findings_.push_back(std::move(finding));
}

int NameCheck::Count(Severity severity) const {
    return static_cast<int>(
        std::count_if(findings_.begin(), findings_.end(),
                      [&](const NameFinding& f) { return f.severity == severity; }));
}

// A glyph concerned by several findings of this severity appears once, as the masks are joined
// with |.
std::uint32_t NameCheck::Glyphs(Severity severity) const {
    std::uint32_t glyphs = 0;
    for (const NameFinding& f : findings_) {
        if (f.severity == severity) {
            glyphs |= f.glyphs;
        }
    }
    return glyphs;
}

// The pointers lead into findings_, so they are valid only as long as this NameCheck lives and is
// not changed.
std::vector<const NameFinding*> NameCheck::LineBreaks() const {
    std::vector<const NameFinding*> breaks;
    for (const NameFinding& f : findings_) {
        if (f.effect == NameEffect::kBreaksLine) {
            breaks.push_back(&f);
        }
    }
    return breaks;
}

}  // namespace glyphwick
