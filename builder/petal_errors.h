#pragma once

#include "builder/design_errors.h"

#include <string>

namespace orvessa {

// A petal request that cannot be laid out; the message names the field.
class EPetalRequest : public EFieldRequirement {
  public:
    using EFieldRequirement::EFieldRequirement;
};

class EPetalCount : public EPetalRequest {
  public:
    EPetalCount() : EPetalRequest("花弁の数", " 3 から 360 まで") {}
};

class EPetalHub : public EPetalRequest {
  public:
    EPetalHub() : EPetalRequest("ハブの半径", " 0 以上で皿の半径未満") {}
};

class EPetalMargin : public EPetalRequest {
  public:
    EPetalMargin() : EPetalRequest("のりしろ", " 0 以上の有限の数") {}
};

} // namespace orvessa
