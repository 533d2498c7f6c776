#include "pattern/pattern_request.h"

#include "pattern/pattern_errors.h"

#include <cmath>
#include <numbers>
#include <string>

namespace orvessa {

namespace {

constexpr double mmPerCm = 10;
constexpr double mmPerM = 1000;
constexpr int mostStruts = 36;

void checkBlockage(double blockageCm, double diameterCm) {
    if (!(blockageCm >= 0 && blockageCm < diameterCm))
        throw EPatternRequest("ブロッキングの直径", " 0 以上で皿の直径未満");
}

void checkStruts(std::optional<int> given, double widthMm, double diameterCm) {
    if (!given)
        return;
    const int count = *given;
    if (count < 1 || count > mostStruts)
        throw EPatternRequest("支柱の数", " 1 から " + std::to_string(mostStruts) + " まで");
    if (!(widthMm > 0 && count * widthMm < std::numbers::pi * diameterCm * mmPerCm))
        throw EPatternRequest("支柱の幅", "正の数で、合わせて縁の周の長さ未満");
}

} // namespace

void checkPatternRequest(const PatternRequest &request, double diameterCm, double rimHalfAngle,
                         double wavelengthM) {
    checkBlockage(request.blockageCm, diameterCm);
    checkStruts(request.strutCount, request.strutWidthMm, diameterCm);
    const double wavelengthMm = wavelengthM * mmPerM;
    const double rimPath = std::fabs(request.defocusMm) * (1 - std::cos(rimHalfAngle));
    if (!(rimPath <= wavelengthMm))
        throw EPatternRequest("焦点からのずれ", "縁での光路差が 1 波長以下");
    if (!(request.rmsMm >= 0 && request.rmsMm < wavelengthMm / 4))
        throw EPatternRequest("鏡面の誤差", " 0 以上で波長の 1/4 未満");
}

} // namespace orvessa
