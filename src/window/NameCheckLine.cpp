/*
 * Draws the result of a name check as one line with a badge and offers the full text as details.
 * Show and SetNote each keep their own pair of texts and may be called in either order; when a
 * pair changes, Update merges both into summary_ and details_. Painting, the tooltip, the focus
 * policy and the click and key handlers all work from the merged texts.
 */
#include "window/NameCheckLine.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "check/NameCheck.h"

namespace glyphwick {

namespace {

const QColor kErrorColour(200, 0, 0);
const QColor kWarningColour(230, 130, 0);
const QColor kNoteColour(0, 90, 190);

}  // namespace

NameCheckLine::NameCheckLine(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QCoreApplication::translate("NameCheckLine", "Name check"));
}

void NameCheckLine::Show(const NameCheck& check) {
    QString summary;
    QString details;
    const int errors = check.Count(Severity::kError);
    const int warnings = check.Count(Severity::kWarning);
    // For a clean check both texts stay empty, which clears earlier findings. Any other check must
    // hold at least one error or warning, because lines.front() is read below.
    if (!check.Clean()) {
        QStringList counts;
        if (errors > 0) {
            counts << QCoreApplication::translate("NameCheckLine", "%n errors", nullptr, errors);
        }
        if (warnings > 0) {
            counts << QCoreApplication::translate("NameCheckLine", "%n warnings", nullptr,
                                                  warnings);
        }
        // Errors first, in both the line and the list.
        QStringList lines;
        for (const Severity severity : {Severity::kError, Severity::kWarning}) {
            for (const NameFinding& finding : check.Findings()) {
                if (finding.severity == severity) {
                    lines << Describe(finding);
                }
            }
        }
        // Two errors and three warnings give "2 errors, 3 warnings. " and then the first error.
        summary = counts.join(QStringLiteral(", ")) + QStringLiteral(". ") + lines.front();
        details = lines.join(QLatin1Char('\n'));
    }
    // The counts are part of the summary, so equal texts mean that has_errors_ need not change
    // either.
    if (summary == findings_summary_ && details == findings_details_) {
        return;
    }
    findings_summary_ = summary;
    findings_details_ = details;
    has_errors_ = errors > 0;
    Update();
}

void NameCheckLine::SetNote(const QString& summary, const QString& details) {
    if (summary == note_summary_ && details == note_details_) {
        return;
    }
    note_summary_ = summary;
    note_details_ = details;
    Update();
}

void NameCheckLine::Update() {
    summary_ = findings_summary_.isEmpty() ? note_summary_ : findings_summary_;
    details_ = findings_details_;
    if (!note_details_.isEmpty()) {
        // A blank line parts the note from the findings; a note alone gets no gap.
        details_ += (details_.isEmpty() ? QString() : QStringLiteral("\n\n")) + note_details_;
    }
    setToolTip(details_);
    setAccessibleDescription(details_);
    setFocusPolicy(details_.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    update();
}

void NameCheckLine::paintEvent(QPaintEvent*) {
    if (summary_.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Leaves at least 2 pixels above and below: at height 20 and font height 15 the badge is 15
    // wide and starts at 2.
    const int side = std::min(height() - 4, fontMetrics().height());
    const QRect badge(2, (height() - side) / 2, side, side);
    painter.setPen(Qt::NoPen);
    const bool note = findings_summary_.isEmpty();
    painter.setBrush(note ? kNoteColour : has_errors_ ? kErrorColour : kWarningColour);
    painter.drawEllipse(badge);
    painter.setPen(Qt::white);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(badge, Qt::AlignCenter, note ? QStringLiteral("i") : QStringLiteral("!"));

    // Back to the normal font, because fontMetrics() measures that one when the text is elided.
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect text_box = rect().adjusted(badge.right() + 5, 0, -2, 0);
    painter.drawText(text_box, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(summary_, Qt::ElideRight, text_box.width()));
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the
        // smaller box.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void NameCheckLine::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that was pressed, even when the pointer has left it, so
    // dragging off the line cancels the click.
    if (event->button() == Qt::LeftButton && !details_.isEmpty() &&
        rect().contains(event->position().toPoint())) {
        emit DetailsRequested();
    }
    event->accept();
}

void NameCheckLine::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (!details_.isEmpty() &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        emit DetailsRequested();
        event->accept();
        return;
    }
    // The base class ignores the key, so it travels on to the parent widget; without details,
    // Space does so too.
    QWidget::keyPressEvent(event);
}

}  // namespace glyphwick
