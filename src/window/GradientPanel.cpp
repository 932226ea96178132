/*
 * Lets the user edit a gradient and shows it on the name as they do. The edits change gradient_
 * and end in ShowLive, which puts back the name state saved by Open and colours it afresh, so one
 * preview never builds on another. The bar reads the same gradient_ through a pointer and sends
 * its wishes back as signals. Apply restores the saved state and repeats the last fit as one
 * change, while Cancel only restores. open_ marks the time between Open and either of these, and
 * outside it no edit touches the editor.
 */
#include "window/GradientPanel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "modes/GameModes.h"
#include "platform/AppSettings.h"
#include "platform/Services.h"
#include "window/GradientBar.h"

namespace glyphwick {

namespace {
// FillPresets and the handler for a chosen preset both rely on this order: box index 3 is recent
// gradient 0, index 4 is recent gradient 1. Another fixed preset needs a new branch there and a
// higher number here.
constexpr int kFirstRecent = 3;  // presets before the recent gradients
}  // namespace

GradientPanel::GradientPanel(Wiring wiring, QWidget* parent)
    : QDialog(parent), wiring_(std::move(wiring)) {
    setObjectName(QStringLiteral("GradientPanel"));
    setWindowTitle(tr("Gradient"));
    // The name shows the gradient until Apply or Cancel: the window waits meanwhile.
    setWindowModality(Qt::WindowModal);
    // The settings may be null; the panel then loads no recent gradients.
    if (wiring_.settings != nullptr) {
        recent_.Load(*wiring_.settings);
    }

    auto* layout = new QVBoxLayout(this);
    auto* preset_row = new QHBoxLayout;
    auto* preset_label = new QLabel(tr("&Preset:"), this);
    presets_ = new QComboBox(this);
    presets_->setObjectName(QStringLiteral("GradientPresets"));
    preset_label->setBuddy(presets_);
    preset_row->addWidget(preset_label);
    preset_row->addWidget(presets_, 1);
    layout->addLayout(preset_row);

    bar_ = new GradientBar(this);
    bar_->setObjectName(QStringLiteral("GradientBar"));
    // The bar keeps a pointer to the member, so edits made in place need only a repaint to show.
    bar_->SetGradient(&gradient_);
    layout->addWidget(bar_);

    auto* buttons_row = new QHBoxLayout;
    add_ = new QPushButton(tr("&Add stop"), this);
    remove_ = new QPushButton(tr("Re&move stop"), this);
    auto* colour = new QPushButton(tr("Stop &colour…"), this);
    auto* reverse = new QPushButton(tr("&Reverse"), this);
    add_->setObjectName(QStringLiteral("AddStop"));
    remove_->setObjectName(QStringLiteral("RemoveStop"));
    colour->setObjectName(QStringLiteral("StopColour"));
    reverse->setObjectName(QStringLiteral("Reverse"));
    for (QPushButton* button : {add_, remove_, colour, reverse}) {
        // A dialog's push buttons are auto-default unless told otherwise, and one with the focus
        // would take Enter away from Apply.
        button->setAutoDefault(false);
        buttons_row->addWidget(button);
    }
    layout->addLayout(buttons_row);

    auto* spread = new QGroupBox(tr("Colours"), this);
    auto* spread_row = new QHBoxLayout(spread);
    per_glyph_button_ = new QRadioButton(tr("Per &glyph"), spread);
    per_word_button_ = new QRadioButton(tr("Per &word"), spread);
    // Matches the starting value of per_word_, and is set before the toggled signal is connected,
    // so building the panel triggers no preview.
    per_glyph_button_->setChecked(true);
    spread_row->addWidget(per_glyph_button_);
    spread_row->addWidget(per_word_button_);
    layout->addWidget(spread);

    fit_label_ = new QLabel(this);
    fit_label_->setObjectName(QStringLiteral("GradientFit"));
    fit_label_->setWordWrap(true);
    // Three lines are kept free, so the layout need not shift when the message changes between a
    // short one and a wrapped one.
    fit_label_->setMinimumHeight(fit_label_->fontMetrics().lineSpacing() * 3);
    layout->addWidget(fit_label_);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Apply)->setText(tr("&Apply"));
    box->button(QDialogButtonBox::Apply)->setDefault(true);
    box->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    layout->addWidget(box);
    // Apply has the apply role, for which the button box does not emit accepted, so its click is
    // connected directly. Cancel arrives through rejected.
    connect(box->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &GradientPanel::accept);
    connect(box, &QDialogButtonBox::rejected, this, &GradientPanel::reject);

