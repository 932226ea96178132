/*
 * Turns a name finding into one translated line: the engines, the subject, the note and a full
 * stop. Describe picks the subject from the finding's effect and excerpt, and leaves the wording
 * of a single byte to ByteName and of the glyph numbers to GlyphList. Fixed phrases, engine names
 * and notes are looked up in the "NameCheck" translation context, so their English text is also
 * the lookup key.
 */
#include "check/FindingText.h"

#include <QCoreApplication>
#include <QStringList>
#include <string>
#include <string_view>

#include "check/NameCheck.h"
#include "editor/NameEditor.h"
#include "platform/Windows1252.h"

namespace glyphwick {

namespace {

QString JoinedEngines(EngineSet engines) {
    QStringList names;
    // Relies on the Engine values running from 0 to kEngineCount - 1; their order is the order of
    // the names in the text.
    for (int e = 0; e < kEngineCount; ++e) {
        const auto engine = static_cast<Engine>(e);
        if (engines.Contains(engine)) {
            names << QCoreApplication::translate("NameCheck",
                                                 std::string(EngineName(engine)).c_str());
        }
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

QString ByteName(unsigned char byte) {
    switch (byte) {
        case 0x00:
            return QCoreApplication::translate("NameCheck", "the NUL byte");
        case 0x0A:
            return QCoreApplication::translate("NameCheck", "the line feed");
        case 0x0D:
            return QCoreApplication::translate("NameCheck", "the carriage return");
        case '"':
            return QCoreApplication::translate("NameCheck", "the double quote");
        case '\\':
            return QCoreApplication::translate("NameCheck", "the backslash");
        case ';':
            return QCoreApplication::translate("NameCheck", "the semicolon");
        default:
            break;
    }
    // Control bytes and the five values Windows-1252 leaves unassigned have no visible character,
    // so they are shown as two hex digits: 7 becomes "07", 0x9D becomes "9D".
    if (byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
        byte == 0x90 || byte == 0x9D) {
        return QCoreApplication::translate("NameCheck", "the byte 0x") +
               QString::number(byte, 16).rightJustified(2, QLatin1Char('0')).toUpper();
    }
    return QCoreApplication::translate("NameCheck", "the \"%1\"")
        .arg(QChar(windows1252::ToUnicode(byte)));
}

// Bit n of the mask stands for glyph n, and bit 0 is not read. With bits 1, 2, 3 and 5 set the
// parts are "1-3" and "5", and the result is "glyphs 1-3 and 5".
QString GlyphList(std::uint32_t glyphs) {
    QStringList parts;
    int count = 0;
    for (int n = 1; n <= NameEditor::kSlotCount; ++n) {
        if ((glyphs >> n & 1) == 0) {
            continue;
        }
        int last = n;
        // The bound is tested before the shift, so no bit past kSlotCount is read.
        while (last < NameEditor::kSlotCount && (glyphs >> (last + 1) & 1) != 0) {
            ++last;
        }
        count += last - n + 1;
        // A run of three or more becomes a range; a run of two stays a pair with a comma.
        parts << (last - n >= 2 ? QStringLiteral("%1-%2").arg(n).arg(last)
                  : last > n    ? QStringLiteral("%1, %2").arg(n).arg(last)
                                : QString::number(n));
        // The loop's own increment then steps past the run.
        n = last;
    }
    QString list = parts.join(QStringLiteral(", "));
    // The last comma may also be the one inside a pair: "4, 5" becomes "4 and 5".
    const qsizetype last_comma = list.lastIndexOf(QStringLiteral(", "));
    if (last_comma >= 0) {
        list.replace(last_comma, 2, QCoreApplication::translate("NameCheck", " and "));
    }
    return (count == 1 ? QCoreApplication::translate("NameCheck", "glyph ")
                       : QCoreApplication::translate("NameCheck", "glyphs ")) +
           list;
}

QString Describe(const NameFinding& finding) {
    QString subject;
    // Tested first, so a replaced name is described as a whole even when the finding has an
    // excerpt or glyphs.
    if (finding.effect == NameEffect::kReplaced) {
        subject = QCoreApplication::translate("NameCheck", "the whole name");
    } else if (finding.excerpt.size() == 1) {
        subject = ByteName(static_cast<unsigned char>(finding.excerpt[0])) +
                  QCoreApplication::translate("NameCheck", " at ") + GlyphList(finding.glyphs);
    } else if (!finding.excerpt.empty()) {
        subject = QLatin1Char('"') + windows1252::ToUnicode(finding.excerpt) +
                  QCoreApplication::translate("NameCheck", "\" at ") + GlyphList(finding.glyphs);
    } else {
        subject = GlyphList(finding.glyphs);
    }
    return JoinedEngines(finding.engines) + QStringLiteral(": ") + subject + QStringLiteral(": ") +
           QCoreApplication::translate("NameCheck", std::string(finding.note).c_str()) +
           QLatin1Char('.');
}

}  // namespace glyphwick
