#pragma once

#include "bom/BomModel.h"
#include "networks/NetworkSearch.h"

#include <string>
#include <vector>

// What `pairo-cli bom` reports, and its csv and json documents (the terminal's text is the
// command line's own).

struct CBomReportRow {
    std::string m_strName;
    CNetworkAnswer m_answer;
};

struct CBomValueCount {
    double m_dValue = 0.0;  // ohms
    int m_nCount = 0;       // resistors of this value on the board
    bool m_bKept = false;
};

// A choice beside the best: its rows, its values, and its objectives.
struct CBomChoiceReport {
    std::vector<CBomReportRow> m_rows;
    std::vector<CBomValueCount> m_values;
    int m_nNewValues = 0;
    double m_dErrorSum = 0.0;
};

struct CBomReport {
    std::vector<CBomReportRow> m_rows;       // per target, its chosen answer
    std::vector<CBomValueCount> m_values;    // ascending
    int m_nDistinctBefore = 0;
    int m_nNewValues = 0;
    bool m_bKeepList = false;
    EBomStatus m_eStatus = EBomStatus::Optimal;
    EBomStage m_eStage = EBomStage::ErrorSum;  // the stage reached; see CBomSolution
    double m_dBound = 0.0;
    double m_dGap = 0.0;
    double m_dSeconds = 0.0;
    std::vector<CBomChoiceReport> m_alternatives;  // the next best choices, best first
};

// The csv document (RFC 4180, CRLF): the targets, the values, the figures and the stage
// reached, each block with its header row; numbers in their shortest exact text.
std::string BomReportCsv(const CBomReport& report);
// The json document: "format_version", "targets", "values", the distinct counts,
// "proven_optimal", "seconds", the "stage" reached with its "bound" and "gap", and the
// "alternatives" where asked for.
std::string BomReportJson(const CBomReport& report);
