#pragma once

#include <optional>

// The Num Lock state as the system's keyboard indicator shows it, or nothing where the
// system does not report one (no keyboard LED class, as under a virtual display).
std::optional<bool> QueryNumLockIndicator();
