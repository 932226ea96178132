/*
 * Chooses one font size for all captions by measuring them at each size from large to small and
 * stopping at the first that fits. The measuring reads the texts and sizes of the window's child
 * widgets, so they must be created, captioned and placed before FitCaptions() is called. The
 * window is not changed; the caller gets the font back.
 */
#include "window/CaptionFit.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "window/CaptionFrame.h"
#include "window/MenuStrip.h"

namespace glyphwick {

namespace {

// The original's 8-point sans serif is 11 pixels high; smaller only where a caption would
// not fit its box.
constexpr int kLargestFontPixels = 11;
constexpr int kSmallestFontPixels = 8;

bool CaptionsFit(const QWidget& window, const QFont& font,
                 const std::vector<std::pair<QString, QSize>>& extra) {
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString& text, const QSize& room) {
        return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Empty labels are skipped, as even an empty text would be tested for its height.
        if (!label->text().isEmpty() && !fits(label->text(), label->size())) {
            return false;
        }
    }
    for (const auto& [text, room] : extra) {
        if (!fits(text, room)) {
            return false;
        }
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        // A button keeps a few pixels of its face on each side of the caption.
        if (!fits(button->text(), button->size() - QSize(6, 0))) {
            return false;
        }
    }
    for (const CaptionFrame* frame : window.findChildren<CaptionFrame*>()) {
        // Only the width counts here, unlike for the other captions.
        if (metrics.horizontalAdvance(frame->Caption()) > frame->CaptionRoom()) {
            return false;
        }
    }
    for (int item = 0; item < MenuStrip::kItemCount; ++item) {
        QString caption = MenuStrip::Captions()[static_cast<std::size_t>(item)];
        // The mnemonic mark is not drawn as a character, so "&File" is measured as "File".
        if (!fits(caption.remove(QLatin1Char('&')), MenuStrip::CaptionRoom(item).size())) {
            return false;
        }
    }
    return true;
}

}  // namespace

QFont FitCaptions(const QWidget& window, QFont font,
                  const std::vector<std::pair<QString, QSize>>& extra) {
    // If even 8 pixels is too large, the loop runs out with the font still at 8, and that is
    // returned.
    for (int pixels = kLargestFontPixels; pixels >= kSmallestFontPixels; --pixels) {
        font.setPixelSize(pixels);
        if (CaptionsFit(window, font, extra)) {
            break;
        }
    }
    return font;
}

}  // namespace glyphwick
