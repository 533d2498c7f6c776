// Cases of the default mode with their exact output, worked out with exact rational
// arithmetic: the console front must keep printing them byte for byte. Only the
// error line's control characters are escaped.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orvessa::test {

struct DefaultOutputCase {
    const char *note;
    std::vector<std::string> args;
    bool comma;
    const char *out;
    const char *err;
    int status;
};

inline void PrintTo(const DefaultOutputCase &c, std::ostream *out) {
    *out << c.note;
}

inline const DefaultOutputCase defaultOutputCases[] = {
    {"default texts",
     {"100", "0.5", "5", "50", "2.401"},
     false,
     "   0.0 :    0.0\n   5.0 :    0.1\n  10.0 :    0.5\n  15.0 :    1.1\n  20.0 :    2.0\n  25.0 "
     ":    3.1\n  30.0 :    4.5\n  35.0 :    6.1\n  40.0 :    8.0\n  45.0 :   10.1\n  50.0 :   "
     "12.5\ngain:  25.0\nwidth:   8.0\n",
     "",
     0},
    {"negative diameter, negative zero depth",
     {"-100", "0.5", "5", "50", "2.401"},
     false,
     "   0.0 :    0.0\n -50.0 :  -12.5\ngain:  25.0\nwidth:  -8.0\n",
     "",
     0},
    {"random realistic dish",
     {"187.058", "1.1149", "16.62", "36", "16.54"},
     false,
     "   0.0 :    0.0\n  16.6 :    0.3\n  33.2 :    1.3\n  49.9 :    3.0\n  66.5 :    5.3\n  83.1 "
     ":    8.3\n  93.5 :   10.5\ngain:  45.8\nwidth:   0.6\n",
     "",
     0},
    {"random realistic dish",
     {"136.84", "0.57", "16.8", "65", "21.67"},
     false,
     "   0.0 :    0.0\n  16.8 :    0.9\n  33.6 :    3.6\n  50.4 :    8.1\n  67.2 :   14.5\n  68.4 "
     ":   15.0\ngain:  48.0\nwidth:   0.6\n",
     "",
     0},
    {"random realistic dish",
     {"209", "0.883", "9.2", "40", "5.9"},
     false,
     "   0.0 :    0.0\n   9.2 :    0.1\n  18.4 :    0.5\n  27.6 :    1.0\n  36.8 :    1.8\n  46.0 "
     ":    2.9\n  55.2 :    4.1\n  64.4 :    5.6\n  73.6 :    7.3\n  82.8 :    9.3\n  92.0 :   "
     "11.5\n 101.2 :   13.9\n 104.5 :   14.8\ngain:  38.2\nwidth:   1.6\n",
     "",
     0},
    {"rim radius 0.15 (double below the tie: 0.1)",
     {"0.3", "0.5", "0.15", "50", "2.401"},
     false,
     "   0.0 :    0.0\n   0.1 :    0.0\ngain: -25.5\nwidth: 2665.6\n",
     "",
     0},
    {"rim -0.04 written 0.0 with no sign",
     {"-0.08", "0.5", "1", "50", "2.401"},
     false,
     "   0.0 :    0.0\n   0.0 :    0.0\ngain: -36.9\nwidth: -9995.8\n",
     "",
     0},
    {"1e400: lambda underflows to 0, EZeroDivide in Q",
     {"100", "0.5", "5", "50", "1e400"},
     false,
     "   0.0 :    0.0\n   5.0 :    0.1\n  10.0 :    0.5\n  15.0 :    1.1\n  20.0 :    2.0\n  25.0 "
     ":    3.1\n  30.0 :    4.5\n  35.0 :    6.1\n  40.0 :    8.0\n  45.0 :   10.1\n  50.0 :   "
     "12.5\n",
     "EZeroDivide: 0 による浮動小数点数除算\n",
     1},
    {"tab before in field 2, echoed escaped",
     {"100", "\t100", "5", "50", "2.401"},
     false,
     "",
     "EConvertError: '\\t100' は浮動小数点数ではありません\n",
     1},
    {"comma separator",
     {"100", "0,5", "5", "50", "2,401"},
     true,
     "   0,0 :    0,0\n   5,0 :    0,1\n  10,0 :    0,5\n  15,0 :    1,1\n  20,0 :    2,0\n  25,0 "
     ":    3,1\n  30,0 :    4,5\n  35,0 :    6,1\n  40,0 :    8,0\n  45,0 :   10,1\n  50,0 :   "
     "12,5\ngain:  25,0\nwidth:   8,0\n",
     "",
     0},
    {"point with comma separator",
     {"100", "0.5", "5", "50", "2,401"},
     true,
     "",
     "EConvertError: '0.5' は浮動小数点数ではありません\n",
     1},
    {"EConvertError in field 4",
     {"100", "0.5", "5", "x1", "2.401"},
     false,
     "   0.0 :    0.0\n   5.0 :    0.1\n  10.0 :    0.5\n  15.0 :    1.1\n  20.0 :    2.0\n  25.0 "
     ":    3.1\n  30.0 :    4.5\n  35.0 :    6.1\n  40.0 :    8.0\n  45.0 :   10.1\n  50.0 :   "
     "12.5\n",
     "EConvertError: 'x1' は浮動小数点数ではありません\n",
     1},
    {"D=0: 0/0 at the first depth",
     {"0", "0.5", "5", "50", "2.401"},
     false,
     "",
     "EInvalidOp: 不正な浮動小数点数演算命令\n",
     1},
    {"Eff x 4 x pi x A beyond the double range, Q inside it",
     {"1.128e7", "0.5", "0", "1e302", "0.01"},
     false,
     "gain: 3081.4\nwidth:   0.0\n",
     "",
     0},
};

} // namespace orvessa::test
