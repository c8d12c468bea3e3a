#pragma once
// Pages printed to a folder one file each: page-001.pdf, page-002.pdf, ...
// Each print goes to a new file of this process's own beside them; once the
// whole page is on the disk it takes the first free number, by a hard link
// that fails where any file (a link included) already has the name, so no
// file is ever overwritten or written through. A print that fails or is
// abandoned leaves no page and no new file.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/errors.h"
#include "output/printer_channel.h"

namespace noctavel {

class NumberedPagePrinter : public PrinterChannel {
public:
  explicit NumberedPagePrinter(std::filesystem::path folder);
  ~NumberedPagePrinter() override;
  NumberedPagePrinter(const NumberedPagePrinter&) = delete;
  NumberedPagePrinter& operator=(const NumberedPagePrinter&) = delete;

  PrintFormat format() const override { return PrintFormat::PdfPage; }
  // The file the next print takes, as things stand.
  PrintDestination destination() override;
  void write(std::span<const std::uint8_t> bytes, PrinterPatience& patience) override;
  void finish(PrinterPatience& patience) override;
  void drop() override { close(); }

  // The page the last finished print took (empty before one).
  const std::filesystem::path& lastPage() const { return lastPage_; }

private:
  void close();
  std::filesystem::path folder_;
  int fd_ = -1;
  std::filesystem::path made_;
  std::filesystem::path lastPage_;
  // The fault that lost the page under way, repeated until the print ends.
  std::optional<RuntimeError> failed_;
};

// "page-001.pdf" for 1, "page-1000.pdf" for 1000.
std::string numberedPageName(int number);

// The first numbered page name no file in `folder` has.
std::string nextFreePageName(const std::filesystem::path& folder);

}  // namespace noctavel