    connect(bar_, &GradientBar::StopMoved, this, [this](int index, double position) {
        gradient_.MoveStop(index, position);
        bar_->SetCurrentStop(index);
        ShowLive();
    });
    // Shared by the double click on the bar and the Add button. When AddStop refuses, the current
    // stop and the preview stay as they are; otherwise the stop at the index it hands back becomes
    // current.
    const auto add_at = [this](double position) {
        int index = 0;
        if (gradient_.AddStop(position, &index)) {
            bar_->SetCurrentStop(index);
            ShowLive();
        }
    };
    connect(bar_, &GradientBar::StopAdded, this, add_at);
    connect(bar_, &GradientBar::RemoveRequested, this, [this](int index) {
        if (gradient_.RemoveStop(index)) {
            // The same index now means the following stop, except after removing the last one:
            // with three stops and index 2 removed, two remain and min(2, 1) selects stop 1.
            bar_->SetCurrentStop(std::min(index, gradient_.StopCount() - 1));
            ShowLive();
        }
    });
    connect(bar_, &GradientBar::ColourRequested, this, [this](int) { ChooseStopColour(); });
    connect(add_, &QPushButton::clicked, this, [this, add_at] {
        // Halfway between the current stop and the next (or the one before, at the end).
        const auto& stops = gradient_.Stops();
        // With stops at 0, 0.5 and 1, current stop 1 gives (0.5 + 1) / 2 = 0.75, and so does the
        // last stop, which looks back to 0.5. The fallback of 1.0 serves only a lone stop.
        const auto i = static_cast<std::size_t>(bar_->CurrentStop());
        const double here = stops[i].position;
        const double there =
            i + 1 < stops.size() ? stops[i + 1].position : (i > 0 ? stops[i - 1].position : 1.0);
        add_at((here + there) / 2);
    });
    // Emits the bar's own signal, so the button and the bar's Delete key share one handler with
    // its limit and its choice of the next stop.
    connect(remove_, &QPushButton::clicked, this,
            [this] { emit bar_->RemoveRequested(bar_->CurrentStop()); });
    connect(colour, &QPushButton::clicked, this, &GradientPanel::ChooseStopColour);
    connect(reverse, &QPushButton::clicked, this, [this] {
        gradient_.Reverse();
        // Keeps the same stop current at its mirrored place: of four stops, index 0 becomes 4 - 1
        // - 0 = 3.
        bar_->SetCurrentStop(gradient_.StopCount() - 1 - bar_->CurrentStop());
        ShowLive();
    });
    // The two radio buttons exclude each other, so this one toggles whichever is clicked, and
    // listening to it alone gives one preview per switch.
    connect(per_word_button_, &QRadioButton::toggled, this, [this](bool on) {
        per_word_ = on;
        ShowLive();
    });
    // The activated signal comes only from a choice by the user, so refilling the box in
    // FillPresets does not replace the gradient.
    connect(presets_, &QComboBox::activated, this, [this](int index) {
        if (index == 0) {
            SetGradient(Gradient::Rainbow());
        } else if (index == 1) {
            SetGradient(Gradient::Fire());
        } else if (index == 2) {
            SetGradient(Gradient::Ice());
        } else if (index - kFirstRecent < static_cast<int>(recent_.All().size())) {
            SetGradient(recent_.All()[static_cast<std::size_t>(index - kFirstRecent)]);
        }
    });
    FillPresets();
}

void GradientPanel::FillPresets() {
    // Emptied first because accept fills the box again once the recent gradients have changed.
    presets_->clear();
    presets_->addItem(tr("Rainbow"));
    presets_->addItem(tr("Fire"));
    presets_->addItem(tr("Ice"));
    for (std::size_t i = 0; i < recent_.All().size(); ++i) {
        presets_->addItem(tr("Recent %1").arg(i + 1));
        presets_->setItemData(presets_->count() - 1, recent_.All()[i].ToText(), Qt::ToolTipRole);
    }
}

void GradientPanel::Open() {
    // The state must be saved and open_ set before ShowLive, which restores that state and skips
    // the editor while open_ is false.
    before_ = wiring_.editor.SaveState();
    open_ = true;
    ShowLive();
    show();
    raise();
    activateWindow();
    bar_->setFocus();
}

