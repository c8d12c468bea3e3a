#pragma once
// Where the help window opens and how its keys page: the first line shown
// depends on the screen region under the pointer.

#include <optional>
#include <string_view>

namespace noctavel {

// The first help line for the pointer at (x, y); lineCount + 1 (a page of
// blank lines) when the pointer is over no region with a help section.
int helpStartLine(int x, int y, int lineCount);

// The first line of the page after a key: any character key or unlisted
// extended key a page on, Up and Down one line, PgUp and PgDn nine; nullopt
// for F7, which closes the window. Pages stay within lines 1 to 401 (401
// being the blank page past the last line held).
std::optional<int> nextHelpPageStart(int start, std::string_view key);

}  // namespace noctavel
