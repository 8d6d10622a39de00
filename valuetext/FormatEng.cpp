// A value with its multiplier letter: "M", "k" or a blank in the same column.
#include "valuetext/ValueText.h"

void FormatEng(std::string& out, const char* format, double value)
{
    // The signed value is compared before rounding, so 999.96 with "%.1f" reads
    // "1000.0 " and negatives never take a letter.
    double scaled = value;
    char suffix = ' ';
    if (value >= 1000000.0) {
        scaled = value * 0.000001;
        suffix = 'M';
    } else if (value >= 1000.0) {
        scaled = value * 0.001;
        suffix = 'k';
    }
    out = FormatText(format ? format : "", {scaled});
    out += suffix;
}
