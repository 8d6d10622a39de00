#pragma once

// The export of the worked example, in UTF-8: 5k in series from E6 within 1.0 %,
// sorted by R1. In CP932 it is 225 bytes.
inline constexpr const char* kWorkedExampleUtf8 =
    "[Pairo answer]\n"
    "Target value\t: 5.000k\n"
    "Calc type\t\t: 直列\n"
    "R series\t\t: E6\n"
    "Error limit\t\t: +/- 1.0%\n"
    "\n"
    "R1 =   330.0  : R2 =     4.7k : ANS =   5.030k : ERR =  +0.600 %\n"
    "R1 =     4.7k : R2 =   330.0  : ANS =   5.030k : ERR =  +0.600 %\n";
