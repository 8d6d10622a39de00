/*
 * Runs the base search for the document, keeps its calculator and tells the views about each
 * result. The calculator owns the answer list, so list pointers handed out last only until the
 * next run replaces it. Base and extended answers exclude each other: a run of one kind clears the
 * other, and m_bExtended decides which of them Serialize saves. The sort column is read from the
 * profile at construction and written back at destruction.
 */
#include "document/PairoDoc.h"

#include "document/AnswerExport.h"
#include "engine/CombinationCalc.h"
#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "resources/Translations.h"
#include "settings/SortColumn.h"

CPairoDoc::CPairoDoc(IProfile& profile) : m_profile(profile)
{
    m_nSortColumn = ReadSortColumn(m_profile);
}

CPairoDoc::~CPairoDoc()
{
    delete m_pCalc;
    WriteSortColumn(m_profile, m_nSortColumn);
}

bool CPairoDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

void CPairoDoc::RunCalc()
{
    delete m_pCalc;
    m_pCalc = nullptr;  // never leave a destroyed calculator behind if the next one fails
    m_bExtended = false;
    m_extAnswers.clear();
    m_extRows.clear();
    switch (m_nSeries) {
    case 1002: m_pCalc = new CE6Calc; break;
    case 1003: m_pCalc = new CE12Calc; break;
    // Series 1004 and 0, where none was selected, both search E24.
    default: m_pCalc = new CE24Calc; break;
    }
    CAnswerList* answers = m_pCalc->GetAnswerList();
    const int code = m_pCalc->Calc(m_dTarget, m_dErrLimit, m_nCalcType, m_nSortColumn);
    UpdateAllViews(nullptr, code, answers);
}

bool CPairoDoc::SortAnswers(int direction)
{
    CAnswerList* answers = m_pCalc->GetAnswerList();
    answers->Sort(m_nSortColumn, direction);
    UpdateAllViews(nullptr, CALC_RESORTED, answers);
    return true;
}

int CPairoDoc::GetAnswerCount() const
{
    // After an extended run there is no calculator, so the count is 0 even while extended rows
    // exist.
    return m_pCalc ? m_pCalc->GetAnswerList()->GetCount() : 0;
}

CAnswerList* CPairoDoc::GetAnswerList() const
{
    return m_pCalc ? m_pCalc->GetAnswerList() : nullptr;
}

void CPairoDoc::Serialize(CArchive& ar)
{
    if (!ar.IsStoring())
        return;  // the export is write-only: opening reads nothing
    if (m_bExtended) {
        SerializeExtended(ar);
        return;
    }
    const ExportInputs inputs{m_dTarget, m_nCalcType, m_nSeries, m_dErrLimit};
    // The export hands over UTF-8 pieces, and each is converted to code page 932 before it reaches
    // the archive.
    const bool written = WriteAnswerExport(inputs, GetAnswerList(), [&ar](std::string_view text) {
        ar.WriteString(Utf8ToCp932(text));
    });
    if (!written)
        AfxMessageBox(TranslateText("データがありません"), MB_OK);
}
