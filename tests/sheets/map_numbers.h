#pragma once

#include "sheets/sheet_plan.h"
#include "tests/sheets/pdf_readers.h"

#include <algorithm>
#include <map>

namespace orvessa::test {

// The tile numbers the map's pages print in the map's area, each with the heights
// pdftotext gives its words, mm.
inline std::map<int, std::vector<double>> mapNumbers(const QString &path,
                                                     const sheets::SheetPlan &plan) {
    const QRectF area = toQt(plan.mapArea).translated(sheets::sheetMargin, sheets::sheetMargin);
    std::map<int, std::vector<double>> numbers;
    for (int page = 1; page <= static_cast<int>(plan.maps.size()); ++page)
        for (const BoxedWord &word : wordsOf(path, page)) {
            bool isNumber = false;
            const int number = word.text.toInt(&isNumber);
            if (isNumber && area.contains(QPointF(word.xMin, word.yMin) / pointsPerMm))
                numbers[number].push_back((word.yMax - word.yMin) / pointsPerMm);
        }
    return numbers;
}

// Digits some 0.62 of the line's box pdftotext gives: at least 2 mm high.
constexpr double legibleNumberBox = 3.2;

// The drawing's own words, which the map shows reduced.
inline QStringList drawnWords(const sheets::SheetPlan &plan) {
    QStringList words;
    for (const DrawnText &text : plan.drawing.texts)
        words += QString::fromStdString(text.text).split(QLatin1Char(' '));
    return words;
}

// Each tile's number legible on the map, and once unless the drawing's own words
// hold it too; any other number there is one of them.
inline void expectEveryTileOnTheMap(const QString &path, const sheets::SheetPlan &plan) {
    const QStringList drawn = drawnWords(plan);
    const int tiles = static_cast<int>(plan.tiles.size());
    const auto numbers = mapNumbers(path, plan);
    for (int number = 1; number <= tiles; ++number) {
        const auto found = numbers.find(number);
        ASSERT_NE(found, numbers.end()) << number;
        EXPECT_TRUE(std::any_of(found->second.begin(), found->second.end(), [](double height) {
            return height >= legibleNumberBox;
        })) << number;
    }
    for (const auto &[number, heights] : numbers)
        if (number < 1 || number > tiles || heights.size() > 1) {
            EXPECT_TRUE(drawn.contains(QString::number(number))) << number;
        }
}

// The tile numbers whose words on the map, mapped back onto the plane, reach the
// drawing, its title block included. A word inside a text of the drawing that holds
// it is that text's own, reduced.
inline std::vector<int> numbersOnTheDrawing(const QString &path, const sheets::SheetPlan &plan) {
    const auto drawnHere = [&plan](const BoxedWord &word, const PlaneRect &box) {
        const PlanePoint middle{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
        return std::any_of(
            plan.drawing.texts.begin(), plan.drawing.texts.end(), [&](const DrawnText &text) {
                return QString::fromStdString(text.text).contains(word.text) &&
                       text.box.grown(1).intersects({middle.r, middle.z, middle.r, middle.z});
            });
    };
    std::vector<int> on;
    const QRectF area = sheets::toQt(plan.mapArea);
    for (std::size_t page = 0; page < plan.maps.size(); ++page) {
        const PlaneRect covered = plan.maps[page].covered(plan.grid);
        const double scale =
            sheets::mapScale(plan.grid, plan.maps[page], {plan.mapArea.width, plan.mapArea.height});
        const double left = area.center().x() - covered.width() * scale / 2;
        const auto r = [&](double x) {
            return covered.left + (x / pointsPerMm - sheets::sheetMargin - left) / scale;
        };
        const auto z = [&](double y) {
            return covered.top - (y / pointsPerMm - sheets::sheetMargin - area.top()) / scale;
        };
        for (const BoxedWord &word : wordsOf(path, static_cast<int>(page) + 1)) {
            bool isNumber = false;
            const int number = word.text.toInt(&isNumber);
            const PlaneRect box{r(word.xMin), z(word.yMax), r(word.xMax), z(word.yMin)};
            if (isNumber && number >= 1 && number <= static_cast<int>(plan.tiles.size()) &&
                box.left >= covered.left && box.right <= covered.right &&
                box.bottom >= covered.bottom && box.top <= covered.top && !drawnHere(word, box) &&
                plan.drawing.reaches(box))
                on.push_back(number);
        }
    }
    return on;
}

} // namespace orvessa::test
