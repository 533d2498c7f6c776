#include "pattern/lobe_search.h"

#include "builder/golden_section.h"

#include <algorithm>
#include <cmath>

namespace orvessa {

namespace {

// Each halves the bracket, to the last bits of a double after about 50.
constexpr int bisections = 56;

double crossing(const std::function<double(double)> &p, double level, double low, double high) {
    for (int i = 0; i < bisections && low < high; ++i) {
        const double middle = (low + high) / 2;
        (p(middle) > level ? low : high) = middle;
    }
    return (low + high) / 2;
}

class LobeScan {
  public:
    LobeScan(const std::function<double(double)> &p, double step) : p_(p), step_(step) {}

    // Takes the sample at x; false when the beam leaves the axis.
    bool take(double x, double value);
    bool found() const { return sidelobes_ > 0; }
    bool done() const { return done_; }
    Lobes lobes(double limit) const;

  private:
    void takeExtreme(double x, bool minimum);

    const std::function<double(double)> &p_;
    double step_;
    int taken_ = 0;
    double axis_ = 0, before_ = 0, last_ = 0; // p on the axis and at the two latest samples
    double lastX_ = 0;
    Lobes lobes_{};
    bool half_ = false, tenth_ = false, done_ = false;
    int minima_ = 0, sidelobes_ = 0;
};

bool LobeScan::take(double x, double value) {
    if (taken_ == 0) {
        axis_ = value;
    } else if (!tenth_) {
        if (value > axis_ * (1 + 1e-9))
            return false;
        if (!half_ && value <= 0.5) {
            lobes_.halfPower = crossing(p_, 0.5, lastX_, x);
            half_ = true;
        }
        if (value <= 0.1) {
            lobes_.tenthPower = crossing(p_, 0.1, lastX_, x);
            tenth_ = true;
        }
    } else if (taken_ > 1) {
        if (before_ > last_ && last_ <= value)
            takeExtreme(lastX_, true);
        else if (before_ < last_ && last_ >= value)
            takeExtreme(lastX_, false);
    }
    before_ = last_;
    last_ = value;
    lastX_ = x;
    ++taken_;
    return true;
}

// Only the first null and the first sidelobe are refined; the rest are counted.
void LobeScan::takeExtreme(double x, bool minimum) {
    const double low = x - step_, high = x + step_;
    if (minimum) {
        if (minima_++ == 0)
            lobes_.firstNull = argumentOfMaximum([this](double y) { return -p_(y); }, low, high);
        else if (sidelobes_ >= 3) {
            lobes_.end = x;
            done_ = true;
        }
    } else if (minima_ > 0 && sidelobes_++ == 0) {
        lobes_.firstSidelobe = argumentOfMaximum(p_, low, high);
        lobes_.firstSidelobeLevel = p_(lobes_.firstSidelobe);
    }
}

Lobes LobeScan::lobes(double limit) const {
    Lobes lobes = lobes_;
    if (!done_)
        lobes.end = limit;
    return lobes;
}

} // namespace

std::optional<Lobes> findLobes(const std::function<double(double)> &p, double step, double limit) {
    LobeScan scan(p, step);
    for (int i = 0; !scan.done(); ++i) {
        const double x = std::min(i * step, limit);
        if (!scan.take(x, p(x)))
            return std::nullopt;
        if (x == limit)
            break;
    }
    if (!scan.found())
        return std::nullopt;
    return scan.lobes(limit);
}

} // namespace orvessa
