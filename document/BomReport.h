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

struct CBomReport {
    std::vector<CBomReportRow> m_rows;       // per target, its chosen answer
    std::vector<CBomValueCount> m_values;    // ascending
    int m_nDistinctBefore = 0;
    int m_nNewValues = 0;
    bool m_bKeepList = false;
    EBomStatus m_eStatus = EBomStatus::Optimal;
    int m_nUnprovenStage = -1;
    double m_dBound = 0.0;
    double m_dSeconds = 0.0;
};

// The csv document (RFC 4180, CRLF): the targets, the values and the figures, each block
// with its header row; numbers in their shortest exact text.
std::string BomReportCsv(const CBomReport& report);
// The json document: "format_version", "targets", "values", the distinct counts,
// "proven_optimal" and "seconds".
std::string BomReportJson(const CBomReport& report);
