#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace orvessa {

// Every failure of a calculation; kind() names the error class for people and scripts.
class CalcError : public std::runtime_error {
  public:
    CalcError(const char *kind, const std::string &message)
        : std::runtime_error(message), kind_(kind) {}
    const char *kind() const noexcept { return kind_; }

  private:
    const char *kind_;
};

class EConvertError : public CalcError {
  public:
    explicit EConvertError(std::string_view text)
        : CalcError("EConvertError",
                    std::string("'").append(text).append("' は浮動小数点数ではありません")) {}
};

class EInvalidOp : public CalcError {
  public:
    EInvalidOp() : CalcError("EInvalidOp", "不正な浮動小数点数演算命令") {}
};

class EZeroDivide : public CalcError {
  public:
    EZeroDivide() : CalcError("EZeroDivide", "0 による浮動小数点数除算") {}
};

class EOverflow : public CalcError {
  public:
    EOverflow() : CalcError("EOverflow", "浮動小数点数のオーバーフロー") {}
};

// Raised before the list is touched when a profile would be too long to show.
class ETooManyPoints : public CalcError {
  public:
    explicit ETooManyPoints(long limit)
        : CalcError("ETooManyPoints", "点の数が上限の " + std::to_string(limit) +
                                          " を超えます: 計算ステップを大きくするか、"
                                          "直径を小さくしてください") {}
};

} // namespace orvessa
