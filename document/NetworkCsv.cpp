/*
 * Turns extended answers into csv text, one string per row, and hands each to the caller's sink.
 * NetworkColumnsOf settles from the query which optional columns a run has; the header and its
 * rows must get the same result, because both append the optional groups in the same order and
 * nothing else keeps them aligned.
 */
#include "document/NetworkCsv.h"

#include "document/TextFormats.h"
#include "networks/CircuitMath.h"
#include "valuetext/ValueText.h"

CNetworkColumns NetworkColumnsOf(const CNetworkQuery& query)
{
    return {HasOutputVoltage(query), HasCurrent(query)};
}

std::string NetworkCsvHeader(const CNetworkColumns& columns)
{
    std::string header = "shape,R1,R2,R3,R4,value,error_percent,min,max,worst_error_percent";
    if (columns.m_bVout)
        header += ",vout,vout_min,vout_max";
    if (columns.m_bCurrent)
        header += ",current,max_power";
    return header + "\r\n";
}

std::string NetworkCsvRow(const CNetworkAnswer& answer, const CNetworkColumns& columns)
{
    std::string row = CsvField(ShapeText(answer));
    // A count of 2 leaves the last two cells empty, so the columns after them do not shift.
    for (int i = 0; i < 4; ++i) {
        row += ',';
        if (i < answer.m_nCount)
            row += FormatShortest(answer.m_dR[i]);
    }
    auto add = [&row](double number) {
        row += ',';
        row += FormatShortest(number);
    };
    for (const double number : {answer.m_dValue, answer.m_dError, answer.m_dMin, answer.m_dMax,
                                answer.m_dWorstError})
        add(number);
    // The voltage cells repeat the value, min and max already written above.
    if (columns.m_bVout) {
        add(answer.m_dValue);
        add(answer.m_dMin);
        add(answer.m_dMax);
    }
    if (columns.m_bCurrent) {
        add(answer.m_dCurrent);
        add(answer.m_dMaxPower);
    }
    row += "\r\n";
    return row;
}

void WriteNetworkCsv(const std::vector<CNetworkAnswer>& answers, const ExportSink& sink,
                     bool byteOrderMark, const CNetworkColumns& columns)
{
    // The mark has to be the very first bytes of the output, so it goes ahead of the header.
    std::string header = byteOrderMark ? std::string(kCsvByteOrderMark) : std::string();
    header += NetworkCsvHeader(columns);
    sink(header);
    for (const CNetworkAnswer& answer : answers)
        sink(NetworkCsvRow(answer, columns));
}
