#pragma once

// The worker that measures the section library's calculate on the first
// welded item, its boxes filled as a user fills them, against one evaluation
// of the same prefix and formulas on a script engine that already exists:
// once formula by formula, once joined in one script.
namespace CalculateBench {

int run(int nRounds);

} // namespace CalculateBench
