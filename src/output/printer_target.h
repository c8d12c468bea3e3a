#pragma once
// What the --printer target names: a path ending in .pdf or .png gets a page
// file, "lp" or "lp:QUEUE" the system's print queue, anything else the Epson
// byte stream (a file or a device).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "output/default_printer.h"
#include "output/printer_channel.h"

namespace noctavel {

// Why the target cannot be used (a queue name lp would take for an option,
// or with blanks or control characters), or nothing when it can.
std::optional<std::string> printerTargetProblem(std::string_view target);

// The format a page file gets from its name's ending (either case).
std::optional<PrintFormat> pageFileFormat(const std::filesystem::path& file);

// The printer --printer names.
std::unique_ptr<PrinterChannel> makePrinter(const std::filesystem::path& target);
// The Epson stream in `file` as a file of the program's own in the working
// directory, replaced as its other files are (a link under its name is
// replaced, never written through).
std::unique_ptr<PrinterChannel> makeWorkingDirectoryPrinter(const std::filesystem::path& file);
// The printer without --printer: the queue `findQueue` names, else numbered
// PDF pages in `folder` (see DefaultPrinter).
std::unique_ptr<PrinterChannel> makeDefaultPrinter(const std::filesystem::path& folder, PrintQueueFinder findQueue);

}  // namespace noctavel
