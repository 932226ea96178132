/*
 * Builds a grid with one line of widgets per mode item and fills it from rows matched purely by
 * index. The constructor follows the order of EveryGameItems, so Show needs its rows in that order
 * too. Buttons change nothing themselves: they emit a signal carrying their row's mode. The first
 * time the dialog appears it sizes itself to its contents, so the rows should be filled before
 * that.
 */
#include "window/EveryGameWindow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "check/FindingText.h"
#include "check/NameEngines.h"
#include "output/EveryGame.h"
#include "window/OutputBox.h"

namespace glyphwick {

namespace {

// A string_view need not end in a null character, so its length is passed along.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// translate reads up to a null character, so this relies on EngineName giving text that ends in
// one.
QString EngineText(Engine engine) {
    return QCoreApplication::translate("NameCheck", EngineName(engine).data());
}

const QColor kErrorColour(170, 0, 0);
const QColor kWarningColour(160, 80, 0);

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Only differences are written, so refilling with the same name does not disturb the labels. The
// tooltip text doubles as the accessible description, which gives screen readers the details as
// well.
void SetText(QLabel* label, const QString& text, const QString& details) {
    if (label->text() != text) {
        label->setText(text);
    }
    if (label->toolTip() != details) {
        label->setToolTip(details);
        label->setAccessibleDescription(details);
    }
}

}  // namespace

EveryGameWindow::EveryGameWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("EveryGame"));
    setWindowTitle(tr("Every game"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("The name as each game's mode writes it. Colours become the nearest each game has."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    // The rows scroll where the screen is too small for all of them (a large display scale).
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("EveryGameRows"));
    // Lets the table grow with the scroll area; without it the column stretches below would have
    // no spare width to share.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* table = new QWidget(scroll);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    scroll->setWidget(table);
    layout->addWidget(scroll, 1);
    const QStringList headers = {tr("Game"), tr("Command line"), tr("Bytes"), tr("Name check")};
    for (int column = 0; column < headers.size(); ++column) {
        auto* header =
            new QLabel(QStringLiteral("<b>%1</b>").arg(headers[column].toHtmlEscaped()), table);
        // The byte counts are right-aligned numbers; their heading goes with them.
        grid->addWidget(header, 0, column, column == 2 ? Qt::AlignRight : Qt::Alignment());
    }
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);

    const std::span<const ModeItem> items = EveryGameItems();
    rows_.reserve(items.size());
    int line = 1;
    for (const ModeItem item : items) {
        const ModeItemInfo& info = InfoOf(item);
        const QString id = FromView(info.object_name);
        const QString game = FromView(info.caption);
        // The row's widgets start as children of the dialog; adding them to the grid moves them
        // under table, so they scroll with it.
        auto* name = new QLabel(game, this);
        Row row{item,
                new OutputBox(this),
                new QLabel(this),
                new QLabel(this),
                new QPushButton(tr("Copy"), this),
                new QPushButton(tr("Use this mode"), this)};
        name->setObjectName(QStringLiteral("EveryGameName_") + id);
        row.line->setObjectName(QStringLiteral("EveryGameLine_") + id);
        row.bytes->setObjectName(QStringLiteral("EveryGameBytes_") + id);
        row.check->setObjectName(QStringLiteral("EveryGameCheck_") + id);
        row.copy->setObjectName(QStringLiteral("EveryGameCopy_") + id);
        row.use->setObjectName(QStringLiteral("EveryGameUse_") + id);
        name->setBuddy(row.line);
        row.line->setMinimumWidth(row.line->fontMetrics().averageCharWidth() * 48);
        row.line->setAccessibleName(tr("Command line for %1").arg(game));
        row.bytes->setAccessibleName(tr("Bytes for %1").arg(game));
        row.check->setAccessibleName(tr("Name check for %1").arg(game));
        row.copy->setAccessibleName(tr("Copy the command line for %1").arg(game));
        row.use->setAccessibleName(tr("Use the mode %1").arg(game));
        row.bytes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.check->setTextFormat(Qt::PlainText);
        for (QPushButton* button : {row.copy, row.use}) {
            // Push buttons in a QDialog are auto-default, so Enter could otherwise press one of
            // them.
            button->setAutoDefault(false);
        }
        grid->addWidget(name, line, 0);
        grid->addWidget(row.line, line, 1);
        grid->addWidget(row.bytes, line, 2);
        grid->addWidget(row.check, line, 3);
        grid->addWidget(row.copy, line, 4);
        grid->addWidget(row.use, line, 5);
        connect(row.copy, &QPushButton::clicked, this, [this, item] { emit CopyRequested(item); });
        connect(row.use, &QPushButton::clicked, this, [this, item] { emit UseRequested(item); });
        // Row holds plain pointers to widgets that Qt's parent chain owns, so the stored copy
        // refers to the same widgets.
        rows_.push_back(row);
        ++line;
    }
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("EveryGameClose"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void EveryGameWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Fitting happens once, so a size and place chosen by the user survive closing and reopening.
    if (fitted_) {
        return;
    }
    fitted_ = true;
    // All rows without scrolling where the screen has room, else as much as it has.
    const auto* scroll = findChild<QScrollArea*>(QStringLiteral("EveryGameRows"));
    const QSize rows = scroll->widget()->sizeHint();
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * scroll->frameWidth() + 4;
    // The dialog's own hint counts the scroll area at its small hint, so that share is swapped for
    // the full height of the rows. With a hint of 400, a scroll hint of 250, rows of 500 and a
    // frame of 4, the height is 400 - 250 + 500 + 4 = 654. The scroll bar's width is included, so
    // that its appearing does not squeeze the columns.
    QSize wanted(rows.width() + margins.left() + margins.right() + frame +
                     scroll->verticalScrollBar()->sizeHint().width(),
                 sizeHint().height() - scroll->sizeHint().height() + rows.height() + frame);
    const QScreen* shown_on = screen();
    const QRect room = shown_on != nullptr ? shown_on->availableGeometry() : QRect();
    if (room.isValid()) {
        // At most nine tenths of the free screen: an area of 1920 by 1040 allows 1728 by 936.
        wanted = wanted.boundedTo(room.size() * 9 / 10);
    }
    // The minimum is applied last and so wins over the screen limit.
    resize(wanted.expandedTo(minimumSizeHint()));
    if (parentWidget() != nullptr) {
        // Follows the resize, because rect() must already have the new size for the centring. The
        // parent's geometry is in screen coordinates only if the parent is a top-level window.
        QPoint at = parentWidget()->geometry().center() - rect().center();
        if (room.isValid()) {
            // std::clamp needs its upper bound not below its lower one, which max ensures. With a
            // screen from 0 to 1919 and a width of 2000, the upper bound would be -81; it becomes
            // 0 and the window starts at the left edge.
            at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width())));
            at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - height())));
        }
        move(at);
    }
}

