#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace glyphwick {

class CaptionFrame;
class CharacterMap;
class ColorList;
class GameModes;
class MenuStrip;
class NameCheckLine;
class NameEditor;
class NamePreview;
class OutputBox;
class OutputCommands;
class PixelView;
class PopupMenus;
class Services;

// Form1, the program's one window: the menu strip, the character map, the tool bar with the
// glyph view, colours and Delete Character, the name preview, the two output boxes and the
// mode line, laid out from the twip tables at 15 twips per logical pixel. It owns no state of
// the name: every control shows the model and every event runs a model operation, after
// which all views are refreshed from the model.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    MainWindow(NameEditor& editor, GameModes& modes, OutputCommands& output, Services& services,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Centres the window on the screen and enters the start mode; the caller then shows it.
    void StartUp();

    void Refresh();
    // Hides both hover frames and blanks the glyph view.
    void ClearHover();
    void HoverCell(int n);
    // Pops up the menu of menu-strip item k (0 File, 1 Game, 2 Help, 3 Notepad).
    void PopUpMenu(int item, QPoint global_position);
    void AskExit();
    // Shows every finding of the name check in a message box.
    void ShowNameCheck();

    // The preview strip exactly as the preview shows it, one pixel per logical pixel.
    QImage PreviewImage() const;
    QColor ButtonFaceColour() const;
    const PopupMenus& Menus() const { return *menus_; }

  signals:
    // Yes to the exit question: the program ends at once.
    void QuitRequested();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    void BuildToolBar();
    void BuildSourceFrame();
    void ConnectControls();
    void ConnectMenus();
    void ConnectOutput();
    void ConnectKeys();
    void RefreshNameCheck();
    void FitFont();
    bool CaptionsFit(const QFont& font) const;
    void CentreOnScreen();
    // Runs a model operation, then shows the model's new state.
    template <typename Operation>
    void Run(Operation operation);

    NameEditor& editor_;
    GameModes& modes_;
    OutputCommands& output_;
    Services& services_;

    PopupMenus* menus_ = nullptr;
    MenuStrip* strip_ = nullptr;
    CaptionFrame* character_frame_ = nullptr;
    CaptionFrame* tool_frame_ = nullptr;
    CaptionFrame* preview_frame_ = nullptr;
    CaptionFrame* source_frame_ = nullptr;
    CharacterMap* map_ = nullptr;
    PixelView* map_source_ = nullptr;
    QWidget* tool_panel_ = nullptr;
    PixelView* regular_view_ = nullptr;
    PixelView* enlarged_view_ = nullptr;
    QLabel* char_number_ = nullptr;
    QPushButton* delete_button_ = nullptr;
    ColorList* colour_list_ = nullptr;
    NamePreview* preview_ = nullptr;
    OutputBox* raw_source_box_ = nullptr;
    OutputBox* command_line_box_ = nullptr;
    QPushButton* copy_raw_button_ = nullptr;
    QPushButton* copy_command_button_ = nullptr;
    OutputBox* mode_line_box_ = nullptr;
    NameCheckLine* name_check_ = nullptr;
    bool shown_before_ = false;
};

}  // namespace glyphwick
