// What one paint and one second of animation cost, offscreen and on virtual clocks.
//   build/bench/bench_tarnim

#include "testsupport.h"
#include "paint/sheetpainter.h"
#include "sheet/textlayout.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace tarnim;
using Program = tarnim::test::Plant; ///< The whole program on virtual clocks, started.

namespace {

// Painting the whole window into an image.
void fullPaint(benchmark::State &state)
{
    Program program;
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    const QRegion all(0, 0, kClientWidth, kClientHeight);
    SheetPainter sheetPainter(program.sheet);
    for (auto _ : state) {
        QPainter painter(&image);
        sheetPainter.paint(painter, all);
    }
}
BENCHMARK(fullPaint)->Unit(benchmark::kMillisecond);

// Painting what the handlers of one busy moment changed: at 6000 ms 33 clocks fall due together,
// every clock whose period divides 6000 ms, one of the mixer shaft's pair and the upper trucks'.
void damagedPaint(benchmark::State &state)
{
    Program program;
    FlowSheet &sheet = program.sheet;
    Damage damage;
    sheet.setRepaintCallback([&](const Damage &area) { damage.add(area); });
    program.clock.advanceTo(5999);
    damage.clear();
    program.clock.advanceTo(6000);
    const QRegion typical = damage.region();
    state.counters["rects"] = double(typical.rectCount());
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    SheetPainter sheetPainter(sheet);
    for (auto _ : state) {
        QPainter painter(&image);
        sheetPainter.paint(painter, typical);
    }
}
BENCHMARK(damagedPaint)->Unit(benchmark::kMicrosecond);

// One second of virtual time through every handler, damage recording included.
void oneSecondOfHandlers(benchmark::State &state)
{
    Program program;
    FlowSheet &sheet = program.sheet;
    int repaints = 0;
    sheet.setRepaintCallback([&](const Damage &) { ++repaints; });
    for (auto _ : state)
        program.clock.advance(1000);
    state.counters["repaints/s"] = benchmark::Counter(double(repaints) / double(state.iterations()));
}
BENCHMARK(oneSecondOfHandlers)->Unit(benchmark::kMicrosecond);

// One second of animation as the window shows it: every handler, and a repaint of what changed
// at each moment the clocks fall due (every 30 and every 50 ms), its boxes joined as the window
// joins them.
void oneSecondAnimated(benchmark::State &state)
{
    Program program;
    FlowSheet &sheet = program.sheet;
    Damage damage;
    sheet.setRepaintCallback([&](const Damage &area) { damage.add(area); });
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    SheetPainter sheetPainter(sheet);
    for (auto _ : state) {
        const std::int64_t second = program.clock.now();
        for (std::int64_t ms = second + 1; ms <= second + 1000; ++ms) {
            if (ms % 30 != 0 && ms % 50 != 0)
                continue;
            program.clock.advanceTo(ms);
            QPainter painter(&image);
            sheetPainter.paint(painter, joinedRects(damage.boxes()));
            damage.clear();
        }
    }
}
BENCHMARK(oneSecondAnimated)->Unit(benchmark::kMicrosecond);

// Building the window from its table, text layout included.
void buildSheet(benchmark::State &state)
{
    for (auto _ : state) {
        Program program;
        benchmark::DoNotOptimize(&program);
    }
}
BENCHMARK(buildSheet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
