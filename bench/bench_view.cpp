// Speed of the answer table in the program's own window, shown on the offscreen
// platform so that painting really happens: a fill of 999 rows painted one by one, a
// whole execute of an E24 search that finds 704 answers, for comparison what one
// repaint of the whole window costs (the price a row would pay without partial painting),
// and the fill of 999 rows of the extended table at its widest.
#include "engine/AnswerList.h"
#include "document/PairoDoc.h"
#include "engine/CombinationCalc.h"
#include "networks/NetworkSearch.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListCtrlWidget.h"
#include "resources/Resource.h"
#include "ui/MainFrame.h"
#include "ui/PairoApp.h"
#include "ui/PairoView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QThread>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// The program as app/main.cpp starts it, on a store in memory.
class CProgram {
public:
    CProgram()
        : m_boxes([this](std::string_view text, unsigned) {
              m_strLastBox = std::string(text);
              return IDOK;
          })
    {
        m_app.SetProfile(&m_profile);
        m_app.SetCommandLine({});
        m_bStarted = m_app.InitInstance();
        if (!m_bStarted)
            return;
        // Painting happens only once the window is on the (offscreen) screen.
        QElapsedTimer waited;
        waited.start();
        QWindow* window = Frame().GetMainWindow()->windowHandle();
        while ((window == nullptr || !window->isExposed()) && waited.elapsed() < 5000) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
            window = Frame().GetMainWindow()->windowHandle();
        }
        m_bStarted = window != nullptr && window->isExposed();
        QCoreApplication::processEvents();
    }

    bool Started() const { return m_bStarted; }
    CMainFrame& Frame() const { return *static_cast<CMainFrame*>(m_app.m_pMainWnd); }
    CPairoView& View() const { return *dynamic_cast<CPairoView*>(Frame().GetActiveView()); }
    CListCtrlWidget& List() const { return *View().GetListWidget(); }

    std::string m_strLastBox;

private:
    CMemoryProfile m_profile;
    CPairoApp m_app;
    CScopedMessageBoxHandler m_boxes;  // a message would stop the run; it is reported instead
    bool m_bStarted = false;
};

CProgram* g_pProgram = nullptr;

