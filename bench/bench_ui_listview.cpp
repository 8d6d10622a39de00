// The list view's fill as the answer table does it: per row one insert, three sub-item
// texts and an immediate repaint, on a shown window of the program's size.
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ListCtrlWidget.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void FillRows(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CListCtrl list;
    list.CreateControl(nullptr, 59648);
    for (int c = 0; c < 4; ++c)
        list.InsertColumn(c, "R1", LVCFMT_LEFT, 120);
    list.GetWidget()->resize(510, 180);
    list.GetWidget()->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        list.DeleteAllItems();
        list.UpdateWindow();
        for (int i = 0; i < rows; ++i) {
            const int item = list.InsertItem(i, "4.7k");
            list.SetItemText(item, 1, "330.0 ");
            list.SetItemText(item, 2, "5.030k");
            list.SetItemText(item, 3, " +0.600 %");
            list.UpdateWindow();
        }
    }
    state.counters["rows_painted_per_fill"] =
        static_cast<double>(list.GetListWidget()->PaintedRows()) / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(FillRows)->Arg(999)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
