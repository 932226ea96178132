/*
 * Builds the rows of the colour list and keeps the recently picked hex codes that end it. Load
 * fills the codes from the settings, Remember puts a new one first and saves, and Rows reads them
 * without changing anything.
 */
#include "modes/ModeColours.h"

#include <QCoreApplication>

#include "games/ModeCatalog.h"
#include "names/NameCodec.h"
#include "platform/AppSettings.h"

namespace glyphwick {

std::vector<ModeColours::Row> ModeColours::Rows(const std::optional<ColourSet>& colour_set,
                                                bool takes_hex, std::uint32_t tint) const {
    std::vector<Row> rows;
    if (!colour_set) {
        for (const ColorEntry& entry : kColorList) {
            // The result of ColourOf is used unchecked, so each code in kColorList must be one
            // this codec reads whole.
            rows.push_back({QCoreApplication::translate("ColorList", entry.name.data()),
                            std::string(entry.code),
                            NameCodec::Of(ModeItem::kQuake3Arena).ColourOf(entry.code)->rgb});
        }
        return rows;
    }
    for (const GameColour& colour : ColoursOf(*colour_set)) {
        rows.push_back({QCoreApplication::translate("GameColours", colour.name.data()),
                        std::string(colour.code), colour.rgb});
    }
    if (takes_hex) {
        rows.push_back(
            {QCoreApplication::translate("GameModes", "Other colour\u2026"), {}, tint, true});
        for (const QString& code : recent_) {
            const std::string bytes = code.toStdString();
            // Each digit is multiplied by 17: "^xF80" gives 0xFF8800.
            rows.push_back({code, bytes, NameCodec::HexColour(bytes).value_or(0)});
        }
    }
    return rows;
}

void ModeColours::Load(const AppSettings& settings) {
    recent_.clear();
    for (const QString& code : settings.RecentColourCodes()) {
        if (NameCodec::HexColour(code.toStdString()) && !recent_.contains(code)) {
            recent_.append(code);
        }
    }
}

std::optional<QString> ModeColours::Remember(const std::string& code, AppSettings* settings) {
    constexpr qsizetype kKept = 8;
    const QString text = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
    // Removed before it is put first, so picking a code again moves it and adds no duplicate.
    recent_.removeAll(text);
    recent_.prepend(text);
    // A loop, as Load sets no limit on how many codes it takes.
    while (recent_.size() > kKept) {
        recent_.removeLast();
    }
    if (settings == nullptr) {
        return std::nullopt;
    }
    settings->SetRecentColourCodes(recent_);
    QString error;
    // The list has already changed, so a failed save loses nothing in this run.
    if (!settings->Save(&error)) {
        return error;
    }
    return std::nullopt;
}

}  // namespace glyphwick
