// The points reader and the profile fit on arbitrary bytes: a fit whose every figure
// is finite, or one CalcError, never a crash, a hang or a NaN printed; the text read
// in two pieces reads as it does whole.
#include "calc/errors.h"
#include "measure/measure_text.h"
#include "measure/measured_points.h"
#include "measure/profile_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string_view>
#include <variant>

namespace {

void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

void requireFinite(const orvessa::ProfileFit &fit) {
    for (const double value :
         {fit.focalLengthCm, fit.focalLengthSdCm, fit.vertexRCm, fit.vertexRSdCm, fit.vertexZCm,
          fit.axisTiltDeg, fit.axisTiltSdDeg, fit.diameterCm, fit.focalRatio, fit.rmsNormalMm,
          fit.maxNormalMm, fit.rmsEffectiveMm})
        require(std::isfinite(value));
    require(fit.focalLengthCm > 0);
    for (const orvessa::PointError &error : fit.errors)
        require(std::isfinite(error.normalMm) && std::isfinite(error.effectiveMm));
}

// The points, or the error's "Kind: message".
std::variant<std::vector<orvessa::MeasuredPoint>, std::string> readingOf(std::string_view text,
                                                                         std::size_t cut) {
    try {
        orvessa::PointsReader reader;
        reader.add(text.substr(0, cut));
        reader.add(text.substr(cut));
        return reader.finish();
    } catch (const orvessa::CalcError &error) {
        return std::string(error.kind()) + ": " + std::string(error.message());
    }
}

bool samePoints(const std::vector<orvessa::MeasuredPoint> &a,
                const std::vector<orvessa::MeasuredPoint> &b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](auto &p, auto &q) { return std::memcmp(&p, &q, sizeof p) == 0; });
}

void requireSameInPieces(std::string_view text, std::size_t cut) {
    const auto whole = readingOf(text, text.size());
    const auto pieces = readingOf(text, cut);
    require(whole.index() == pieces.index());
    if (whole.index() == 0)
        require(samePoints(std::get<0>(whole), std::get<0>(pieces)));
    else
        require(std::get<1>(whole) == std::get<1>(pieces));
}

void requireNumbersOnly(const std::string &text) {
    for (const std::string_view word : {"nan", "inf", "NaN"})
        require(text.find(word) == std::string::npos);
}

} // namespace

// The first byte chooses whether the tilt is fitted and where the text is cut in
// two; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const bool tilt = data[0] & 1;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    requireSameInPieces(text, std::min<std::size_t>(data[0] >> 1, text.size()));
    try {
        const std::vector<orvessa::MeasuredPoint> points = orvessa::readMeasuredPoints(text);
        const orvessa::ProfileFit fit = orvessa::fitProfile(points, tilt);
        require(fit.points == points.size() && fit.errors.size() == points.size());
        requireFinite(fit);
        std::ostringstream out;
        orvessa::writeProfileFit(out, fit, 0.0);
        orvessa::writeProfileFitCsv(out, points, fit);
        requireNumbersOnly(out.str());
    } catch (const orvessa::CalcError &error) {
        require(std::string_view(error.what()).find('\n') == std::string_view::npos);
    }
    return 0;
}
