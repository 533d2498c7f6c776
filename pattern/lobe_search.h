#pragma once

#include <functional>
#include <optional>

namespace orvessa {

// Where a beam's relative power p(x), 1 on the axis, has its landmarks, x off the axis.
struct Lobes {
    double halfPower;          // p first falls to 1/2
    double tenthPower;         // to 1/10
    double firstNull;          // the first minimum beyond that
    double firstSidelobe;      // the maximum after it
    double firstSidelobeLevel; // p there
    double end;                // the sampled minimum after the third sidelobe, or the limit
};

// Samples p every step from 0 to limit and refines each landmark between its samples:
// the levels by bisection, the extremes by golden sections. A step well under a lobe's
// width finds every lobe. None when p rises above its axis's level before it falls
// to 1/10, or has no sidelobe before limit.
std::optional<Lobes> findLobes(const std::function<double(double)> &p, double step, double limit);

} // namespace orvessa
