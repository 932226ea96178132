#pragma once

#include <QString>
#include <QWidget>

#include "check/NameRules.h"

namespace glyphwick {

class NameCheck;

// The line under the mode line that tells what the games of the mode will do with the name:
// a badge (red for errors, orange for warnings), how many there are and the first of them;
// every finding in the tooltip. Empty and out of the tab chain for a clean name. A click, Enter
// or Space asks for all findings in a message box.
class NameCheckLine : public QWidget {
    Q_OBJECT

  public:
    explicit NameCheckLine(QWidget* parent = nullptr);

    void Show(const NameCheck& check);

    const QString& Summary() const { return summary_; }
    // Every finding, one a line.
    const QString& Details() const { return details_; }
    bool HasErrors() const { return has_errors_; }

  signals:
    void DetailsRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString summary_;
    QString details_;
    bool has_errors_ = false;
};

}  // namespace glyphwick
