#pragma once

#include "calc/errors.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace orvessa {

// A line of a points file that holds no point; lineNumber counts from 1.
class EBadPoint : public CalcError {
  public:
    EBadPoint(std::size_t lineNumber, const std::string &problem, std::string_view quoted)
        : CalcError("EBadPoint", std::to_string(lineNumber)
                                     .append(" 行目")
                                     .append(problem)
                                     .append(": '")
                                     .append(quoted)
                                     .append("'")) {}
};

class ETooFewPoints : public CalcError {
  public:
    ETooFewPoints(std::size_t points, std::size_t parameters)
        : CalcError("ETooFewPoints", "点が " + std::to_string(points) +
                                         " 個では足りません: " + std::to_string(parameters) +
                                         " 個のパラメータの当てはめには " +
                                         std::to_string(parameters + 1) + " 個以上必要です") {}
};

// Points that many parabolas fit equally well, such as points all at one r.
class ENoParabola : public CalcError {
  public:
    explicit ENoParabola(std::size_t radii)
        : CalcError("ENoParabola", "点が放物線を決めません: 異なる r の点が " +
                                       std::to_string(radii) + " 個以上必要です") {}
};

class ENoConvergence : public CalcError {
  public:
    ENoConvergence() : CalcError("ENoConvergence", "当てはめが収束しません") {}
};

// A profile that opens toward -z, saying how z must run; most often depths read
// down from a straightedge, which a front lets one give as such and names in how.
class ENotConcave : public CalcError {
  public:
    explicit ENotConcave(std::string_view how = "z は中心から縁へ増える値です")
        : CalcError("ENotConcave",
                    std::string("当てはめた面は +z の側に凹んでいません: ").append(how)) {}
};

// Points whose spread the double cannot hold: one so far from the others that
// their squares leave its range or are lost beside its own, named as
// "12 番目の点 (1e+308, 1e+308)", or, when none stands out, radii too close.
class EFarApart : public CalcError {
  public:
    explicit EFarApart(const std::string &point)
        : CalcError("EFarApart",
                    point.empty() ? std::string("点の r が近すぎて当てはめを計算できません")
                                  : point + " が他の点から離れすぎていて当てはめを計算できません") {
    }
};

// Input past one of the reader's limits; what names the limit.
class ETooLarge : public CalcError {
  public:
    explicit ETooLarge(const std::string &what) : CalcError("ETooLarge", what + "を超えます") {}
};

class EInOutError : public CalcError {
  public:
    EInOutError(std::string_view path, const std::string &reason)
        : CalcError("EInOutError",
                    std::string("'").append(path).append("' を読めません: ").append(reason)) {}
};

} // namespace orvessa
