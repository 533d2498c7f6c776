#pragma once

#include "calc/errors.h"

#include <filesystem>
#include <string_view>

namespace orvessa {

// A file that could not be written; the message names the file, the step that
// failed and the system's reason, or what made the file one not to replace. A
// CalcError so that both fronts report it as they report every other failure.
class EFileWriteError : public CalcError {
  public:
    EFileWriteError(const std::filesystem::path &target, std::string_view step, int errorNumber);
    EFileWriteError(const std::filesystem::path &target, std::string_view refusal);
};

// Writes `content` as the file `target`, whole or not at all: it goes to a new
// file beside the file it replaces, reaches the disk, takes that file's name, and
// the folder reaches the disk too. A symbolic link is followed to the file it
// names, so the link stays; a replaced file keeps its permission bits, and its
// owner where this process may give it. A read-only file, a folder or a device is
// not replaced. On any failure before the rename the new file is removed, an
// earlier file stays as it was, and EFileWriteError is raised, for a write past
// the file-size limit too (EFBIG); SIGINT, SIGTERM and SIGHUP remove the new file
// too before they take their course.
void writeFileWhole(const std::filesystem::path &target, std::string_view content);

} // namespace orvessa
