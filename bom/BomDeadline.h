#pragma once

#include <chrono>

// The moment a solve is to end, or none: every phase of a solve asks the same one.
class CBomDeadline {
public:
    using Clock = std::chrono::steady_clock;

    CBomDeadline() = default;  // none

    // A time from now; one that is not a positive finite number of seconds means none.
    static CBomDeadline After(double seconds);

    bool IsSet() const { return m_at != Clock::time_point::max(); }
    bool Passed() const { return IsSet() && Clock::now() >= m_at; }
    Clock::time_point At() const { return m_at; }
    // Seconds left (0 once passed); infinite when none.
    double Remaining() const;
    // The deadline a share of the time left from now ends at (none stays none).
    CBomDeadline Share(double fraction) const;

private:
    explicit CBomDeadline(Clock::time_point at) : m_at(at) {}

    Clock::time_point m_at = Clock::time_point::max();
};
