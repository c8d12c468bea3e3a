#include "output/default_printer.h"

namespace noctavel {

DefaultPrinter::DefaultPrinter(std::filesystem::path folder, PrintQueueFinder findQueue)
    : folder_(folder), findQueue_(std::move(findQueue)), pages_(std::move(folder)) {}

PrinterChannel& DefaultPrinter::chosen() {
  if (current_) return *current_;
  delivered_.clear();
  const std::optional<std::string> queue = findQueue_ ? findQueue_() : std::nullopt;
  if (queue && !queue->empty()) {
    if (!queue_ || queue_->queue() != *queue) queue_ = std::make_unique<LpPrinter>(*queue);
    current_ = queue_.get();
  } else {
    current_ = &pages_;
  }
  return *current_;
}

PrintDestination DefaultPrinter::destination() {
  current_ = nullptr;  // a new job: the queue is looked for again
  return chosen().destination();
}

void DefaultPrinter::write(std::span<const std::uint8_t> bytes, PrinterPatience& patience) {
  chosen().write(bytes, patience);
}

void DefaultPrinter::finish(PrinterPatience& patience) {
  PrinterChannel& target = chosen();
  current_ = nullptr;
  target.finish(patience);
  if (&target == &pages_) {
    delivered_ = {"Printed to " + pages_.lastPage().filename().string(), "in " + folder_.string()};
  } else {
    delivered_ = {"Sent to the printer " + queue_->queue()};
  }
}

void DefaultPrinter::drop() {
  if (current_) current_->drop();
  current_ = nullptr;
}

}  // namespace noctavel
