#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <utility>

#include "editor/NameEditor.h"
#include "modes/GameModes.h"
#include "output/OutputCommands.h"
#include "support/FakeServices.h"

namespace glyphwick::testing {

// A started program's model over a temporary data folder, with output commands whose work
// folders lie in a temporary folder too. Files written by tests go into Dir().
class OutputWorld {
    // First, so the folders exist before the modes and commands are built over them.
    QTemporaryDir data_;
    QTemporaryDir files_;

  public:
    OutputWorld();

    // False when the temporary folders could not be made.
    bool Ready() const { return ready_; }

    QString Dir() const { return files_.path(); }
    QString PathOf(const QString& name) const { return files_.filePath(name); }
    // The folders work files go to, first choice first.
    QString FirstWorkDir() const { return files_.filePath(QStringLiteral("exe")); }
    QString SecondWorkDir() const { return files_.filePath(QStringLiteral("appdata/glyphwick")); }

    void Enter(ModeItem item) { modes.Choose(item); }
    void Place(std::initializer_list<int> cells);

    // Replaces the commands with ones built from other settings.
    void Configure(OutputSettings settings);

    FakeServices services;
    NameEditor editor{services};
    GameModes modes;
    std::unique_ptr<OutputCommands> commands;

  private:
    bool ready_ = false;
};

QByteArray ReadBytes(const QString& path);
bool WriteBytes(const QString& path, const QByteArray& bytes);
QByteArray Bytes(const std::string& text);
// Names of the entries of dir, sorted, hidden ones included.
QStringList EntriesOf(const QString& dir);
#ifndef _WIN32
// Makes a FIFO at path.
bool MakeFifo(const QString& path);
#endif

}  // namespace glyphwick::testing
