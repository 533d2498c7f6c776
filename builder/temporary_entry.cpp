#include "builder/temporary_entry.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace orvessa {

namespace {

// The signals that end an interactive program: Ctrl-C, kill, a closed terminal.
constexpr std::array cleanedSignals{SIGINT, SIGTERM, SIGHUP};

// What the handlers read: they may run on any thread, at any moment.
std::array<struct sigaction, cleanedSignals.size()> earlierActions;
std::atomic<int> heldFolder{-1};
char heldName[32];
static_assert(std::atomic<int>::is_always_lock_free, "the handlers need a lock-free flag");

// A write past the file-size limit (ulimit -f) fails with EFBIG while SIGXFSZ is
// ignored, instead of ending the process with the temporary file left behind. A
// handler of the process's own stays: what it does is its own choice.
struct sigaction earlierFileSizeAction;
bool fileSizeIgnored = false;

std::mutex turns;
// The signals whose handler is ours during a turn: not those that were ignored.
std::array<bool, cleanedSignals.size()> handled;

// Only async-signal-safe calls: unlinkat, sigaction, raise. The re-raised signal
// stays blocked until this returns, then meets the earlier disposition.
void removeHeldFileAndPassOn(int signal) {
    const int savedErrno = errno;
    const int folder = heldFolder.exchange(-1);
    if (folder >= 0)
        unlinkat(folder, heldName, 0);
    for (std::size_t i = 0; i < cleanedSignals.size(); ++i)
        if (cleanedSignals[i] == signal)
            sigaction(signal, &earlierActions[i], nullptr);
    raise(signal);
    errno = savedErrno;
}

bool ignored(const struct sigaction &action) {
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

// Keeps the cleaned signals from this thread while a name is taken or given up,
// so that its handler never sees a file that exists but is not held.
class SignalsHeldBack {
  public:
    SignalsHeldBack() {
        sigset_t signals;
        sigemptyset(&signals);
        for (const int signal : cleanedSignals)
            sigaddset(&signals, signal);
        pthread_sigmask(SIG_BLOCK, &signals, &previous_);
    }
    ~SignalsHeldBack() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeldBack(const SignalsHeldBack &) = delete;
    SignalsHeldBack &operator=(const SignalsHeldBack &) = delete;

  private:
    sigset_t previous_;
};

} // namespace

TemporaryEntry::TemporaryEntry() : turn_(turns) {
    struct sigaction cleanup {};
    cleanup.sa_handler = removeHeldFileAndPassOn;
    sigemptyset(&cleanup.sa_mask);
    for (const int signal : cleanedSignals)
        sigaddset(&cleanup.sa_mask, signal);
    for (std::size_t i = 0; i < cleanedSignals.size(); ++i) {
        sigaction(cleanedSignals[i], nullptr, &earlierActions[i]);
        handled[i] = !ignored(earlierActions[i]);
        if (handled[i])
            sigaction(cleanedSignals[i], &cleanup, nullptr);
    }
    sigaction(SIGXFSZ, nullptr, &earlierFileSizeAction);
    fileSizeIgnored = !(earlierFileSizeAction.sa_flags & SA_SIGINFO) &&
                      earlierFileSizeAction.sa_handler == SIG_DFL;
    if (fileSizeIgnored) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, nullptr);
    }
}

TemporaryEntry::~TemporaryEntry() {
    removeHeldFile();
    if (fileSizeIgnored)
        sigaction(SIGXFSZ, &earlierFileSizeAction, nullptr);
    for (std::size_t i = 0; i < cleanedSignals.size(); ++i)
        if (handled[i])
            sigaction(cleanedSignals[i], &earlierActions[i], nullptr);
}

int TemporaryEntry::create(int folder, const char *name, int flags, mode_t mode) {
    if (std::strlen(name) >= std::size(heldName)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const SignalsHeldBack heldBack;
    std::strcpy(heldName, name);
    const int fd = openat(folder, name, flags | O_CREAT | O_EXCL, mode);
    if (fd >= 0)
        heldFolder = folder;
    return fd;
}

int TemporaryEntry::renameTo(const char *newName) {
    const SignalsHeldBack heldBack;
    const int folder = heldFolder;
    if (folder < 0) {
        // A handler whose earlier handler returned has removed the file already.
        errno = ENOENT;
        return -1;
    }
    // Held until renamed: a handler on another thread then finds the name gone.
    const int renamed = renameat(folder, heldName, folder, newName);
    if (renamed == 0)
        heldFolder = -1;
    return renamed;
}

void TemporaryEntry::removeHeldFile() {
    const SignalsHeldBack heldBack;
    const int folder = heldFolder.exchange(-1);
    if (folder >= 0)
        unlinkat(folder, heldName, 0);
}

} // namespace orvessa
