#pragma once

#include <QString>
#include <QWidget>

#include "check/NameRules.h"

namespace glyphwick {

class NameCheck;

// The line under the mode line that tells what the games of the mode will do with the name:
// a badge (red for errors, orange for warnings), how many there are and the first of them;
// every finding in the tooltip. A note (about the game's font) shows when the name is clean and
// follows the findings in the tooltip and the list. Empty and out of the tab chain when there
// is nothing to tell. A click, Enter or Space asks for everything in a message box.
class NameCheckLine : public QWidget {
    Q_OBJECT

  public:
    explicit NameCheckLine(QWidget* parent = nullptr);

    void Show(const NameCheck& check);
    // A note beside the findings: one line, and the text for the tooltip and the list. An
    // empty summary removes it.
    void SetNote(const QString& summary, const QString& details);

    const QString& Summary() const { return summary_; }
    // Every finding, one a line, then the note.
    const QString& Details() const { return details_; }
    bool ShowsNote() const { return !note_summary_.isEmpty(); }
    bool HasErrors() const { return has_errors_; }

  signals:
    void DetailsRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // What the line shows and lists, from the findings and the note.
    void Update();

    QString findings_summary_;
    QString findings_details_;
    QString note_summary_;
    QString note_details_;
    QString summary_;
    QString details_;
    bool has_errors_ = false;
};

}  // namespace glyphwick
