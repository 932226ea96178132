/*
 * Replaces Qt's message handling while the application object connects to the display. The
 * constructor installs GuardMessages and then sets a flag; while it is set, a fatal message ends
 * the process with one line on stderr and qt.qpa messages are dropped. Opened() or the destructor
 * clears the flag, after which the handler stays installed and passes each message on.
 */
#include "app/DisplayGuard.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CommandLine.h"

namespace glyphwick {

namespace {

// Qt's handler is a plain function, so what it needs lives here.
QtMessageHandler qt_handler = nullptr;
bool opening_display = false;
// Borrowed, not copied: the caller's list must outlive the time the flag is set.
const QStringList* start_arguments = nullptr;

void GuardMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (opening_display) {
        if (type == QtFatalMsg) {
            const CommandLine::PlatformError unknown = CommandLine::UnknownPlatform(
                *start_arguments, qEnvironmentVariable("QT_QPA_PLATFORM"), message);
            if (!unknown.error.isEmpty()) {
                if (unknown.from_arguments) {
                    // _Exit runs no destructors or atexit handlers, as the application object is
                    // still being constructed here.
                    std::_Exit(CommandLine::Fail(unknown.error));
                }
                std::fprintf(stderr, "glyphwick: %s.\n", qPrintable(unknown.error));
                std::_Exit(1);
            }
            std::fprintf(stderr,
                         "glyphwick: cannot open a window on the display (DISPLAY=%s, "
                         "WAYLAND_DISPLAY=%s); start it on a desktop or under Xvfb.\n",
                         qgetenv("DISPLAY").constData(), qgetenv("WAYLAND_DISPLAY").constData());
            std::_Exit(1);
        }
        // rfind from position 0 tests for a prefix: "qt.qpa.plugin" is dropped, "default" goes on.
        if (context.category != nullptr && std::string(context.category).rfind("qt.qpa", 0) == 0) {
            return;
        }
    }
    if (qt_handler != nullptr) {
        qt_handler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

}  // namespace

DisplayGuard::DisplayGuard(const QStringList& arguments) {
    start_arguments = &arguments;
    qt_handler = qInstallMessageHandler(GuardMessages);
    opening_display = true;
}

DisplayGuard::~DisplayGuard() {
    opening_display = false;
}

void DisplayGuard::Opened() {
    opening_display = false;
}

}  // namespace glyphwick
