// The reference for start-up time and memory: a bare Qt Widgets program that shows one
// widget of the main window's size and ends like `glyphwick --screenshot FILE` does.
// bare_window --screenshot FILE [--label]: with --label the widget is a label with a line of
// text, which shows what loading the system's fonts alone costs.
#include <QApplication>
#include <QImageWriter>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("bare.png");
    const bool label = argc > 3 && std::strcmp(argv[3], "--label") == 0;
    std::unique_ptr<QWidget> window =
        label ? std::make_unique<QLabel>(QStringLiteral("Glyphwick G2 v4.26"))
              : std::make_unique<QWidget>();
    window->setFixedSize(441, 447);  // the main window's client area
    window->show();
    QTimer::singleShot(0, window.get(), [&] {
        QImageWriter writer(path, "png");
        writer.setQuality(80);  // as glyphwick --screenshot writes it
        QCoreApplication::exit(writer.write(window->grab().toImage()) ? 0 : 1);
    });
    return QApplication::exec();
}
