#pragma once

#include <QLineEdit>
#include <string>

namespace glyphwick {

// A read-only single-line box that shows Windows-1252 bytes with their control characters
// made visible. The user may still select and copy: what goes to the clipboard is the real
// text of the selected bytes, never the symbols that stand in for control characters.
class OutputBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit OutputBox(QWidget* parent = nullptr);

    void SetBytes(const std::string& bytes);
    const std::string& Bytes() const { return bytes_; }
    // The real text of the selection (one shown character per byte).
    QString SelectedRealText() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void CopySelection();

    std::string bytes_;
};

}  // namespace glyphwick
