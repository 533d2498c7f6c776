#pragma once

#include <QFont>

// The window's faces, with IPA's where the Windows Japanese faces are missing:
// a proportional Gothic for labels, edits and the button, a fixed-pitch Mincho
// for the point list and its header.
enum class FontStyle { Regular, Bold, BoldItalic };

QFont gothicFont(int pixelSize, FontStyle style = FontStyle::Regular);
QFont minchoFont(int pixelSize, FontStyle style = FontStyle::Regular);
