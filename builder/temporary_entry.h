#pragma once

#include <sys/types.h>

#include <mutex>

namespace orvessa {

// A name in a folder that exists only while a file is written under it. While
// one lives, SIGINT, SIGTERM and SIGHUP remove the file it holds and then take
// the course they had before: the process ends as it would have, or the earlier
// handler runs; a signal that was ignored stays ignored. SIGXFSZ at its default is
// ignored while one lives, so that a write past the file-size limit fails (EFBIG)
// as any other failed write and the file goes with it. One lives at a time in
// a process (the handlers know a single name); another waits for its turn.
class TemporaryEntry {
  public:
    TemporaryEntry();
    // Removes the file it still holds, then restores the earlier handlers.
    ~TemporaryEntry();
    TemporaryEntry(const TemporaryEntry &) = delete;
    TemporaryEntry &operator=(const TemporaryEntry &) = delete;

    // openat(2) of a new file `name` in `folder` with O_CREAT | O_EXCL added to
    // `flags`; the file it creates is held, one at a time. `name` is under 32 bytes.
    int create(int folder, const char *name, int flags, mode_t mode);
    // renameat(2) of the held file to `newName` in its folder; then nothing is held.
    int renameTo(const char *newName);

  private:
    void removeHeldFile();

    std::unique_lock<std::mutex> turn_;
};

} // namespace orvessa
