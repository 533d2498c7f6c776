#pragma once

namespace orvessa {

// A feed is known by the exponent q of its power pattern cos^q θ (θ off its axis), or
// by the full width of that pattern at -10 dB or at -3 dB:
//
//   q = ln 0.1 / ln cos(BW10 / 2)        q = ln 0.5 / ln cos(BW3 / 2)
//
// A pattern that is dark at 90° keeps every such width under 180°. For example a
// patch feed of BW10 125° has q = 2.9798; q = 2 has BW10 = 2 acos(0.1^(1/2)) = 143.13°.
enum class FeedMeasure { q, beamwidth10Deg, beamwidth3Deg };

// The feed's q from what is known of it. Refuses (ENotPhysical) a q that is not
// positive, a width not between 0° and 180°, and a q too small to compute with or
// of more than 18 digits before its point, naming what was given; a width so narrow
// that q leaves the double range raises EOverflow.
double feedQOf(FeedMeasure measure, double value);

// The full -10 dB width of the pattern cos^q θ, in degrees.
double beamwidth10DegOf(double q);

} // namespace orvessa