// Lets the window catch up with what happened outside the timed part.
void SettleUntimed(benchmark::State& state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

void BM_Fill999RowsPaintedOneByOne(benchmark::State& state)
{
    CProgram& program = *g_pProgram;
    CAnswerList answers;
    for (int i = 0; i < 999; ++i)
        answers.Add(100.0 + i, 4700.0 - i, 4800.0 + i * 0.5, (i % 200 - 100) * 0.01);
    const long long paintedBefore = program.List().PaintedRows();
    for (auto _ : state) {
        // The re-sort outcome empties the table and fills it row by row, as after a click.
        program.View().OnUpdate(nullptr, CALC_RESORTED, &answers);
        SettleUntimed(state);
    }
    if (program.View().GetItemCount() != 999)
        state.SkipWithError("the table does not hold 999 rows");
    const double fills = static_cast<double>(state.iterations());
    state.counters["painted_rows_per_fill"] =
        static_cast<double>(program.List().PaintedRows() - paintedBefore) / fills;
    state.counters["rows"] = 999;
}
BENCHMARK(BM_Fill999RowsPaintedOneByOne)->Unit(benchmark::kMillisecond);

void BM_ExecuteE24NonInvertingGain(benchmark::State& state)
{
    CProgram& program = *g_pProgram;
    CMainFrame& frame = program.Frame();
    CDialogBar& bar = frame.m_wndOperateBar;
    bar.GetDlgItemAs<CComboBox>(IDC_CALC_TYPE)->SetCurSel(3);  // 非反転増幅
    bar.SetDlgItemText(IDC_TARGET, "1.5");
    bar.CheckRadioButton(IDC_E6, IDC_E24, IDC_E24);
    bar.SetDlgItemText(IDC_ERR_LIMIT, "5");
    const long long paintedBefore = program.List().PaintedRows();
    for (auto _ : state) {
        frame.SendCommand(IDC_EXECUTE);  // as a click on "実行"
        SettleUntimed(state);
    }
    if (program.View().GetItemCount() != 704 || !program.m_strLastBox.empty())
        state.SkipWithError(("the search did not show 704 answers: " + program.m_strLastBox).c_str());
    const double runs = static_cast<double>(state.iterations());
    state.counters["painted_rows_per_run"] = static_cast<double>(program.List().PaintedRows() - paintedBefore) / runs;
    state.counters["rows"] = program.View().GetItemCount();
}
BENCHMARK(BM_ExecuteE24NonInvertingGain)->Unit(benchmark::kMillisecond);

void BM_WholeWindowRepaint(benchmark::State& state)
{
    CProgram& program = *g_pProgram;
    QMainWindow* main = program.Frame().GetMainWindow();
    const long long paintedBefore = program.List().PaintedRows();
    const QList<QWidget*> parts = main->findChildren<QWidget*>();
    for (auto _ : state) {
        main->update();
        for (QWidget* part : parts)
            part->update();
        program.Frame().UpdateWindow();
    }
    state.counters["painted_rows_per_repaint"] =
        static_cast<double>(program.List().PaintedRows() - paintedBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeWindowRepaint)->Unit(benchmark::kMicrosecond);

// The extended table at its widest (構成, R1 to R4, the worst case) in the window grown
// for the extended bar: 999 rows refilled one by one as after a caption click, beside
// the base fill above. Goal: at most 100 ms.
void BM_Fill999ExtendedRowsPaintedOneByOne(benchmark::State& state)
{
    CProgram& program = *g_pProgram;
    CMainFrame& frame = program.Frame();
    frame.SendCommand(ID_VIEW_EXTENDED_BAR);
    QCoreApplication::processEvents();
    std::vector<CNetworkAnswer> rows;
    for (int i = 0; i < 999; ++i) {
        CNetworkAnswer a;
        a.m_nShape = 20;
        a.m_nCount = 4;
        a.m_dR = {100.0 + i, 4700.0 - i, 1.5e6 + i, 22.0};
        a.m_dValue = 4800.0 + i * 0.5;
        a.m_dError = (i % 200 - 100) * 0.01;
        a.m_dMin = a.m_dValue * 0.98;
        a.m_dMax = a.m_dValue * 1.02;
        a.m_dWorstError = 2.0 + i * 0.001;
        rows.push_back(a);
    }
    auto* doc = static_cast<CPairoDoc*>(frame.GetActiveDocument());
    doc->m_bExtTolerance = true;
    // The outcome sets the extended columns; each timed refill is the re-sort's.
    program.View().OnUpdate(nullptr, static_cast<long>(kExtHintFirst) + NET_FOUND, &rows);
    QCoreApplication::processEvents();
    const long long paintedBefore = program.List().PaintedRows();
    for (auto _ : state) {
        program.View().OnUpdate(nullptr, kExtHintResorted, &rows);
        SettleUntimed(state);
    }
    if (program.View().GetItemCount() != 999 || program.View().GetColumnCount() != 10)
        state.SkipWithError("the extended table does not hold 999 rows of 10 columns");
    const double fills = static_cast<double>(state.iterations());
    state.counters["painted_rows_per_fill"] =
        static_cast<double>(program.List().PaintedRows() - paintedBefore) / fills;
    state.counters["rows"] = 999;
    frame.SendCommand(ID_VIEW_EXTENDED_BAR);
}
BENCHMARK(BM_Fill999ExtendedRowsPaintedOneByOne)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CProgram program;
    if (!program.Started()) {
        std::fprintf(stderr, "bench_view: the window did not come up\n");
        return 1;
    }
    g_pProgram = &program;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_pProgram = nullptr;
    return 0;
}
