#include "bench/process_bench.h"

#include "bench/profile_inputs.h"
#include "bench/window_fill.h"
#include "calc/dish.h"
#include "ui/Unit1.h"
#include "ui/application.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

extern char **environ;

namespace orvessa::bench {

namespace {

// Ends the process the moment its window has painted once.
class FirstPaint : public QObject {
  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return QObject::eventFilter(watched, event);
    }
};

int showUntilPainted(QWidget &window) {
    FirstPaint filter;
    window.installEventFilter(&filter);
    window.show();
    return QApplication::exec();
}

long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

int printPeakAfter(QWidget &window, auto fill) {
    window.show();
    QApplication::processEvents();
    fill();
    QApplication::processEvents();
    std::printf("%ld\n", peakKilobytes());
    return 0;
}

int argc = 1;
char name[] = "orvessa";
char *argv[] = {name, nullptr};

// The texts as posix_spawn takes them, ended by a null pointer.
std::vector<char *> pointersTo(std::vector<std::string> &texts) {
    std::vector<char *> pointers;
    for (std::string &text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs `args` (the program first) and returns its standard output and the seconds it
// took.
std::pair<std::string, double> runProgram(std::vector<std::string> args, const char *platform) {
    int out[2];
    if (pipe(out) != 0)
        return {"", 0};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> envStore{std::string("QT_QPA_PLATFORM=") + platform};
    for (char **var = environ; *var; ++var)
        if (std::string_view(*var).rfind("QT_QPA_PLATFORM=", 0) != 0)
            envStore.emplace_back(*var);
    std::vector<char *> envp = pointersTo(envStore);
    std::vector<char *> argv = pointersTo(args);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, n);
    close(out[0]);
    if (spawned == 0)
        waitpid(pid, nullptr, 0);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return {output, took.count()};
}

// The seconds `args` (the program first) takes, its output thrown away unread.
double secondsToRun(std::vector<std::string> args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv = pointersTo(args);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0)
        waitpid(pid, nullptr, 0);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

std::pair<std::string, double> runSelf(const char *self, const char *mode, const char *platform) {
    return runProgram({self, "--child", mode}, platform);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int runChild(std::string_view mode) {
    if (mode == "startup-orvessa") {
        TApplication application(argc, argv);
        TForm1 form;
        return showUntilPainted(form);
    }
    if (mode == "startup-minimal") {
        QApplication application(argc, argv);
        QLabel label(QStringLiteral("Orvessa"));
        return showUntilPainted(label);
    }
    if (mode == "memory-fill") {
        TApplication application(argc, argv);
        TForm1 form;
        enterLargestProfile(form);
        return printPeakAfter(form, [&form] { form.Button1Click(); });
    }
    if (mode == "memory-bare") {
        QApplication application(argc, argv);
        QPlainTextEdit edit;
        makeLikeTheList(edit);
        return printPeakAfter(edit, [&edit] { edit.setPlainText(largestProfileText()); });
    }
    std::fprintf(stderr, "unknown child mode\n");
    return 2;
}

// Interleaved runs, so that a passing load on the machine weighs on both alike.
double startupRatio(const char *self, const char *platform) {
    std::vector<double> orvessa, minimal;
    for (int run = 0; run < 31; ++run) {
        orvessa.push_back(runSelf(self, "startup-orvessa", platform).second);
        minimal.push_back(runSelf(self, "startup-minimal", platform).second);
    }
    return median(orvessa) / median(minimal);
}

double memoryRatio(const char *self) {
    const double fill = std::stod(runSelf(self, "memory-fill", "offscreen").first);
    const double bare = std::stod(runSelf(self, "memory-bare", "offscreen").first);
    return fill / bare;
}

// The host's speed drifts over seconds, so each soft run is weighed against the x87
// run right after it, and the middle one of those ratios taken.
double softLineRatio(const char *softLines, const char *x87Lines) {
    std::vector<double> ratios;
    for (int run = 0; run < 15; ++run) {
        const double soft = std::stod(runProgram({softLines}, "offscreen").first);
        ratios.push_back(soft / std::stod(runProgram({x87Lines}, "offscreen").first));
    }
    return median(ratios);
}

namespace {

// A 1 m dish measured every 0.001 mm, with a ripple of 1 mm so that the fit has
// something to do; removed when the bench is done.
class PointsFile {
  public:
    PointsFile() {
        std::FILE *file = std::fopen(path_.c_str(), "w");
        std::fprintf(file, "r_cm z_cm\n");
        for (int i = 0; i < 100000; ++i) {
            const double r = -50 + i * 0.001;
            std::fprintf(file, "%.4f %.4f\n", r,
                         0.3 + (r - 0.8) * (r - 0.8) / 160 + 0.1 * std::sin(r));
        }
        std::fclose(file);
    }
    ~PointsFile() { std::remove(path_.c_str()); }
    const std::string &path() const { return path_; }

  private:
    std::string path_ = "/tmp/orvessa-bench-points-" + std::to_string(getpid()) + ".txt";
};

} // namespace

double fitRatio(const char *calc) {
    const PointsFile points;
    std::vector<double> fit, csv;
    for (int run = 0; run < 15; ++run) {
        fit.push_back(runProgram({calc, "--fit", points.path()}, "offscreen").second);
        csv.push_back(
            runProgram({calc, "--csv", "199998", "0.5", "1", "50", "2.401"}, "offscreen").second);
    }
    return median(fit) / median(csv);
}

double csvRatio(const char *calc) {
    const auto texts = profileInputs(maxProfileLines);
    std::vector<std::string> profile{calc};
    profile.insert(profile.end(), texts.begin(), texts.end());
    std::vector<std::string> csv = profile;
    csv.insert(csv.begin() + 1, "--csv");
    std::vector<double> ratios;
    for (int run = 0; run < 15; ++run) {
        const double csvSeconds = secondsToRun(csv);
        ratios.push_back(csvSeconds / secondsToRun(profile));
    }
    return median(ratios);
}

double patternRatio(const char *calc) {
    const std::vector<std::string> dish{"120", "0.4", "10", "55", "10.368"};
    std::vector<std::string> summary{calc, "--summary", "--feed", "q=2.1059"};
    summary.insert(summary.end(), dish.begin(), dish.end());
    std::vector<std::string> pattern{calc,         "--pattern", "--feed",    "q=2.1059",
                                     "--blockage", "18",        "--defocus", "10"};
    pattern.insert(pattern.end(), dish.begin(), dish.end());
    std::vector<double> ratios;
    for (int run = 0; run < 15; ++run) {
        const double summarySeconds = secondsToRun(summary);
        ratios.push_back(secondsToRun(pattern) / summarySeconds);
    }
    return median(ratios);
}

// The tiled pages of a dish 30 m across at a 2 mm step, beside its one SVG drawing:
// whole runs of orvessa-calc, the middle of 7 back-to-back pairs.
double bigPdfRatio(const char *calc) {
    const QTemporaryDir folder;
    const auto seconds = [&](const char *file) {
        return runProgram({calc, "--template", folder.filePath(file).toStdString(), "3000", "0.5",
                           "0.2", "50", "10"},
                          "offscreen")
            .second;
    };
    std::vector<double> ratios;
    for (int run = 0; run < 7; ++run) {
        const double svg = seconds("big.svg");
        ratios.push_back(seconds("big.pdf") / svg);
    }
    return median(ratios);
}

} // namespace orvessa::bench
