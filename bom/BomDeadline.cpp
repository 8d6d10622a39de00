/*
 * Makes deadlines on the steady clock, where the latest time point stands for none, and measures
 * the time left to them.
 */
#include "bom/BomDeadline.h"

#include <algorithm>
#include <cmath>
#include <limits>

CBomDeadline CBomDeadline::After(double seconds)
{
    // The negated test also catches NaN.
    if (!(seconds > 0.0) || !std::isfinite(seconds))
        return CBomDeadline();
    return CBomDeadline(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(seconds)));
}

double CBomDeadline::Remaining() const
{
    if (!IsSet())
        return std::numeric_limits<double>::infinity();
    return std::max(0.0, std::chrono::duration<double>(m_at - Clock::now()).count());
}

CBomDeadline CBomDeadline::Share(double fraction) const
{
    // Needed first: an infinite remainder cannot be converted to clock ticks.
    if (!IsSet())
        return CBomDeadline();
    return CBomDeadline(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(fraction * Remaining())));
}
