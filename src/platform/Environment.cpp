/*
 * Fills in an Open dialog request with a single filter and returns it without showing a dialog.
 * The start folder is read from the environment anew for each request.
 */
#include "platform/Environment.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace glyphwick {

QString InitialDialogFolder() {
    return qEnvironmentVariable("WinDir");
}

FileDialogRequest OpenFileRequest(const QString& description, const QString& pattern) {
    FileDialogRequest request;
    request.kind = FileDialogKind::kOpen;
    request.title = QCoreApplication::translate("Environment", "Open");
    request.filters = {{description, pattern}};
    request.filter_index = 1;
    request.initial_dir = InitialDialogFolder();
    request.start_name = pattern;
    request.file_must_exist = true;
    request.path_must_exist = true;
    return request;
}

}  // namespace glyphwick
