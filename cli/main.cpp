#include "decimal_separator.h"
#include "dish.h"
#include "errors.h"
#include "stream_output.h"

#include <iostream>

int main(int argc, char **argv) {
    if (argc != 6) {
        std::cerr << "usage: orvessa-calc DIAMETER_CM F/D STEP_CM EFFICIENCY_% FREQUENCY_GHZ\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    orvessa::setDecimalSeparator(orvessa::localeDecimalSeparator());
    orvessa::StreamOutput output(std::cout);
    try {
        orvessa::calcDish(argv[1], argv[2], argv[3], argv[4], argv[5], output);
    } catch (const orvessa::CalcError &error) {
        std::cout.flush();
        std::cerr << error.kind() << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
