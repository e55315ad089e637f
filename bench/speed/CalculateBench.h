#pragma once

// The worker that measures the section library's calculate on the first
// welded item, its boxes filled as a user fills them, against one evaluation
// of the same prefix and formulas on a script engine that already exists.
namespace CalculateBench {

int run(int nRounds);

} // namespace CalculateBench
