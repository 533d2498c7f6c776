#include "pattern/lobe_search.h"

#include <cmath>
#include <vector>

namespace orvessa {

namespace {

constexpr int refinements = 80;

double crossing(const std::function<double(double)> &p, double level, double low, double high) {
    for (int i = 0; i < refinements && low < high; ++i) {
        const double middle = (low + high) / 2;
        (p(middle) > level ? low : high) = middle;
    }
    return (low + high) / 2;
}

// The x of the least value of f on [low, high], which has one there.
double leastOf(const std::function<double(double)> &f, double low, double high) {
    const double shrink = (std::sqrt(5.0) - 1) / 2;
    double left = high - shrink * (high - low);
    double right = low + shrink * (high - low);
    double leftValue = f(left);
    double rightValue = f(right);
    for (int i = 0; i < refinements; ++i) {
        if (leftValue < rightValue) {
            high = right;
            right = left;
            rightValue = leftValue;
            left = high - shrink * (high - low);
            leftValue = f(left);
        } else {
            low = left;
            left = right;
            leftValue = rightValue;
            right = low + shrink * (high - low);
            rightValue = f(right);
        }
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
    std::vector<double> xs_, values_;
    Lobes lobes_{};
    bool half_ = false, tenth_ = false, done_ = false;
    int minima_ = 0, sidelobes_ = 0;
};

bool LobeScan::take(double x, double value) {
    const std::size_t n = xs_.size();
    if (n > 0 && !tenth_) {
        if (value > values_[0] * (1 + 1e-9))
            return false;
        if (!half_ && value <= 0.5) {
            lobes_.halfPower = crossing(p_, 0.5, xs_[n - 1], x);
            half_ = true;
        }
        if (value <= 0.1) {
            lobes_.tenthPower = crossing(p_, 0.1, xs_[n - 1], x);
            tenth_ = true;
        }
    } else if (n > 1 && tenth_) {
        const double before = values_[n - 2], here = values_[n - 1];
        if (before > here && here <= value)
            takeExtreme(xs_[n - 1], true);
        else if (before < here && here >= value)
            takeExtreme(xs_[n - 1], false);
    }
    xs_.push_back(x);
    values_.push_back(value);
    return true;
}

void LobeScan::takeExtreme(double x, bool minimum) {
    const double low = x - step_, high = x + step_;
    if (minimum) {
        const double at = leastOf(p_, low, high);
        if (minima_++ == 0)
            lobes_.firstNull = at;
        else if (sidelobes_ >= 3) {
            lobes_.end = at;
            done_ = true;
        }
    } else if (minima_ > 0) {
        const double at = leastOf([this](double y) { return -p_(y); }, low, high);
        if (sidelobes_++ == 0) {
            lobes_.firstSidelobe = at;
            lobes_.firstSidelobeLevel = p_(at);
        }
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
