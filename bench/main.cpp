// Benchmarks of the calculation and the window, with each figure that matters
// given as a ratio to its baseline measured in the same run.
#include "bench/process_bench.h"
#include "ui/application.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <unistd.h>

namespace {

// Keeps the time per iteration of every benchmark, in nanoseconds, besides
// printing the usual table.
class KeepingReporter : public benchmark::ConsoleReporter {
  public:
    // Colour codes only for a terminal, not in a file the table is kept in.
    KeepingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            nanoseconds_[run.benchmark_name()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        ConsoleReporter::ReportRuns(runs);
    }
    // NaN for a benchmark that a filter left out.
    double operator[](const std::string &name) const {
        const auto found = nanoseconds_.find(name);
        return found == nanoseconds_.end() ? std::nan("") : found->second;
    }

  private:
    std::map<std::string, double> nanoseconds_;
};

void printRatio(const char *name, double value) {
    std::printf("ratio %s %.3f\n", name, value);
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && std::string(argv[1]) == "--child")
        return orvessa::bench::runChild(argv[2]);

    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    KeepingReporter times;
    benchmark::RunSpecifiedBenchmarks(&times);

    printRatio("fill_vs_setplaintext", times["window/calc_100000/iterations:5"] /
                                           times["window/setplaintext_100000/iterations:5"]);
    printRatio("startup_vs_minimal", orvessa::bench::startupRatio(argv[0], "offscreen"));
    if (std::getenv("DISPLAY"))
        printRatio("startup_vs_minimal_x11", orvessa::bench::startupRatio(argv[0], "xcb"));
    printRatio("reader_vs_strtold", times["number/read"] / times["number/strtold"]);
    printRatio("writer_vs_snprintf", times["number/write"] / times["number/snprintf"]);
    printRatio("memory_vs_bare", orvessa::bench::memoryRatio(argv[0]));
    printRatio("csv_vs_profile", orvessa::bench::csvRatio(ORVESSA_CALC));
    printRatio("big_pdf_vs_svg", orvessa::bench::bigPdfRatio(ORVESSA_CALC));
    printRatio("petal_pdf_vs_profile_pdf",
               times["template/petal_pdf_300"] / times["template/profile_pdf_300"]);
#ifdef ORVESSA_LINES_SOFT
    printRatio("soft_line_vs_x87",
               orvessa::bench::softLineRatio(ORVESSA_LINES_SOFT, ORVESSA_LINES_X87));
#endif
    printRatio("fit_vs_csv", orvessa::bench::fitRatio(ORVESSA_CALC));
    printRatio("pattern_vs_summary", orvessa::bench::patternRatio(ORVESSA_CALC));
    std::printf("line_ns %.1f\n", times["calc/discard/100000"] / 100000);
    return 0;
}