void EveryGameWindow::Show(const std::vector<GameRow>& rows, ModeItem current) {
    // Stops at the shorter of the two lists; lines beyond it keep what they showed.
    for (std::size_t i = 0; i < rows_.size() && i < rows.size(); ++i) {
        Row& row = rows_[i];
        const GameRow& game = rows[i];
        row.line->SetBytes(game.command_line);
        row.use->setEnabled(game.item != current);

        const auto bytes = static_cast<int>(game.name.raw.size());
        QString bytes_text = QString::number(bytes);
        QStringList limits;
        for (const NameLimit& limit : game.limits) {
            limits << tr("%1 keeps %n bytes", nullptr, limit.bytes).arg(EngineText(limit.engine));
        }
        // Only the first limit goes into the visible text, while the tooltip lists them all. A
        // name of 34 bytes with a first limit of 31 reads "34 / 31".
        if (!game.limits.empty()) {
            bytes_text += QStringLiteral(" / ") + QString::number(game.limits.front().bytes);
        }
        SetText(row.bytes, bytes_text,
                limits.isEmpty() ? tr("No limit is known for this game.") : limits.join('\n'));

        // The summary becomes the label's text, the details its tooltip.
        QStringList summary;
        QStringList details;
        if (!game.name.lacking.empty()) {
            summary << tr("%n glyphs missing", nullptr, static_cast<int>(game.name.lacking.size()));
            for (const LackingGlyph& lacking : game.name.lacking) {
                details << tr("This game has no glyph for %1 (glyph %2 of the name): it is left "
                              "out.")
                               .arg(ByteName(lacking.byte))
                               .arg(lacking.glyph);
            }
        }
        const int errors = game.check.Count(Severity::kError);
        const int warnings = game.check.Count(Severity::kWarning);
        if (errors > 0) {
            summary << tr("%n errors", nullptr, errors);
        }
        if (warnings > 0) {
            summary << tr("%n warnings", nullptr, warnings);
        }
        // Two passes put the errors before the warnings and keep the order of the findings within
        // each group.
        for (const Severity severity : {Severity::kError, Severity::kWarning}) {
            for (const NameFinding& finding : game.check.Findings()) {
                if (finding.severity == severity) {
                    details << Describe(finding);
                }
            }
        }
        // Goes into the details alone, so a name that is merely recoloured still reads "No
        // problems found".
        if (game.name.recoloured > 0) {
            details << tr("%n glyphs take the nearest colour this game has", nullptr,
                          game.name.recoloured);
        }
        const QString text = summary.isEmpty() ? tr("No problems found") : summary.join(", ");
        SetText(row.check, text, details.join('\n'));
        // Errors outrank warnings: one error and three warnings give 2. Missing glyphs change the
        // text, but the colour follows the check's counts alone.
        const int state = errors > 0 ? 2 : warnings > 0 ? 1 : 0;
        // shown_state starts at -1, which no state equals, so the first fill sets the colour and
        // later fills touch the palette only on a change.
        if (state != row.shown_state) {
            row.shown_state = state;
            SetTextColour(row.check, state == 2   ? kErrorColour
                                     : state == 1 ? kWarningColour
                                                  : palette().color(QPalette::WindowText));
        }
        const int too_long = game.TooLong() ? 1 : 0;
        if (too_long != row.shown_long) {
            row.shown_long = too_long;
            SetTextColour(row.bytes,
                          too_long != 0 ? kErrorColour : palette().color(QPalette::WindowText));
        }
    }
}

// A row out of range gives an empty string.
QString EveryGameWindow::BytesText(std::size_t row) const {
    return row < rows_.size() ? rows_[row].bytes->text() : QString();
}

QString EveryGameWindow::CheckText(std::size_t row) const {
    return row < rows_.size() ? rows_[row].check->text() : QString();
}

}  // namespace glyphwick
