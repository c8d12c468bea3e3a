#pragma once
// Writing the program's own files (screen captures, set-ups, exported pages) safely: the
// content goes to a new file beside the target, which then takes the
// target's name. Whatever stood under that name, a symbolic link included,
// is replaced, never written through.
//
// The new file is called NAME.new<PID>-<N> (the writer's process id, then a
// count) until it is renamed; one left behind by a writer that died first is
// removed by the next run's start-up (removeAbandonedReplacements).

#include <sys/types.h>

#include <filesystem>
#include <string_view>

#include "common/errors.h"

namespace noctavel {

// A file of the program's own that could not be written (a device I/O error):
// the callers that can go on without the file tell it from a read error.
class FileWriteError : public RuntimeError {
public:
  using RuntimeError::RuntimeError;
};

// Replaces `file` by a regular file holding `content`. A failure is a device
// I/O error (FileWriteError); the target is then left as it was.
void replaceFile(const std::filesystem::path& file, std::string_view content);

// The two halves of replaceFile, for a writer that produces its content in
// steps. createFileBeside opens a new file of this process's own beside
// `file` (never through a link) and puts its name in `made`; -1 with errno on
// failure. commitFileBeside flushes the new file's data to the disk, closes
// it and renames it over `file`; on failure it removes the new file and
// returns the errno value (0 on success). `fd` is closed either way.
int createFileBeside(const std::filesystem::path& file, std::filesystem::path& made, mode_t mode = 0666);
int commitFileBeside(int fd, const std::filesystem::path& made, const std::filesystem::path& file);

// Flushes a new file's data to the disk and closes `fd`, before the file is
// given its name; the errno value of a failure, 0 on success.
int syncAndClose(int fd);

// The process id a name of createFileBeside's carries, or 0 for any other name.
pid_t replacementWriter(std::string_view name);

// Whether no process of that id exists any more (kill(pid, 0) gives ESRCH).
bool processIsGone(pid_t pid);

// Removes the new files of writers that died before renaming them, in
// `directory` (not below it); only those of `name` when it is given. Files of
// running processes, this one included, are left alone.
void removeAbandonedReplacements(const std::filesystem::path& directory, std::string_view name = {});
// The same for one entry of a directory being read.
void removeIfAbandonedReplacement(const std::filesystem::directory_entry& entry, std::string_view name = {});

}  // namespace noctavel
