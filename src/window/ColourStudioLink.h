#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace glyphwick {

class GameModes;
class GradientPanel;
class NameEditor;
class NameInput;
class NamePreview;
class Services;

// Ties the colour studio to the window: the selection of glyphs in the preview and by Ctrl+A,
// a colour of the list painting the selected glyphs, and the gradient panel.
class ColourStudioLink : public QObject {
    Q_OBJECT

  public:
    ColourStudioLink(NameEditor& editor, GameModes& modes, Services& services, NameInput& input,
                     NamePreview& preview, std::function<void()> refresh, QWidget* window);

    // A row of the colour list chosen, as one undo step: the colour in force, and the colour
    // of the selected glyphs.
    void ChooseColour(int row);
    // File > Gradient…: the panel opens on the name as it is.
    void OpenGradientPanel();
    // nullptr until the panel is first opened.
    GradientPanel* Panel() const { return panel_; }
    // Selects the glyphs of the name (Ctrl+A).
    void SelectAll();
    // Tells the selection in the preview's description.
    void Refresh();

  private:
    NameEditor& editor_;
    GameModes& modes_;
    Services& services_;
    NameInput& input_;
    NamePreview& preview_;
    std::function<void()> refresh_;  // shows the model in every view
    QWidget* window_;
    GradientPanel* panel_ = nullptr;
};

}  // namespace glyphwick
