#include "output/printer_target.h"

#include "common/text_case.h"
#include "output/file_printer.h"
#include "output/lp_printer.h"

namespace noctavel {

namespace {

constexpr std::string_view kQueuePrefix = "lp:";

// Three results: "lp" gives an empty name, "lp:draft" gives "draft", and nullopt means the target
// is no queue at all.
std::optional<std::string> printQueue(std::string_view target) {
  if (target == "lp") return std::string();
  if (target.starts_with(kQueuePrefix)) return std::string(target.substr(kQueuePrefix.size()));
  return std::nullopt;
}

}  // namespace

std::optional<std::string> printerTargetProblem(std::string_view target) {
  const std::optional<std::string> queue = printQueue(target);
  if (!queue) return std::nullopt;
  // Bare "lp" yields an empty name too, so the target itself is compared to tell it from "lp:".
  if (target != "lp" && queue->empty()) return "lp: needs a queue name after the colon";
  if (!queue->empty() && queue->front() == '-') return "a print queue name cannot start with '-'";
  for (unsigned char c : *queue) {
    if (c <= ' ' || c == 127) return "a print queue name has no blanks or control characters";
  }
  return std::nullopt;
}

std::optional<PrintFormat> pageFileFormat(const std::filesystem::path& file) {
  const std::string ending = upperCase(file.extension().string());
  if (ending == ".PDF") return PrintFormat::PdfPage;
  if (ending == ".PNG") return PrintFormat::PngPage;
  return std::nullopt;
}

std::unique_ptr<PrinterChannel> makePrinter(const std::filesystem::path& target) {
  if (const std::optional<std::string> queue = printQueue(target.string())) return std::make_unique<LpPrinter>(*queue);
  return std::make_unique<FilePrinter>(target, pageFileFormat(target).value_or(PrintFormat::EpsonStream));
}

std::unique_ptr<PrinterChannel> makeWorkingDirectoryPrinter(const std::filesystem::path& file) {
  return std::make_unique<FilePrinter>(file, PrintFormat::EpsonStream, PrinterFile::Owned);
}

std::unique_ptr<PrinterChannel> makeDefaultPrinter(const std::filesystem::path& folder, PrintQueueFinder findQueue) {
  return std::make_unique<DefaultPrinter>(folder, std::move(findQueue));
}

}  // namespace noctavel
