#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvessa {

// Every failure of a calculation; kind() names the error class for people and scripts.
class CalcError : public std::runtime_error {
  public:
    CalcError(const char *kind, const std::string &message)
        : std::runtime_error(message), kind_(kind), message_(message) {}
    // A message that begins with a text of the user's in quotes, an input or a path,
    // which may itself hold quotes.
    CalcError(const char *kind, std::string_view quoted, std::string_view explanation)
        : CalcError(kind, std::string("'").append(quoted).append("' ").append(explanation)) {
        quotedSize_ = quoted.size();
    }
    const char *kind() const noexcept { return kind_; }
    // The whole message: what() ends at the first NUL the user's text may hold.
    std::string_view message() const noexcept { return message_; }
    // The text the message quotes at its beginning; empty when it quotes none.
    std::string_view quoted() const noexcept {
        return quotedSize_ == 0 ? std::string_view() : message().substr(1, quotedSize_);
    }

  private:
    const char *kind_;
    std::string message_;
    std::size_t quotedSize_ = 0;
};

class EConvertError : public CalcError {
  public:
    explicit EConvertError(std::string_view text)
        : CalcError("EConvertError", text, "は浮動小数点数ではありません") {}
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
