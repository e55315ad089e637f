#pragma once

// The worker that measures the normative table view of the program on the
// catalogue beside it (a staged program directory): the load of its largest
// table until laid out and painted, the first search after a fresh load and
// the clearing of that search, each against its floor. On the catalogue itself
// (bCatalogue) the seamless pipe table is measured as well.
namespace TableBench {

// Prints the report's figures; returns non-zero when the view did not do what
// its floor did (a wrong row count makes every time meaningless).
int run(int nRounds, double dBudgetSeconds, bool bCatalogue);

} // namespace TableBench
