#pragma once

#include <QDialog>
#include <functional>

#include "editor/NameEditor.h"
#include "games/Gradient.h"
#include "modes/ColourStudio.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace glyphwick {

class AppSettings;
class GameModes;
class GradientBar;
class Services;

// The gradient panel: its stops moved on a bar and recoloured, presets, Reverse, per glyph or
// per word. The name shows the gradient while the panel is open; Apply keeps it as one undo
// step, Cancel puts the name back. Says how the coded name fits the game.
class GradientPanel : public QDialog {
    Q_OBJECT

  public:
    struct Wiring {
        NameEditor& editor;
        const GameModes& modes;
        Services& services;
        AppSettings* settings;
        std::function<void()> refresh;  // shows the model again
        // Runs an operation as one undoable step.
        std::function<void(const std::function<void()>&)> change;
    };
    GradientPanel(Wiring wiring, QWidget* parent);

    // Opens on the name as it is now.
    void Open();
    const Gradient& CurrentGradient() const { return gradient_; }
    const ColourStudio::Fit& LastFit() const { return fit_; }
    QString FitText() const;
    void SetGradient(const Gradient& gradient);
    void SetPerWord(bool per_word);
    // The stop the keys and buttons act on.
    int CurrentStop() const;

    void accept() override;
    void reject() override;

  private:
    void ShowLive();
    void FillPresets();
    void ChooseStopColour();

    Wiring wiring_;
    Gradient gradient_ = Gradient::Rainbow();
    bool per_word_ = false;
    RecentGradients recent_;
    NameEditor::State before_;
    bool open_ = false;
    ColourStudio::Fit fit_;

    GradientBar* bar_ = nullptr;
    QComboBox* presets_ = nullptr;
    QRadioButton* per_glyph_button_ = nullptr;
    QRadioButton* per_word_button_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QLabel* fit_label_ = nullptr;
};

}  // namespace glyphwick
