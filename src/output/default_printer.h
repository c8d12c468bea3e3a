#pragma once
// The printer without --printer: the system's print queue when one is set
// up (lp's default destination), else a numbered PDF page in the working
// directory. It chooses again for each job, so a queue set up while the
// program runs is found, and tells where each finished job went.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "output/lp_printer.h"
#include "output/numbered_page_printer.h"
#include "output/printer_channel.h"

namespace noctavel {

// Finds the queue to print to, or nothing (systemDefaultQueue, or a fixed
// answer in tests and in runs that must not reach the system).
using PrintQueueFinder = std::function<std::optional<std::string>()>;

class DefaultPrinter : public PrinterChannel {
public:
  DefaultPrinter(std::filesystem::path folder, PrintQueueFinder findQueue);

  PrintFormat format() const override { return PrintFormat::PdfPage; }
  PrintDestination destination() override;
  void write(std::span<const std::uint8_t> bytes, PrinterPatience& patience) override;
  void finish(PrinterPatience& patience) override;
  void drop() override;
  // "Sent to the printer NAME", or "Printed to page-003.pdf" and the folder.
  std::vector<std::string> deliveredTo() const override { return delivered_; }

private:
  PrinterChannel& chosen();
  std::filesystem::path folder_;
  PrintQueueFinder findQueue_;
  NumberedPagePrinter pages_;
  std::unique_ptr<LpPrinter> queue_;
  PrinterChannel* current_ = nullptr;  // the target of the job under way
  std::vector<std::string> delivered_;
};

}  // namespace noctavel
