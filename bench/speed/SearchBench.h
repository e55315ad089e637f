#pragma once

// The worker that measures the table view's searches on the catalogue beside it
// (a staged program directory): the designation search over the whole
// catalogue on one keystroke against a plain loop over the same strings, and a
// property query with its sort on the largest table against a plain loop that
// parses and compares the same numbers (the queried columns of every row and the
// mass of the rows kept); each also until the window has painted
// it, held to one frame, as are making the search row with its index at start-up,
// a header click's sort and copying the table.
namespace SearchBench {

// Prints the report's figures; returns non-zero when the view did not find what
// its floor found.
int run(int nRounds);

} // namespace SearchBench
