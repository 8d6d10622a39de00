#pragma once

#include "bom/BomDeadline.h"

#include <functional>
#include <optional>
#include <vector>

// Runs `work` in a child process and hands back its numbers, or nothing when the deadline
// passes first (the child is then killed) or the child fails. A solver that does not look
// at the clock in every phase is stopped this way from outside, on time, whatever it does.
std::optional<std::vector<double>> RunInChild(const std::function<std::vector<double>()>& work,
                                              const CBomDeadline& deadline);
