#pragma once

#include <QObject>
#include <string>

class QPushButton;
class QWidget;

namespace glyphwick {

class OutputBox;

// The Source frame: the Raw Source Code and Command Line boxes, each with its Copy button.
class SourceFrame : public QObject {
    Q_OBJECT

  public:
    // Builds the frame (Frame7) inside window.
    explicit SourceFrame(QWidget* window);

    void Show(const std::string& raw_source, const std::string& command_line);

    OutputBox* RawSourceBox() const { return raw_source_; }
    OutputBox* CommandLineBox() const { return command_line_; }
    QPushButton* CopyRawButton() const { return copy_raw_; }
    QPushButton* CopyCommandButton() const { return copy_command_; }

  private:
    OutputBox* raw_source_ = nullptr;
    OutputBox* command_line_ = nullptr;
    QPushButton* copy_raw_ = nullptr;
    QPushButton* copy_command_ = nullptr;
};

}  // namespace glyphwick
