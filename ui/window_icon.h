#pragma once

#include <QIcon>

// The program's icon, orvessa.svg, painted at whatever size is asked for. Qt's SVG
// engine, a library and a plugin, would be loaded at start-up only to draw these five
// shapes, so they are drawn here with the same painter calls and come out pixel for
// pixel as that engine draws the file; the file itself stays the desktop's icon.
QIcon orvessaIcon();
