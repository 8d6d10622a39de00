#pragma once

#include "networks/NetworkSearch.h"
#include "valuetext/FileError.h"

#include <string>
#include <string_view>
#include <vector>

// A design for the bill-of-materials choice: a csv file (RFC 4180; UTF-8 or CP932 and
// bounded as ReadTextLines reads text files) with a header
// row naming the columns name, pattern, target, limit and optionally vref, one target a
// line. The pattern is series, parallel, inverting, noninverting or divider (or their
// numbers 0 to 4), or resistance; series, parallel and resistance are all a resistance.
// The target is read as the window reads its target box (k and M, %, d or dB); the limit
// is in percent; vref, for a non-inverting target only, makes the target a regulator's
// output voltage. A name must not hold a line break or another control character.
// Optional columns give the circuit as pairo-cli's options do: vin (volts, a divider's
// input, the target then being its output voltage) and load (ohms across the output leg)
// for a divider; iadj (amperes) for a noninverting target with vref; with vin or vref,
// current_min and current_max (amperes, either may be empty) and power_max (watts, each
// resistor); fix, a part already chosen: Ri=R, Ro=R or Rf=R for a leg, or for a
// resistance one or more values separated by spaces that every network holds.

struct CBomDesignTarget {
    std::string m_strName;
    ETargetKind m_eKind = ETargetKind::Resistance;
    double m_dTarget = 0.0;
    double m_dLimit = 0.0;  // percent
    double m_dVref = 0.0;   // volts; 0 without
    CCircuit m_circuit;     // Vin, load, Iadj, the current and power limits, a fixed part
    int m_nLine = 0;
};

// Limits above this are lowered to it, as the window lowers a typed limit.
constexpr double kBomMaxLimit = 10.0;

// False with the file and line at fault in `error`; `notes`, where given, receives a note
// for each limit that was lowered.
bool ReadBomDesignText(std::string_view text, std::string_view fileName,
                       std::vector<CBomDesignTarget>& out, CFileError& error,
                       std::vector<CFileError>* notes = nullptr);
bool ReadBomDesignFile(const std::string& path, std::vector<CBomDesignTarget>& out,
                       CFileError& error, std::vector<CFileError>* notes = nullptr);
