#pragma once

#include <string_view>

namespace orvessa::bench {

// Start-up to the first painted frame, and peak memory, measured in child
// processes of this executable, each beside its bare Qt counterpart.
int runChild(std::string_view mode);
double startupRatio(const char *self, const char *platform);
double memoryRatio(const char *self);

} // namespace orvessa::bench
