#include "builder/file_output.h"

#include "tests/builder/scratch_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const std::string earlier = "the earlier file\n";

// Where a write is held half-way, as a slow disk would keep it going.
constexpr std::uintmax_t heldAt = 64 * 1024;

// Set in a child whose SIGHUP was ignored before it wrote: it must still be, mid-write.
bool hangUpMustStayIgnored = false;
constexpr int hangUpNoLongerIgnored = 43;

void holdTheWrite(int) {
    struct sigaction hangUp {};
    sigaction(SIGHUP, nullptr, &hangUp);
    if (hangUpMustStayIgnored && hangUp.sa_handler != SIG_IGN)
        _exit(hangUpNoLongerIgnored);
    for (;;)
        pause();
}

// The write reaches the file size limit, and SIGXFSZ's handler keeps it there
// until another signal comes.
[[noreturn]] void writeHeldHalfWay(const std::filesystem::path &target) {
    struct sigaction hold {};
    hold.sa_handler = holdTheWrite;
    sigemptyset(&hold.sa_mask);
    rlimit limit{};
    if (sigaction(SIGXFSZ, &hold, nullptr) != 0 || getrlimit(RLIMIT_FSIZE, &limit) != 0)
        _exit(3);
    limit.rlim_cur = heldAt;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        _exit(3);
    try {
        orvessa::writeFileWhole(target, std::string(4 * heldAt, 'x'));
    } catch (const orvessa::EFileWriteError &) {
        _exit(2);
    }
    _exit(0);
}

void useDefaults() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, SIG_DFL);
}

constexpr int earlierHandlerStatus = 42;

void exitFromAnEarlierTermHandler() {
    useDefaults();
    std::signal(SIGTERM, [](int) { _exit(earlierHandlerStatus); });
}

void ignoreHangUp() {
    useDefaults();
    std::signal(SIGHUP, SIG_IGN);
    hangUpMustStayIgnored = true;
}

// A file the folder did not hold before, as long as the write got.
bool heldTemporaryIn(const std::filesystem::path &folder, const std::set<std::string> &before) {
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (!before.contains(entry.path().filename().string()) && entry.file_size() == heldAt)
            return true;
    return false;
}

// True once the child's temporary holds what the write got to, false if the child
// ended first or took too long.
bool waitForTheHeldWrite(pid_t child, const std::filesystem::path &folder,
                         const std::set<std::string> &before) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < giveUp) {
        if (heldTemporaryIn(folder, before))
            return true;
        if (waitpid(child, nullptr, WNOHANG) != 0)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The child's status once it ends; one that has not in 20 s is killed.
int statusAtTheEnd(pid_t child) {
    int status = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return status;
}

struct Interruption {
    const char *name;
    void (*prepare)(); // the child's dispositions before it writes
    std::vector<int> sent;
    int endingSignal; // that ends the child; 0 when it exits
    int exitStatus;
};

void PrintTo(const Interruption &interruption, std::ostream *out) {
    *out << interruption.name;
}

class FileOutputInterrupted : public testing::TestWithParam<Interruption> {};

// An ignored SIGHUP is checked to be ignored still while the write is held, and
// then sent before a SIGTERM; had it a handler, the lower signal would come first.
INSTANTIATE_TEST_SUITE_P(
    Signals, FileOutputInterrupted,
    testing::Values(
        Interruption{"sigint", useDefaults, {SIGINT}, SIGINT, 0},
        Interruption{"sigterm", useDefaults, {SIGTERM}, SIGTERM, 0},
        Interruption{"sighup", useDefaults, {SIGHUP}, SIGHUP, 0},
        Interruption{"earlier_handler_runs",
                     exitFromAnEarlierTermHandler,
                     {SIGTERM},
                     0,
                     earlierHandlerStatus},
        Interruption{"ignored_sighup_stays_ignored", ignoreHangUp, {SIGHUP, SIGTERM}, SIGTERM, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(FileOutputInterrupted, LeavesTheFolderAsItWasAndEndsAsItWouldHave) {
    const Interruption &interruption = GetParam();
    ScratchFolder folder;
    const auto target = folder / "dish.pdf";
    writeDirectly(target, earlier);
    const auto before = entriesOf(folder.path());
    const pid_t child = fork();
    if (child == 0) {
        interruption.prepare();
        writeHeldHalfWay(target);
    }
    const bool held = waitForTheHeldWrite(child, folder.path(), before);
    for (const int signal : interruption.sent)
        kill(child, held ? signal : SIGKILL);
    const int status = statusAtTheEnd(child);
    ASSERT_TRUE(held) << "the write was not held half-way; child status " << status;
    if (interruption.endingSignal != 0) {
        ASSERT_TRUE(WIFSIGNALED(status)) << "child status " << status;
        EXPECT_EQ(WTERMSIG(status), interruption.endingSignal);
    } else {
        ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
        EXPECT_EQ(WEXITSTATUS(status), interruption.exitStatus);
    }
    EXPECT_EQ(entriesOf(folder.path()), before);
    EXPECT_EQ(readWhole(target), earlier);
}

void noteTheSignal(int) {}

constexpr int failedAsAWrite = 2;

// At SIGXFSZ's default a write past the file-size limit would end the process with
// the temporary left: it fails as a write instead, naming the reason.
[[noreturn]] void writePastTheLimit(const std::filesystem::path &target) {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        _exit(3);
    limit.rlim_cur = heldAt;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        _exit(3);
    try {
        orvessa::writeFileWhole(target, std::string(4 * heldAt, 'x'));
    } catch (const orvessa::EFileWriteError &error) {
        const bool saysWhy = std::string_view(error.what()).ends_with(std::strerror(EFBIG));
        _exit(saysWhy ? failedAsAWrite : 4);
    }
    _exit(0);
}

TEST(FileOutputSignals, AWritePastTheFileSizeLimitFailsAndLeavesTheFolder) {
    ScratchFolder folder;
    const auto target = folder / "dish.pdf";
    writeDirectly(target, earlier);
    const auto before = entriesOf(folder.path());
    const pid_t child = fork();
    if (child == 0)
        writePastTheLimit(target);
    const int status = statusAtTheEnd(child);
    ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
    EXPECT_EQ(WEXITSTATUS(status), failedAsAWrite);
    EXPECT_EQ(entriesOf(folder.path()), before);
    EXPECT_EQ(readWhole(target), earlier);
}

TEST(FileOutputSignals, TheEarlierDispositionsReturnAfterTheWrite) {
    const std::pair<int, void (*)(int)> dispositions[] = {
        {SIGINT, SIG_DFL}, {SIGTERM, noteTheSignal}, {SIGHUP, SIG_IGN}, {SIGXFSZ, SIG_DFL}};
    std::vector<void (*)(int)> before;
    for (const auto &[signal, handler] : dispositions)
        before.push_back(std::signal(signal, handler));
    ScratchFolder folder;
    orvessa::writeFileWhole(folder / "dish.svg", earlier);
    for (const auto &[signal, handler] : dispositions) {
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, handler) << "signal " << signal;
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        std::signal(dispositions[i].first, before[i]);
}

} // namespace
