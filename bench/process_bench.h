#pragma once

#include <string_view>

namespace orvessa::bench {

// Start-up to the first painted frame, and peak memory, measured in child
// processes of this executable, each beside its bare Qt counterpart.
int runChild(std::string_view mode);
double startupRatio(const char *self, const char *platform);
double memoryRatio(const char *self);

// A profile line's cost on the portable back-end over that on the x87 one, each
// printed by its own build of the line benchmark (see line_bench.cpp), interleaved.
double softLineRatio(const char *softLines, const char *x87Lines);

// orvessa-calc --fit of 100,000 measured points over --csv of a 100,000-line profile,
// each as a whole process, interleaved.
double fitRatio(const char *calc);

// orvessa-calc --csv of the longest profile over the same profile listed, both as
// whole processes writing to /dev/null, interleaved, the middle of 15 ratios.
double csvRatio(const char *calc);

// orvessa-calc --pattern of the worked 1.2 m dish, its feed blocking it and off the
// focus, over --summary --feed of the same dish, back to back, the middle of 15 ratios.
double patternRatio(const char *calc);

// The tiled PDF of a large dish over its SVG, each written by orvessa-calc.
double bigPdfRatio(const char *calc);

} // namespace orvessa::bench
