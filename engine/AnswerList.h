#pragma once

// One accepted pair of resistor values and the growable list of such answers,
// with the stable-in-reverse merge sort that the answer table relies on.

struct CAnswer {
    double m_dR1 = 0.0;   // first resistor (input resistor for the amplifiers and the divider), ohms
    double m_dR2 = 0.0;   // second resistor (feedback or output-side resistor), ohms
    double m_dAns = 0.0;  // value the pair gives: ohms, a gain or a ratio
    double m_dErr = 0.0;  // signed error in percent
};

class CAnswerList {
public:
    CAnswerList() = default;
    virtual ~CAnswerList();
    CAnswerList(const CAnswerList&) = delete;
    CAnswerList& operator=(const CAnswerList&) = delete;

    int GetCount() const { return m_nCount; }
    int GetCapacity() const { return m_nCapacity; }
    // The answers are the first GetCount() rows; null before the first growth.
    CAnswer* GetData() { return m_pData; }
    const CAnswer* GetData() const { return m_pData; }

    void Add(double r1, double r2, double value, double error);
    // Grows the array to n rows, or empties the list when n is 0. Returns n.
    int SetCapacity(int n);
    // Sorts on column 0..3 (R1, R2, |value|, |error|), direction +1 or -1.
    // Returns 0 for an empty list, 1 otherwise. Equal keys end reversed.
    int Sort(int column, int direction);

private:
    void MergeSort(int first, int n, int column, int direction, CAnswer* scratch);
    bool IsLess(const CAnswer& a, const CAnswer& b, int column, int direction) const;

    CAnswer* m_pData = nullptr;
    int m_nCapacity = 0;
    int m_nCount = 0;
};
