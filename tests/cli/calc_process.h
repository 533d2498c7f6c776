// Starts orvessa-calc (and the programs that read its output) for the tests: their
// bytes and exit status.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace orvessa::test {

// Where the program's standard output goes.
enum class Stdout {
    captured,   // a pipe read to the end
    full,       // /dev/full: every write fails with ENOSPC
    closed,     // no descriptor 1 at all
    brokenPipe, // a pipe whose reader has gone before the program writes
};

struct CalcRun {
    std::string out;
    std::string err;
    int status;             // the exit status, or -1 when a signal ended the program
    int signal = 0;         // the signal that ended it, if one did
    long maxResidentKb = 0; // the largest resident size of it and what it waited for
};

inline std::string readAll(int fd) {
    std::string text;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    close(fd);
    return text;
}

inline void routeStdout(posix_spawn_file_actions_t &actions, Stdout target, const int out[2]) {
    switch (target) {
    case Stdout::captured:
    case Stdout::brokenPipe:
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        break;
    case Stdout::full:
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        break;
    case Stdout::closed:
        posix_spawn_file_actions_addclose(&actions, 1);
        break;
    }
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
}

// Runs program with args in the C.UTF-8 locale unless env gives another
// environment; the sanitizers' options are passed on. SIGPIPE is at its default, as
// in a shell.
inline CalcRun runProgram(const std::string &program, const std::vector<std::string> &args,
                          const std::vector<std::string> &env, Stdout stdoutTo) {
    int out[2], err[2];
    EXPECT_EQ(pipe(out), 0);
    EXPECT_EQ(pipe(err), 0);
    if (stdoutTo == Stdout::brokenPipe)
        close(out[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    posix_spawn_file_actions_addclose(&actions, err[1]);
    routeStdout(actions, stdoutTo, out);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<std::string> envStore =
        env.empty() ? std::vector<std::string>{"LC_ALL=C.UTF-8"} : env;
    for (const char *sanitizerOptions : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (const char *value = getenv(sanitizerOptions))
            envStore.push_back(std::string(sanitizerOptions) + "=" + value);
    std::vector<char *> argv, envp;
    for (std::string &arg : argStore)
        argv.push_back(arg.data());
    for (std::string &var : envStore)
        envp.push_back(var.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    pid_t pid;
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data()),
              0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(out[1]);
    close(err[1]);
    CalcRun run;
    if (stdoutTo != Stdout::brokenPipe)
        run.out = readAll(out[0]);
    run.err = readAll(err[0]);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    run.maxResidentKb = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    return run;
}

// Every start of orvessa-calc in the tests goes through here.
inline CalcRun runCalc(const std::vector<std::string> &args,
                       const std::vector<std::string> &env = {},
                       Stdout stdoutTo = Stdout::captured) {
    // A program built for another machine runs under the emulator the tests run under.
    std::vector<std::string> command{ORVESSA_EMULATOR ORVESSA_CALC};
    command.insert(command.end(), args.begin(), args.end());
    return runProgram(command.front(), {command.begin() + 1, command.end()}, env, stdoutTo);
}

} // namespace orvessa::test
