#pragma once

#include <QString>

class QLineEdit;

// Numbers in the window's boxes, with the decimal separator the boxes are read with.

// The box's number as Calc. reads it; raises EConvertError for a text that is not
// one, naming the box (its accessible name) and, for a number written with the other
// decimal separator, the one to use.
double numberIn(const QLineEdit &box);

// With exactly `decimals` decimals, as the console prints it but with the separator.
QString localFixed(double value, int decimals);

// The shortest text that the boxes' reader reads back to the same double.
QString boxText(double value);

// The value rounded to `digits` significant digits, with the boxes' separator.
QString roundedBoxText(double value, int digits);
