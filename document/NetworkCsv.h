#pragma once

#include "document/AnswerExport.h"
#include "networks/NetworkSearch.h"

#include <string>
#include <string_view>
#include <vector>

// The extended answers as csv (RFC 4180): a header row, then one row per answer in list
// order, CRLF line ends, '.' as the decimal point, UTF-8. Numbers are the shortest texts
// that read back to the same doubles; the cells of resistors an answer does not use are
// empty.

// Spreadsheets take a csv file for UTF-8 only when it starts with this mark.
inline constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";

// The circuit's columns of a run: with an output voltage "vout", "vout_min" and "vout_max"
// (the value and its worst case, in volts); with a current "current" and "max_power".
struct CNetworkColumns {
    bool m_bVout = false;
    bool m_bCurrent = false;
};
CNetworkColumns NetworkColumnsOf(const CNetworkQuery& query);

// "shape,R1,R2,R3,R4,value,error_percent,min,max,worst_error_percent\r\n", the circuit's
// columns before the line end.
std::string NetworkCsvHeader(const CNetworkColumns& columns = {});
std::string NetworkCsvRow(const CNetworkAnswer& answer, const CNetworkColumns& columns = {});

// Writes the optional byte-order mark with the header as one text, then each row as one
// text. An empty list still gets its header.
void WriteNetworkCsv(const std::vector<CNetworkAnswer>& answers, const ExportSink& sink,
                     bool byteOrderMark = false, const CNetworkColumns& columns = {});
