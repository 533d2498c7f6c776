#pragma once

#include "builder/builder_numbers.h"

namespace orvessa {

// The largest drawing a template may be, mm: 1 km across and up.
inline constexpr double largestDrawing = 1e6;

// Every number a template or summary writes stays below this, so that none needs
// more than 18 digits before its decimal point.
inline constexpr double largestWritten = 1e18;

// Refuses a number of largestWritten or more (ENotPhysical), naming box.
void requireShort(long double value, const char *box);

// Refuses (ENotPhysical) a template wider than largestDrawing, naming the diameter,
// or taller, naming F/D when the focus is its top and the diameter when the rim is;
// then one whose title would write a number of largestWritten or more, naming its box.
void requireDrawable(const DishDesign &dish, const BuilderSummary &summary);

// Refuses a summary that would write a number of largestWritten or more: a length
// names F/D, or the diameter when that is itself so large; the wavelength's figures
// name the frequency.
void requireWritable(const DishDesign &dish, const BuilderSummary &summary);

} // namespace orvessa
