// The document's share of the extended search: its run, the table's order and the csv save.
#include "document/PairoDoc.h"

#include "document/NetworkCsv.h"
#include "engine/CombinationCalc.h"
#include "platform/MessageBox.h"
#include "resources/Translations.h"

bool CPairoDoc::GetSaveFileType(std::string& filterName, std::string& filterExt) const
{
    if (!m_bExtended)
        return false;
    filterName = TranslateText("CSV ファイル (*.csv)");
    filterExt = ".csv";
    return true;
}

void CPairoDoc::RunExtendedCalc(const CValueSet& values, const CNetworkQuery& query, bool bTolerance)
{
    std::vector<CNetworkAnswer> answers;
    const int outcome = SearchNetworks(values, query, answers);
    SetExtendedResult(query, bTolerance, outcome, std::move(answers));
}

void CPairoDoc::SetExtendedResult(const CNetworkQuery& query, bool bTolerance, int outcome,
                                  std::vector<CNetworkAnswer> answers)
{
    // The base calculator's answers are not the table's any more.
    delete m_pCalc;
    m_pCalc = nullptr;
    m_bExtended = true;
    m_extQuery = query;
    m_bExtTolerance = bTolerance;
    m_extAnswers = std::move(answers);
    m_extRows = m_extAnswers;
    UpdateAllViews(nullptr, kExtHintFirst + outcome, &m_extRows);
}

void CPairoDoc::ClearAnswers()
{
    delete m_pCalc;
    m_pCalc = nullptr;
    m_bExtended = true;
    m_extAnswers.clear();
    m_extRows.clear();
}

void CPairoDoc::SetExtendedOrder(std::vector<int> order)
{
    std::vector<CNetworkAnswer> rows;
    rows.reserve(order.size());
    for (const int i : order)
        if (i >= 0 && i < static_cast<int>(m_extAnswers.size()))
            rows.push_back(m_extAnswers[static_cast<std::size_t>(i)]);
    m_extRows = std::move(rows);
    UpdateAllViews(nullptr, kExtHintResorted, &m_extRows);
}

void CPairoDoc::SerializeExtended(CArchive& ar)
{
    if (m_extRows.empty()) {
        AfxMessageBox(TranslateText("データがありません"), MB_OK);
        return;
    }
    // UTF-8 with its byte-order mark, so that spreadsheets open it as UTF-8.
    WriteNetworkCsv(m_extRows, [&ar](std::string_view text) { ar.WriteString(text); }, true);
}
