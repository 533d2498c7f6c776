#pragma once

#include "builder/design_errors.h"

#include <string>

namespace orvessa {

// A pattern request that cannot be taken; the message names the field.
class EPatternRequest : public EFieldRequirement {
  public:
    using EFieldRequirement::EFieldRequirement;
};

// A beam whose main lobe and first sidelobe cannot be told apart within 90° of the axis:
// a dish of few wavelengths, one mostly in shadow, or a feed so far off the focus that
// the beam leaves the axis.
class EPatternUnresolved : public CalcError {
  public:
    EPatternUnresolved()
        : CalcError("ENotPhysical", "放射パターンの主ビームと第 1 サイドローブが 90° "
                                    "以内に見分けられません: 皿が波長に比べて小さすぎるか、"
                                    "影 (--blockage, --struts) か焦点からのずれ (--defocus) "
                                    "が大きすぎます") {}
};

} // namespace orvessa
