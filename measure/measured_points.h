#pragma once

#include "measure/measure_errors.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvessa {

// One point of a cross-section through the centre: r along a straightedge across
// the rim, z the depth reading under it, both in cm.
struct MeasuredPoint {
    double rCm;
    double zCm;
};

// Reads a points file: one point a line, "r z" (blanks or tabs between) or "r,z",
// "#" to the end of a line a comment, blank lines skipped, a first line that does
// not begin like a number taken as column names, CRLF and a UTF-8 byte order mark
// allowed. The numbers are read as the window's boxes read them but with "."
// whatever the locale, since a file moves between machines. A line that is not two
// numbers raises EBadPoint with its number and text, saying so when it holds a
// comma decimal ("1,5 2,5", "1,5;2,5", "1,5,2,5") or is not UTF-8 text (UTF-16, a
// NUL byte, a byte of another encoding).
//
// The limits lie far above any measurement (a point a micrometre along a 1 m
// section is a million) and keep a hostile input (/dev/zero, an endless pipe) from
// growing without bound: past one of them the reader raises ETooLarge.
inline constexpr std::size_t mostPointsBytes = 32 * 1024 * 1024;
inline constexpr std::size_t mostLineBytes = 4096;
inline constexpr std::size_t mostPoints = 1'000'000;

// What the reader raises for a text past mostPointsBytes.
ETooLarge pointsTextTooLarge();

// The limits on the bytes and on a line's length, a piece of the text at a time.
class TextLimits {
  public:
    void add(std::string_view piece);

  private:
    std::size_t bytes_ = 0;
    std::size_t lineBytes_ = 0;
    std::size_t lineNumber_ = 1;
};

// The reading a piece at a time, as the text arrives, so that neither the text nor
// a refused input is ever held whole.
class PointsReader {
  public:
    void add(std::string_view piece);
    // The points, after the last line, which needs no line end.
    std::vector<MeasuredPoint> finish();

  private:
    void takeLine(std::string_view line);

    TextLimits limits_;
    std::vector<MeasuredPoint> points_;
    std::string partial_; // a line begun in one piece that has not ended yet
    std::size_t lineNumber_ = 0;
    bool firstContent_ = true;
};

std::vector<MeasuredPoint> readMeasuredPoints(std::string_view text);

} // namespace orvessa
