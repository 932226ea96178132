#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>

namespace glyphwick::bench {

// Counts the paint events of the widgets it is installed on.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop until the counted widgets have painted again after `painted` paints;
// false, with the benchmark stopped on `error`, when that takes over 5 s.
inline bool WaitForPaint(const PaintCounter& counter, int painted, benchmark::State& state,
                         const char* error) {
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == painted) {
        QCoreApplication::processEvents();
        if (waited.elapsed() > 5000) {
            state.SkipWithError(error);
            return false;
        }
    }
    return true;
}

}  // namespace glyphwick::bench