void GradientPanel::SetGradient(const Gradient& gradient) {
    gradient_ = gradient;
    bar_->SetGradient(&gradient_);
    // The old index could lie beyond the end of a gradient with fewer stops, so the first stop
    // becomes current.
    bar_->SetCurrentStop(0);
    ShowLive();
}

// Only checks the button; its toggled handler updates per_word_ and the preview. Asking for the
// mode already set emits nothing.
void GradientPanel::SetPerWord(bool per_word) {
    (per_word ? per_word_button_ : per_glyph_button_)->setChecked(true);
}

int GradientPanel::CurrentStop() const {
    return bar_->CurrentStop();
}

void GradientPanel::ChooseStopColour() {
    const int index = bar_->CurrentStop();
    const std::optional<std::uint32_t> rgb = wiring_.services.ChooseColour(
        tr("Stop colour"), gradient_.Stops()[static_cast<std::size_t>(index)].rgb);
    // No colour means the choice was called off, and the stop keeps the one it has.
    if (!rgb) {
        return;
    }
    gradient_.SetStopColour(index, *rgb);
    ShowLive();
}

// Brings the buttons, the bar, the name and the message into line with gradient_. It must follow
// each change to the gradient or to per_word_. Before Open it stops after the buttons and the bar,
// as there is no saved state to colour.
void GradientPanel::ShowLive() {
    add_->setEnabled(gradient_.StopCount() < Gradient::kMaxStops);
    remove_->setEnabled(gradient_.StopCount() > Gradient::kMinStops);
    bar_->update();
    if (!open_) {
        return;
    }
    // The plain name has to be back before the fit is worked out, or the fit would start from the
    // colours of the last preview. fit_ is then kept for FitText and for accept.
    wiring_.editor.RestoreState(before_);
    ColourStudio studio(wiring_.editor, wiring_.modes);
    fit_ = studio.FitGradient(gradient_, per_word_);
    studio.Apply(fit_);
    fit_label_->setText(FitText());
    wiring_.refresh();
}

QString GradientPanel::FitText() const {
    switch (fit_.means) {
        case ColourStudio::Means::kNone:
            return tr("This game has no colours for a name.");
        case ColourStudio::Means::kHalves:
            return tr(
                "Quake charsets colour a glyph by its half: each glyph takes the white or "
                "the brown copy, and a digit also the gold one, whichever lies nearest the "
                "gradient. %n colour step(s).",
                nullptr, fit_.steps);
        // Only colour codes take up bytes in the name, so only this case goes on to the texts
        // about length.
        case ColourStudio::Means::kCodes:
            break;
    }
    if (fit_.glyphs == 0) {
        return tr("No glyphs to colour.");
    }
    const QString steps = tr("%n colour step(s)", nullptr, fit_.steps);
    if (!fit_.limit) {
        return tr("%1 bytes, %2").arg(fit_.bytes).arg(steps);
    }
    // Tested before the fitting text, since here even the shortest attempt went over the limit.
    if (!fit_.fits) {
        return tr("too long: %1 of %2 bytes even in one colour").arg(fit_.bytes).arg(*fit_.limit);
    }
    QString text = tr("fits: %1 of %2 bytes, %3").arg(fit_.bytes).arg(*fit_.limit).arg(steps);
    if (fit_.coarsened) {
        text += tr(" (fewer colours, to fit the game's limit)");
    }
    return text;
}

void GradientPanel::accept() {
    if (open_) {
        // Cleared first, so that a second call finds nothing to apply and a late edit cannot start
        // another preview.
        open_ = false;
        // The change must start from the uncoloured name, so that undoing it leads back there and
        // not to the preview.
        wiring_.editor.RestoreState(before_);
        const ColourStudio::Fit fit = fit_;
        wiring_.change([&] { ColourStudio(wiring_.editor, wiring_.modes).Apply(fit); });
        // Runs after the change, so a failure to store the gradient is reported but leaves the
        // name coloured.
        if (const std::optional<QString> error = recent_.Remember(gradient_, wiring_.settings)) {
            wiring_.services.ShowText(
                tr("ERROR - The gradient holds for now but cannot be remembered: %1.").arg(*error));
        }
        FillPresets();
    }
    QDialog::accept();
}

// Escape and the window's close button end here too, as in any QDialog. The refresh is needed
// because the window still shows the last preview.
void GradientPanel::reject() {
    if (open_) {
        open_ = false;
        wiring_.editor.RestoreState(before_);
        wiring_.refresh();
    }
    QDialog::reject();
}

}  // namespace glyphwick
