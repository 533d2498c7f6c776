#pragma once

#include <QFont>

// The window's faces, with free ones of the same widths where the Windows Japanese
// faces are missing: a proportional Gothic for labels, edits and the button, a
// fixed-pitch Mincho for the point list and its header. Bold is drawn as Windows
// draws a synthesized bold, every glyph a pixel wider.
enum class FontStyle { Regular, Bold, BoldItalic };

QFont gothicFont(int pixelSize, FontStyle style = FontStyle::Regular);
QFont minchoFont(int pixelSize, FontStyle style = FontStyle::Regular);
