#pragma once

#include "builder/ruze_loss.h"
#include "measure/finite_result.h"
#include "measure/profile_fit.h"

#include <optional>

namespace orvessa {

// The Ruze loss of the fitted surface at the wavelength (mm), when one is given.
inline std::optional<double> fitLossDb(const ProfileFit &fit, std::optional<double> wavelengthMm) {
    if (!wavelengthMm)
        return std::nullopt;
    return finiteResult(ruzeLossDb(fit.rmsEffectiveMm, *wavelengthMm));
}

} // namespace orvessa
