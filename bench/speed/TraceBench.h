#pragma once

// The worker that measures what the search's usage event costs the GUI thread,
// kept out of the search figures: the program's own call against the trace
// library's bare insert, both into the cache under the temporary data home.
class QString;

namespace TraceBench {

int run(int nRounds, const QString& strTraceLibrary);

} // namespace TraceBench
