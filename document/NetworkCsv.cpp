#include "document/NetworkCsv.h"

#include "document/TextFormats.h"
#include "valuetext/ValueText.h"

std::string NetworkCsvHeader()
{
    return "shape,R1,R2,R3,R4,value,error_percent,min,max,worst_error_percent\r\n";
}

std::string NetworkCsvRow(const CNetworkAnswer& answer)
{
    std::string row = CsvField(ShapeText(answer));
    for (int i = 0; i < 4; ++i) {
        row += ',';
        if (i < answer.m_nCount)
            row += FormatShortest(answer.m_dR[i]);
    }
    for (const double number : {answer.m_dValue, answer.m_dError, answer.m_dMin, answer.m_dMax,
                                answer.m_dWorstError}) {
        row += ',';
        row += FormatShortest(number);
    }
    row += "\r\n";
    return row;
}

void WriteNetworkCsv(const std::vector<CNetworkAnswer>& answers, const ExportSink& sink,
                     bool byteOrderMark)
{
    std::string header = byteOrderMark ? std::string(kCsvByteOrderMark) : std::string();
    header += NetworkCsvHeader();
    sink(header);
    for (const CNetworkAnswer& answer : answers)
        sink(NetworkCsvRow(answer));
}
