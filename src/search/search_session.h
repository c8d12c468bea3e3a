#pragma once
// What one run of the search menu shares between its lookups and the
// customised search.

#include "catalogue/catalogue_db.h"

namespace noctavel {

// How a lookup hands control back to the search menu: stay (cancelled or
// nothing found; the menu waits for the next choice) or leave (a page was
// shown; the menu closes).
enum class LookupOutcome { Stay, Leave };

// Cursors a lookup may leave open for the next one to close.
struct SearchSession {
  TableCursor deep;       // the Deep cursor of the object lookup and the walk
  TableCursor starNames;  // the StarName cursor of the star lookup
};

}  // namespace noctavel
