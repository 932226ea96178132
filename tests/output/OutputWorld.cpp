/*
 * Builds the temporary program model that the output and reopening tests run on, and holds their
 * byte-exact file helpers. The data folder is filled and the commands are built before the modes
 * start up.
 */
#include "OutputWorld.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QDir>
#include <QFile>

#include "support/TestCharsets.h"

namespace glyphwick::testing {

OutputWorld::OutputWorld() : modes(editor, services, data_.path()) {
    // The data folder is written only if both temporary folders exist. A failure is just noted
    // here and construction goes on, so tests must check Ready() first.
    ready_ = data_.isValid() && files_.isValid() && WriteDataFolder(data_.path());
    OutputSettings settings;
    settings.work_dirs = {FirstWorkDir(), SecondWorkDir()};
    settings.links = LinkSettings::Defaults(data_.path());
    Configure(settings);
    modes.StartUp();
}

void OutputWorld::Place(std::initializer_list<int> cells) {
    for (int cell : cells) {
        editor.ClickCell(cell);
    }
}

void OutputWorld::Configure(OutputSettings settings) {
    commands = std::make_unique<OutputCommands>(editor, services, std::move(settings));
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A marker instead of empty bytes, so a missing file does not pass for an empty one.
        return QByteArray("<unreadable>");
    }
    return file.readAll();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList EntriesOf(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

#ifndef _WIN32
bool MakeFifo(const QString& path) {
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}
#endif

}  // namespace glyphwick::testing
