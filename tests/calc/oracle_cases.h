#pragma once

// Whole runs checked against outputs computed independently with exact rational
// arithmetic that models every extended and double rounding. Each expected text is
// what orvessa-calc prints on standard output, and the error it reports.
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace orvessa::test {

struct OracleCase {
    const char *note;
    std::vector<std::string> texts;
    const char *separator;
    const char *printed;
    const char *error;
};

inline void PrintTo(const OracleCase &c, std::ostream *out) {
    *out << c.note;
}

inline const OracleCase oracleCases[] = {
    {"default texts",
     {"100", "0.5", "5", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   5.0 :    0.1\n"
     "  10.0 :    0.5\n"
     "  15.0 :    1.1\n"
     "  20.0 :    2.0\n"
     "  25.0 :    3.1\n"
     "  30.0 :    4.5\n"
     "  35.0 :    6.1\n"
     "  40.0 :    8.0\n"
     "  45.0 :   10.1\n"
     "  50.0 :   12.5\n"
     "gain:  25.0\n"
     "width:   8.0\n",
     ""},
    {"step lands exactly on the rim",
     {"60", "0.4", "10", "55", "10.45"},
     ".",
     "   0.0 :    0.0\n"
     "  10.0 :    1.0\n"
     "  20.0 :    4.2\n"
     "  30.0 :    9.4\n"
     "gain:  33.7\n"
     "width:   3.1\n",
     ""},
    {"depth 0.25 is a tie, away from zero",
     {"100", "0.25", "5", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   5.0 :    0.3\n"
     "  10.0 :    1.0\n"
     "  15.0 :    2.3\n"
     "  20.0 :    4.0\n"
     "  25.0 :    6.3\n"
     "  30.0 :    9.0\n"
     "  35.0 :   12.3\n"
     "  40.0 :   16.0\n"
     "  45.0 :   20.3\n"
     "  50.0 :   25.0\n"
     "gain:  25.0\n"
     "width:   8.0\n",
     ""},
    {"ties 0.75, 2.25, 3.75, 1.25 go up",
     {"10", "0.5", "0.75", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   0.8 :    0.0\n"
     "   1.5 :    0.1\n"
     "   2.3 :    0.3\n"
     "   3.0 :    0.5\n"
     "   3.8 :    0.7\n"
     "   4.5 :    1.0\n"
     "   5.0 :    1.3\n"
     "gain:   5.0\n"
     "width:  80.0\n",
     ""},
    {"accumulated Y reaches the double below R = 1",
     {"2", "0.5", "0.1", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   0.1 :    0.0\n"
     "   0.2 :    0.0\n"
     "   0.3 :    0.0\n"
     "   0.4 :    0.0\n"
     "   0.5 :    0.1\n"
     "   0.6 :    0.1\n"
     "   0.7 :    0.1\n"
     "   0.8 :    0.2\n"
     "   0.9 :    0.2\n"
     "   1.0 :    0.2\n"
     "   1.0 :    0.3\n"
     "gain:  -9.0\n"
     "width: 399.8\n",
     ""},
    {"centre and rim only",
     {"100", "0.5", "80", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "  50.0 :   12.5\n"
     "gain:  25.0\n"
     "width:   8.0\n",
     ""},
    {"step 0: no lines",
     {"100", "0.5", "0", "50", "2.401"},
     ".",
     "gain:  25.0\n"
     "width:   8.0\n",
     ""},
    {"negative step: no lines",
     {"100", "0.5", "-5", "50", "2.401"},
     ".",
     "gain:  25.0\n"
     "width:   8.0\n",
     ""},
    {"negative diameter, negative zero depth",
     {"-100", "0.5", "5", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     " -50.0 :  -12.5\n"
     "gain:  25.0\n"
     "width:  -8.0\n",
     ""},
    {"blanks before and after",
     {"  100  ", "0.5", "5", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   5.0 :    0.1\n"
     "  10.0 :    0.5\n"
     "  15.0 :    1.1\n"
     "  20.0 :    2.0\n"
     "  25.0 :    3.1\n"
     "  30.0 :    4.5\n"
     "  35.0 :    6.1\n"
     "  40.0 :    8.0\n"
     "  45.0 :   10.1\n"
     "  50.0 :   12.5\n"
     "gain:  25.0\n"
     "width:   8.0\n",
     ""},
    {".5",
     {"100", ".5", "5", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   5.0 :    0.1\n"
     "  10.0 :    0.5\n"
     "  15.0 :    1.1\n"
     "  20.0 :    2.0\n"
     "  25.0 :    3.1\n"
     "  30.0 :    4.5\n"
     "  35.0 :    6.1\n"
     "  40.0 :    8.0\n"
     "  45.0 :   10.1\n"
     "  50.0 :   12.5\n"
     "gain:  25.0\n"
     "width:   8.0\n",
     ""},
    {"5e reads 5",
     {"100", "0.5", "5e", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   5.0 :    0.1\n"
     "  10.0 :    0.5\n"
     "  15.0 :    1.1\n"
     "  20.0 :    2.0\n"
     "  25.0 :    3.1\n"
     "  30.0 :    4.5\n"
     "  35.0 :    6.1\n"
     "  40.0 :    8.0\n"
     "  45.0 :   10.1\n"
     "  50.0 :   12.5\n"
     "gain:  25.0\n"
     "width:   8.0\n",
     ""},
    {"e5 is invalid",
     {"e5", "0.5", "5", "50", "2.401"},
     ".",
     "",
     "EConvertError: 'e5' は浮動小数点数ではありません"},
    {"1e499: EOverflow at D",
     {"1e499", "0.5", "5", "50", "2.401"},
     ".",
     "",
     "EOverflow: 浮動小数点数のオーバーフロー"},
    {"blank as thousands separator",
     {"1 000", "0.5", "5", "50", "2.401"},
     ".",
     "",
     "EConvertError: '1 000' は浮動小数点数ではありません"},
    {"random realistic dish",
     {"136.84", "0.57", "16.8", "65", "21.67"},
     ".",
     "   0.0 :    0.0\n"
     "  16.8 :    0.9\n"
     "  33.6 :    3.6\n"
     "  50.4 :    8.1\n"
     "  67.2 :   14.5\n"
     "  68.4 :   15.0\n"
     "gain:  48.0\n"
     "width:   0.6\n",
     ""},
    {"random realistic dish",
     {"209", "0.883", "9.2", "40", "5.9"},
     ".",
     "   0.0 :    0.0\n"
     "   9.2 :    0.1\n"
     "  18.4 :    0.5\n"
     "  27.6 :    1.0\n"
     "  36.8 :    1.8\n"
     "  46.0 :    2.9\n"
     "  55.2 :    4.1\n"
     "  64.4 :    5.6\n"
     "  73.6 :    7.3\n"
     "  82.8 :    9.3\n"
     "  92.0 :   11.5\n"
     " 101.2 :   13.9\n"
     " 104.5 :   14.8\n"
     "gain:  38.2\n"
     "width:   1.6\n",
     ""},
    {"random realistic dish",
     {"206.294", "0.8218", "33.212", "76.8", "20.6"},
     ".",
     "   0.0 :    0.0\n"
     "  33.2 :    1.6\n"
     "  66.4 :    6.5\n"
     "  99.6 :   14.6\n"
     " 103.1 :   15.7\n"
     "gain:  51.8\n"
     "width:   0.5\n",
     ""},
    {"random realistic dish",
     {"191.48", "0.4285", "26.8", "64.3", "1.1136"},
     ".",
     "   0.0 :    0.0\n"
     "  26.8 :    2.2\n"
     "  53.6 :    8.8\n"
     "  80.4 :   19.7\n"
     "  95.7 :   27.9\n"
     "gain:  25.1\n"
     "width:   9.0\n",
     ""},
    {"random realistic dish",
     {"187.058", "1.1149", "16.62", "36", "16.54"},
     ".",
     "   0.0 :    0.0\n"
     "  16.6 :    0.3\n"
     "  33.2 :    1.3\n"
     "  49.9 :    3.0\n"
     "  66.5 :    5.3\n"
     "  83.1 :    8.3\n"
     "  93.5 :   10.5\n"
     "gain:  45.8\n"
     "width:   0.6\n",
     ""},
    {"random realistic dish",
     {"359.74", "0.902", "45.624", "71.8", "22.8"},
     ".",
     "   0.0 :    0.0\n"
     "  45.6 :    1.6\n"
     "  91.2 :    6.4\n"
     " 136.9 :   14.4\n"
     " 179.9 :   24.9\n"
     "gain:  57.2\n"
     "width:   0.2\n",
     ""},
    {"depths 0.25, 2.25, 6.25, 12.25 exact ties",
     {"64", "0.25", "4", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   4.0 :    0.3\n"
     "   8.0 :    1.0\n"
     "  12.0 :    2.3\n"
     "  16.0 :    4.0\n"
     "  20.0 :    6.3\n"
     "  24.0 :    9.0\n"
     "  28.0 :   12.3\n"
     "  32.0 :   16.0\n"
     "gain:  21.1\n"
     "width:  12.5\n",
     ""},
    {"rim radius 0.15 (double below the tie: 0.1)",
     {"0.3", "0.5", "0.15", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   0.1 :    0.0\n"
     "gain: -25.5\n"
     "width: 2665.6\n",
     ""},
    {"rim -0.04 written 0.0 with no sign",
     {"-0.08", "0.5", "1", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   0.0 :    0.0\n"
     "gain: -36.9\n"
     "width: -9995.8\n",
     ""},
    {"rim radius 3.05: its double is below the tie, written rounded down",
     {"6.1", "0.5", "6.1", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   3.0 :    0.8\n"
     "gain:   0.7\n"
     "width: 131.1\n",
     ""},
    {"step 1.45: second-line radius is the double below the tie",
     {"8.7", "0.5", "1.45", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   1.4 :    0.1\n"
     "   2.9 :    0.5\n"
     "   4.3 :    1.1\n"
     "gain:   3.8\n"
     "width:  91.9\n",
     ""},
    {"D = 1e5000: fourth digit unread",
     {"1e5000", "0.5", "5", "50", "2.401"},
     ".",
     "",
     "EConvertError: '1e5000' は浮動小数点数ではありません"},
    {"1e400: lambda underflows to 0, EZeroDivide in Q",
     {"100", "0.5", "5", "50", "1e400"},
     ".",
     "   0.0 :    0.0\n"
     "   5.0 :    0.1\n"
     "  10.0 :    0.5\n"
     "  15.0 :    1.1\n"
     "  20.0 :    2.0\n"
     "  25.0 :    3.1\n"
     "  30.0 :    4.5\n"
     "  35.0 :    6.1\n"
     "  40.0 :    8.0\n"
     "  45.0 :   10.1\n"
     "  50.0 :   12.5\n",
     "EZeroDivide: 0 による浮動小数点数除算"},
    {"29-char text in field 1",
     {"100.0000000000000000000000001", "0.5", "5", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   5.0 :    0.1\n"
     "  10.0 :    0.5\n"
     "  15.0 :    1.1\n"
     "  20.0 :    2.0\n"
     "  25.0 :    3.1\n"
     "  30.0 :    4.5\n"
     "  35.0 :    6.1\n"
     "  40.0 :    8.0\n"
     "  45.0 :   10.1\n"
     "  50.0 :   12.5\n"
     "gain:  25.0\n"
     "width:   8.0\n",
     ""},
    {"tab before in field 2",
     {"100", "\t100", "5", "50", "2.401"},
     ".",
     "",
     "EConvertError: '\t100' は浮動小数点数ではありません"},
    {"percent-s text goes in verbatim in field 3",
     {"100", "0.5", "%s", "50", "2.401"},
     ".",
     "",
     "EConvertError: '%s' は浮動小数点数ではありません"},
    {"comma separator",
     {"100", "0,5", "5", "50", "2,401"},
     ",",
     "   0,0 :    0,0\n"
     "   5,0 :    0,1\n"
     "  10,0 :    0,5\n"
     "  15,0 :    1,1\n"
     "  20,0 :    2,0\n"
     "  25,0 :    3,1\n"
     "  30,0 :    4,5\n"
     "  35,0 :    6,1\n"
     "  40,0 :    8,0\n"
     "  45,0 :   10,1\n"
     "  50,0 :   12,5\n"
     "gain:  25,0\n"
     "width:   8,0\n",
     ""},
    {"point with comma separator",
     {"100", "0.5", "5", "50", "2,401"},
     ",",
     "",
     "EConvertError: '0.5' は浮動小数点数ではありません"},
    {"EConvertError in field 1",
     {"x1", "0.5", "5", "50", "2.401"},
     ".",
     "",
     "EConvertError: 'x1' は浮動小数点数ではありません"},
    {"EConvertError in field 4",
     {"100", "0.5", "5", "x1", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   5.0 :    0.1\n"
     "  10.0 :    0.5\n"
     "  15.0 :    1.1\n"
     "  20.0 :    2.0\n"
     "  25.0 :    3.1\n"
     "  30.0 :    4.5\n"
     "  35.0 :    6.1\n"
     "  40.0 :    8.0\n"
     "  45.0 :   10.1\n"
     "  50.0 :   12.5\n",
     "EConvertError: 'x1' は浮動小数点数ではありません"},
    {"D=0: 0/0 at the first depth",
     {"0", "0.5", "5", "50", "2.401"},
     ".",
     "",
     "EInvalidOp: 不正な浮動小数点数演算命令"},
    {"negative efficiency: Log10 < 0",
     {"100", "0.5", "5", "-50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   5.0 :    0.1\n"
     "  10.0 :    0.5\n"
     "  15.0 :    1.1\n"
     "  20.0 :    2.0\n"
     "  25.0 :    3.1\n"
     "  30.0 :    4.5\n"
     "  35.0 :    6.1\n"
     "  40.0 :    8.0\n"
     "  45.0 :   10.1\n"
     "  50.0 :   12.5\n",
     "EInvalidOp: 不正な浮動小数点数演算命令"},
    {"frequency 0: 300/0",
     {"100", "0.5", "5", "50", "0"},
     ".",
     "   0.0 :    0.0\n"
     "   5.0 :    0.1\n"
     "  10.0 :    0.5\n"
     "  15.0 :    1.1\n"
     "  20.0 :    2.0\n"
     "  25.0 :    3.1\n"
     "  30.0 :    4.5\n"
     "  35.0 :    6.1\n"
     "  40.0 :    8.0\n"
     "  45.0 :   10.1\n"
     "  50.0 :   12.5\n",
     "EZeroDivide: 0 による浮動小数点数除算"},
    {"Eff beyond double",
     {"100", "0.5", "5", "2e310", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   5.0 :    0.1\n"
     "  10.0 :    0.5\n"
     "  15.0 :    1.1\n"
     "  20.0 :    2.0\n"
     "  25.0 :    3.1\n"
     "  30.0 :    4.5\n"
     "  35.0 :    6.1\n"
     "  40.0 :    8.0\n"
     "  45.0 :   10.1\n"
     "  50.0 :   12.5\n",
     "EOverflow: 浮動小数点数のオーバーフロー"},
    {"Eff x 4 x pi x A beyond the double range, Q inside it",
     {"1.128e7", "0.5", "0", "1e302", "0.01"},
     ".",
     "gain: 3081.4\n"
     "width:   0.0\n",
     ""},
    {"width tuned onto a tie",
     {"189", "0.66", "189", "55", "9.6749811035525331"},
     ".",
     "   0.0 :    0.0\n"
     "  94.5 :   17.9\n"
     "gain:  43.0\n"
     "width:   1.0\n",
     ""},
    {"width tuned onto a tie",
     {"189", "0.66", "189", "55", "9.6749811035525335"},
     ".",
     "   0.0 :    0.0\n"
     "  94.5 :   17.9\n"
     "gain:  43.0\n"
     "width:   1.0\n",
     ""},
    {"rim depth on a tie:",
     {"15.119999999999999", "0.54", "15.119999999999999", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     "   7.6 :    1.7\n"
     "gain:   8.6\n"
     "width:  52.9\n",
     ""},
    {"20-digit D at a double midpoint on the writing boundary",
     {"383.29999999999998295", "0.5", "383.29999999999998295", "50", "2.401"},
     ".",
     "   0.0 :    0.0\n"
     " 191.6 :   47.9\n"
     "gain:  36.7\n"
     "width:   2.1\n",
     ""},
};

// 2451 lines whose count depends on every sum Y + Step being carried in extended
// and only then rounded to double; the expected output is accumulation.txt in
// `dataDirectory`, or empty when it is missing.
inline const std::vector<std::string> accumulationTexts{"9555.00000000133574", "0.5",
                                                        "1.9500000000002726", "50", "2.401"};

inline std::string accumulationPrinted(const std::string &dataDirectory) {
    std::ifstream file(dataDirectory + "/accumulation.txt");
    std::stringstream expected;
    expected << file.rdbuf();
    return expected.str();
}

} // namespace orvessa::test
