#pragma once

#include "AnswerList.h"

// Result codes of a search. CALC_RESORTED is never returned by a search: it is
// the hint with which the document tells its views that it re-sorted the answers.
enum {
    CALC_GAIN_UNDER_ONE = -1,   // non-inverting amplifier, target below 1
    CALC_CANNOT = 0,            // target is zero
    CALC_SINGLE = 1,            // series/parallel, target equals one table entry
    CALC_FOUND = 2,             // 1 to 999 pairs accepted
    CALC_NONE = 3,              // no pair accepted
    CALC_RESORTED = 4,
    CALC_RI_ZERO = 10,          // divider, target exactly 1
    CALC_RATIO_OVER_ONE = 11,   // divider, target above 1
    CALC_TOO_MANY = 999,        // the 1000th pair was accepted; list emptied
    CALC_FOLLOWER = 9999,       // non-inverting amplifier, target exactly 1
};

// Calculation patterns: the position in the pattern list of the operation bar.
enum {
    CALC_TYPE_SERIES = 0,
    CALC_TYPE_PARALLEL = 1,
    CALC_TYPE_INVERTING = 2,
    CALC_TYPE_NONINVERTING = 3,
    CALC_TYPE_DIVIDER = 4,
};

// A calculator owns one series table over nine decades and the answers of one search.
class CCombinationCalc {
public:
    virtual ~CCombinationCalc();
    CCombinationCalc(const CCombinationCalc&) = delete;
    CCombinationCalc& operator=(const CCombinationCalc&) = delete;

    // Searches every ordered pair (R1, R2) of the table; returns a result code.
    virtual int Calc(double target, double errLimit, int pattern, int sortColumn) = 0;
    virtual double Parallel(double r1, double r2);
    virtual double Series(double r1, double r2);
    virtual double InvertingGain(double r1, double r2);
    virtual double NonInvertingGain(double r1, double r2);
    virtual double Divider(double r1, double r2);
    virtual CAnswerList* GetAnswerList();

    // The value table; its size is the series' N (54, 108 or 216).
    const double* GetValues() const { return m_pValues; }

protected:
    CCombinationCalc();
    int Search(double target, double errLimit, int pattern, int n, int sortColumn);
    // Fills the table: base value b times 10^i, decade i outer, b ascending inner.
    void BuildTable(const double* base, int baseCount);

    CAnswerList* m_pAnswers = nullptr;  // never null after construction
    double* m_pValues = nullptr;        // null until the series constructor fills it

private:
    template <class Formula>
    int PairLoop(double target, double errLimit, int n, int sortColumn, bool magnitude,
                 Formula formula);
};

class CE6Calc : public CCombinationCalc {
public:
    static constexpr int N = 54;
    CE6Calc();
    int Calc(double target, double errLimit, int pattern, int sortColumn) override;
};

class CE12Calc : public CCombinationCalc {
public:
    static constexpr int N = 108;
    CE12Calc();
    int Calc(double target, double errLimit, int pattern, int sortColumn) override;
};

class CE24Calc : public CCombinationCalc {
public:
    static constexpr int N = 216;
    CE24Calc();
    int Calc(double target, double errLimit, int pattern, int sortColumn) override;
};
