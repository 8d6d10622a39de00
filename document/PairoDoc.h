#pragma once

#include "platform/Document.h"

class CCombinationCalc;
class CAnswerList;
class IProfile;

// The one document: the inputs of the last run, its calculator with the answers, and
// the sort column, which persists across runs of the program.
class CPairoDoc : public CDocument {
public:
    explicit CPairoDoc(IProfile& profile);
    ~CPairoDoc() override;

    void Serialize(CArchive& ar) override;
    bool OnNewDocument() override;

    // Builds the calculator for m_nSeries, searches and tells the views the result code.
    void RunCalc();
    // Re-sorts the answers of the last run by m_nSortColumn and tells the views.
    bool SortAnswers(int direction);
    int GetAnswerCount() const;
    CAnswerList* GetAnswerList() const;

    CCombinationCalc* m_pCalc = nullptr;
    int m_nSeries = 0;       // 1002 E6, 1003 E12, 1004 E24, 0 when none was selected
    int m_nCalcType = 0;     // 0..4, -1 for none selected
    double m_dTarget = 0.0;
    double m_dErrLimit = 0.0;
    int m_nSortColumn = 0;

private:
    IProfile& m_profile;
};
