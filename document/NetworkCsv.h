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

// "shape,R1,R2,R3,R4,value,error_percent,min,max,worst_error_percent\r\n"
std::string NetworkCsvHeader();
std::string NetworkCsvRow(const CNetworkAnswer& answer);

// Writes the optional byte-order mark with the header as one text, then each row as one
// text. An empty list still gets its header.
void WriteNetworkCsv(const std::vector<CNetworkAnswer>& answers, const ExportSink& sink,
                     bool byteOrderMark = false);
