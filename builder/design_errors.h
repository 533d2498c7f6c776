#pragma once

#include "calc/errors.h"

#include <string>

namespace orvessa {

// A text that reads as a number but not as a dish one can build: box names the input
// box as the window labels it.
class ENotPhysical : public CalcError {
  public:
    ENotPhysical(const std::string &box, const std::string &requirement)
        : ENotPhysical(box + "は" + requirement + "でなければなりません") {}

    // Positive, but so small that the dish's arithmetic underflows or overflows.
    static ENotPhysical tooSmall(const std::string &box) {
        return ENotPhysical(box + "が小さすぎて計算できません");
    }

    // A value that makes `what` too large to write down: "型紙の高さが 1 km".
    static ENotPhysical tooLargeFor(const std::string &box, const std::string &what) {
        return ENotPhysical(box + "の値では" + what + "を超えます");
    }

  private:
    explicit ENotPhysical(const std::string &message) : CalcError("ENotPhysical", message) {}
};

// A value refused for its field, named as the window labels the field's box and never
// by a front's way to it: the console names its option beside the field itself.
class EFieldRequirement : public CalcError {
  public:
    EFieldRequirement(const std::string &field, const std::string &requirement)
        : CalcError("ENotPhysical", sentence(field, requirement)), field_(field),
          requirement_(requirement) {}

    const std::string &field() const noexcept { return field_; }

    // The message with the field called otherwise: "花弁の数 (--petals) " for 花弁の数.
    std::string messageCalling(const std::string &called) const {
        return sentence(called, requirement_);
    }

  private:
    static std::string sentence(const std::string &field, const std::string &requirement) {
        return field + "は" + requirement + "でなければなりません";
    }

    std::string field_;
    std::string requirement_;
};

} // namespace orvessa
