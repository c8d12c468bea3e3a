#pragma once
// The one handler of every run-time error: it reports in a window and ends
// the program, resumes the interrupted activity (printer faults) or lets the
// control loop continue at the chart-centre step.

#include "output/printer_channel.h"
#include "shell/program.h"

namespace noctavel {

class ErrorTrap : public PrinterFaultHandler {
public:
  explicit ErrorTrap(Program& program) : program_(program) {}

  // Handles an error caught by the control loop. Returns when the program is
  // to continue at the chart-centre step; throws ProgramExit when it ends.
  void handle(int code);

  // A printer fault during printing: the report window, then Resume (any key)
  // or Abandon (Esc).
  PrinterFaultAnswer onPrinterFault(int code) override;

private:
  [[noreturn]] void outOfMemory();
  [[noreturn]] void fileNotFound(const std::string& file);
  void replot();
  void unexpected(int code, const std::string& file);
  void openReportWindow(int left, int top, int right, int bottom);
  void setEscTraps(bool enabled);

  Program& program_;
};

}  // namespace noctavel
