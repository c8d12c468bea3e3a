#pragma once
// Run-time errors and the control-flow signals of the program.
//
// Every run-time failure is a RuntimeError carrying a numeric error code; the
// error trap (shell/error_trap.h) decides from the code whether the program
// ends, resumes or continues at the chart-centre step.

#include <stdexcept>
#include <string>

namespace noctavel {

// Numeric error codes. The first group has its own branch in the error trap;
// the others are reported by the general branch as "Error  N detected".
namespace ErrorCode {
inline constexpr int kIllegalFunctionCall = 5;   // an argument out of its range
inline constexpr int kOverflow = 6;              // a number too large for its field
inline constexpr int kOutOfMemory = 7;           // allocation failure
inline constexpr int kSubscriptOutOfRange = 9;   // a table index out of bounds
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;         // text where a number stands
inline constexpr int kDeviceTimeout = 24;        // printer
inline constexpr int kDeviceFault = 25;          // printer
inline constexpr int kOutOfPaper = 27;           // printer
inline constexpr int kFileNotFound = 53;
inline constexpr int kDeviceIoError = 57;        // a file that cannot be read
inline constexpr int kReadPastEndOfFile = 62;    // a file shorter than its format
inline constexpr int kBadRecordNumber = 63;      // an index naming a record outside its file
inline constexpr int kDeviceUnavailable = 68;    // printer
inline constexpr int kPathAccessError = 75;      // a name reaching outside the working directory
inline constexpr int kNotADatabase = 83;         // catalogue file is not a database
inline constexpr int kUnknownTable = 84;         // catalogue table missing
inline constexpr int kNoCurrentRecord = 85;      // retrieve with the cursor at an end
inline constexpr int kUnknownIndex = 86;         // catalogue index missing
inline constexpr int kCorruptFile = 87;          // a file whose content breaks its format
inline constexpr int kReplot = 255;              // the program's own "abandon and replot"
}  // namespace ErrorCode

// A run-time error, routed to the error trap.
class RuntimeError : public std::runtime_error {
public:
  RuntimeError(int code, const std::string& detail)
      : std::runtime_error(detail), code_(code) {}
  int code() const { return code_; }

private:
  int code_;
};

// Abandons the running activity; the control loop continues at the
// chart-centre step (Esc, the replot signal, the error trap's continue branch).
struct ContinueAtChartCentre {};

// Ends the program with an exit status (0 normal end, 1 fatal error report).
struct ProgramExit {
  int status = 0;
};

}  // namespace noctavel
