#pragma once

#include <QPixmap>

// The 100 x 100 sketch beside the inputs: the dish in cross-section with its axis,
// the radial direction Y and the axial direction X in which depth is measured.
QPixmap dishDiagram();
