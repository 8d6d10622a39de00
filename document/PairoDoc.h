#pragma once

#include "networks/NetworkSearch.h"
#include "networks/ValueSet.h"
#include "platform/Document.h"

#include <vector>

class CCombinationCalc;
class CAnswerList;
class IProfile;

// Hints of the extended search's outcomes: kExtHintFirst + a NET_ outcome, with the
// extended answers (std::vector<CNetworkAnswer>, in the table's order) as hint object;
// kExtHintResorted after a new order of the same answers.
enum : long {
    kExtHintFirst = 100,
    kExtHintLast = 198,
    kExtHintResorted = 199,
};

// The one document: the inputs of the last run, its calculator with the answers, and
// the sort column, which persists across runs of the program.
class CPairoDoc : public CDocument {
public:
    explicit CPairoDoc(IProfile& profile);
    ~CPairoDoc() override;

    void Serialize(CArchive& ar) override;
    bool OnNewDocument() override;
    // Extended answers save as csv; base answers keep the document string's text type.
    bool GetSaveFileType(std::string& filterName, std::string& filterExt) const override;

    // Builds the calculator for m_nSeries, searches and tells the views the result code.
    void RunCalc();
    // Re-sorts the answers of the last run by m_nSortColumn and tells the views.
    bool SortAnswers(int direction);
    int GetAnswerCount() const;
    CAnswerList* GetAnswerList() const;

    // Searches the extended networks over `values` and tells the views the outcome; the
    // answers stand in the search's order until SetExtendedOrder. From here until the
    // next base run the document holds extended answers.
    void RunExtendedCalc(const CValueSet& values, const CNetworkQuery& query, bool bTolerance);
    // The same for a search that ran elsewhere (on another thread): its outcome and answers.
    void SetExtendedResult(const CNetworkQuery& query, bool bTolerance, int outcome,
                           std::vector<CNetworkAnswer> answers);
    // Puts the extended answers in a new order (indices into the search's order) and
    // tells the views.
    void SetExtendedOrder(std::vector<int> order);
    // An extended run that searched nothing: no answers, base or extended.
    void ClearAnswers();
    // The extended answers in the table's order.
    const std::vector<CNetworkAnswer>& GetExtendedRows() const { return m_extRows; }

    CCombinationCalc* m_pCalc = nullptr;
    int m_nSeries = 0;       // 1002 E6, 1003 E12, 1004 E24, 0 when none was selected
    int m_nCalcType = 0;     // 0..4, -1 for none selected
    double m_dTarget = 0.0;
    double m_dErrLimit = 0.0;
    int m_nSortColumn = 0;

    // The extended search's last run.
    bool m_bExtended = false;                 // the last run was an extended one
    CNetworkQuery m_extQuery;
    bool m_bExtTolerance = false;             // its table shows the worst case
    std::vector<CNetworkAnswer> m_extAnswers; // in the search's order

private:
    void SerializeExtended(CArchive& ar);
    IProfile& m_profile;
    std::vector<CNetworkAnswer> m_extRows;    // in the table's order
};
