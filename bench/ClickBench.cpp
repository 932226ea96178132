// A click on a character-map cell of the real main window, until the name preview has
// painted the new glyph. Offscreen, with the charset art from the data folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "PaintWait.h"
#include "editor/NameEditor.h"
#include "modes/GameModes.h"
#include "output/OutputCommands.h"
#include "platform/DataDirectory.h"
#include "support/FakeServices.h"
#include "window/MainWindow.h"

namespace {

using namespace glyphwick;

using bench::PaintCounter;
using bench::WaitForPaint;

// Builds the whole window on fake services and times one mouse click per iteration, from sending
// it until the preview has handled a paint event.
void BM_ClickToRepaint(benchmark::State& state) {
    testing::FakeServices services;
    NameEditor editor(services);
    GameModes modes(editor, services, DataDirectory());
    OutputCommands output(editor, services);
    MainWindow window(editor, modes, output, services);
    window.StartUp();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    QWidget* map = window.findChild<QWidget*>(QStringLiteral("CharMapBG"));
    QWidget* preview = window.findChild<QWidget*>(QStringLiteral("Picture3"));
    if (map == nullptr || preview == nullptr) {
        state.SkipWithError("no CharMapBG or Picture3");
        return;
    }
    PaintCounter counter;
    preview->installEventFilter(&counter);
    // Handles the paints still pending from showing the window, so they are not taken for the
    // answer to the first click.
    QCoreApplication::processEvents();

    int cell = 0;
    for (auto _ : state) {
        // Read before the click: a paint that happens while the click is delivered must already
        // count as new.
        const int painted = counter.paints;
        // The centre of a 16 x 16 pixel cell: cell 37 is column 5, row 2, so (88, 40) in the map.
        const QPoint at = map->mapTo(&window, QPoint(16 * (cell % 16) + 8, 16 * (cell / 16) + 8));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        if (!WaitForPaint(counter, painted, state, "the preview did not repaint within 5 s")) {
            return;
        }
        // 37 shares no factor with 256, so all 256 cells get their turn before one repeats: 0, 37,
        // 74, 111, 148, 185, 222, 3.
        cell = (cell + 37) & 255;
    }
    state.counters["goal_us"] = 1000;
}
BENCHMARK(BM_ClickToRepaint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // QApplication picks its platform plugin when constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
