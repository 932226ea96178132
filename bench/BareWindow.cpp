// The reference for start-up time and memory: a bare Qt Widgets program that shows one
// widget of the main window's size and ends like `glyphwick --screenshot FILE` does.
// bare_window --screenshot FILE [--label] [--size WIDTHxHEIGHT]: with --label the widget is a
// label with a line of text, which shows what loading the system's fonts alone costs. bench/
// run.sh passes the size of glyphwick's own screenshot, so both draw and write as many pixels.
#include <QApplication>
#include <QImageWriter>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype screenshot = arguments.indexOf(QStringLiteral("--screenshot"));
    const QString path = screenshot >= 0 && screenshot + 1 < arguments.size()
                             ? arguments.at(screenshot + 1)
                             : QStringLiteral("bare.png");
    const bool label = arguments.contains(QStringLiteral("--label"));
    QSize size(441, 470);  // the main window's client area
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--size"));
        at >= 0 && at + 1 < arguments.size()) {
        const QStringList sides = arguments.at(at + 1).split(QLatin1Char('x'));
        bool width_ok = false;
        bool height_ok = false;
        const QSize asked(sides.value(0).toInt(&width_ok), sides.value(1).toInt(&height_ok));
        if (sides.size() == 2 && width_ok && height_ok && !asked.isEmpty()) {
            size = asked;
        }
    }
    std::unique_ptr<QWidget> window =
        label ? std::make_unique<QLabel>(QStringLiteral("Glyphwick G2 v4.26"))
              : std::make_unique<QWidget>();
    window->setFixedSize(size);
    window->show();
    QTimer::singleShot(0, window.get(), [&] {
        QImageWriter writer(path, "png");
        writer.setQuality(80);  // as glyphwick --screenshot writes it
        QCoreApplication::exit(writer.write(window->grab().toImage()) ? 0 : 1);
    });
    return QApplication::exec();
}
