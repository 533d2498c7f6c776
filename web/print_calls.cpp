// The printable template for the page's script: the console's tiling of the drawing
// on A4 or Letter, the map first, with each page's windows, joins, bars and words,
// and the drawing's SVG the pages show through their windows, as one JSON text.
#include "builder/dish_design.h"
#include "builder/petal_count.h"
#include "builder/petal_drawing.h"
#include "builder/plain_number.h"
#include "builder/svg_writer.h"
#include "builder/template_geometry.h"
#include "calc/number_reader.h"
#include "tiling/page_furniture.h"
#include "web/last_call.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace orvessa {

namespace {

using sheets::PageBox;
using sheets::TilePlan;

// A JSON text a piece at a time: numbers as plain numbers, strings escaped.
class Json {
  public:
    Json &raw(std::string_view text) {
        out_ += text;
        return *this;
    }
    Json &number(double value) {
        appendPlainNumber(out_, value);
        return *this;
    }
    Json &numbers(std::initializer_list<double> values) {
        out_ += '[';
        for (const double value : values) {
            number(value);
            out_ += ',';
        }
        out_.back() = ']';
        return *this;
    }
    Json &string(std::string_view text);
    Json &key(std::string_view name) {
        if (out_.back() != '{')
            out_ += ',';
        return string(name).raw(":");
    }
    std::string text() const { return out_; }

  private:
    std::string out_;
};

Json &Json::string(std::string_view text) {
    out_ += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out_ += '\\';
            out_ += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            std::array<char, 7> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\u%04x", c);
            out_ += escaped.data();
        } else {
            out_ += c;
        }
    }
    out_ += '"';
    return *this;
}

// The items as a JSON array, each written by `write`.
template <typename Items, typename Write> void list(Json &json, const Items &items, Write write) {
    json.raw("[");
    bool first = true;
    for (const auto &item : items) {
        if (!first)
            json.raw(",");
        first = false;
        write(item);
    }
    json.raw("]");
}

Json &box(Json &json, const PageBox &b) {
    return json.numbers({b.left, b.top, b.width, b.height});
}

Json &rect(Json &json, const PlaneRect &r) {
    return json.numbers({r.left, r.bottom, r.right, r.top});
}

const char *truth(bool value) {
    return value ? "true" : "false";
}

void texts(Json &json, const std::vector<sheets::PageText> &lines) {
    list(json, lines, [&](const sheets::PageText &line) {
        json.raw("{").key("box");
        box(json, line.box).key("text").string(line.text);
        json.key("centred").raw(truth(line.centred)).key("upward").raw(truth(line.upward));
        json.key("bold").raw(truth(line.bold)).raw("}");
    });
}

void strips(Json &json, const TilePlan &plan, const std::string &label) {
    const sheets::PageStrips strips = sheets::pageStrips(plan.frame, label);
    json.key("bars");
    list(json, strips.bars, [&](const PageBox &bar) { box(json, bar); });
    json.key("ticks");
    list(json, strips.ticks, [&](const sheets::PageLine &tick) {
        json.numbers({tick.x1, tick.y1, tick.x2, tick.y2});
    });
    json.key("texts");
    texts(json, strips.texts);
}

void maps(Json &json, const TilePlan &plan) {
    json.key("maps");
    int page = 0;
    list(json, plan.maps, [&](const sheets::MapPart &part) {
        json.raw("{").key("covered");
        rect(json, part.covered(plan.grid));
        json.key("scale").number(sheets::mapScale(plan.grid, part, plan.mapArea.size()));
        json.key("cells");
        list(json, plan.mapCells(part), [&](const sheets::MapCell &cell) {
            json.numbers({cell.window.left, cell.window.bottom, cell.window.right, cell.window.top,
                          static_cast<double>(cell.number)});
        });
        strips(json, plan, sheets::mapLabel(plan, part, ++page));
        json.raw("}");
    });
}

void tiles(Json &json, const TilePlan &plan) {
    json.key("tiles");
    long number = 0;
    list(json, plan.tiles, [&](const sheets::Tile &tile) {
        json.raw("{").key("window");
        rect(json, tile.window);
        json.key("joins");
        list(json, plan.joinsOf(tile), [&](const sheets::Join &join) {
            json.numbers({join.from.r, join.from.z, join.to.r, join.to.z, join.marks[0].r,
                          join.marks[0].z, join.marks[1].r, join.marks[1].z});
        });
        strips(json, plan, sheets::tileLabel(plan, tile, ++number));
        json.raw("}");
    });
}

std::string printJson(const TemplateDrawing &drawing, sheets::PrintPaper paper) {
    const sheets::AreaSize size = sheets::paperSize(paper);
    const TilePlan plan = sheets::planTiles(
        drawing, {size.width - 2 * sheets::sheetMargin, size.height - 2 * sheets::sheetMargin});
    Json json;
    json.raw("{").key("paper").numbers({size.width, size.height});
    json.key("margin").number(sheets::sheetMargin);
    json.key("window");
    box(json, plan.frame.window).key("mapArea");
    box(json, plan.mapArea).key("bounds");
    rect(json, drawing.bounds).key("markArm").number(sheets::markArm);
    json.key("markRing").number(sheets::markRing).key("pen").number(sheets::guidePen);
    json.key("header");
    texts(json, sheets::mapHeader(plan));
    maps(json, plan);
    tiles(json, plan);
    json.key("svg").string(drawingSvg(drawing)).raw("}");
    return json.text();
}

} // namespace

} // namespace orvessa

extern "C" {

// The profile's template when count is empty, else the petal's; letter nonzero for
// Letter, else A4.
EMSCRIPTEN_KEEPALIVE int orvessa_print(const char *diameter, const char *focalRatio,
                                       const char *step, const char *efficiency,
                                       const char *gigahertz, const char *count, const char *hub,
                                       const char *margin, int flat, int letter,
                                       const char *separator) {
    using namespace orvessa;
    const std::array<std::string_view, 8> texts{diameter,  focalRatio, step, efficiency,
                                                gigahertz, count,      hub,  margin};
    return runCall(texts, separator, [&] {
        const DishDesign dish = designDish(diameter, focalRatio, step, efficiency, gigahertz);
        const TemplateDrawing drawing =
            std::string_view(count).empty()
                ? layOutTemplate(makeTemplate(dish))
                : layOutPetal(dish, {.count = petalCountOf(count),
                                     .hubRadiusCm = toDouble(StrToFloat(hub)),
                                     .marginMm = toDouble(StrToFloat(margin)),
                                     .shape = flat != 0 ? PetalShape::flat : PetalShape::gore});
        lastCall().text =
            printJson(drawing, letter != 0 ? sheets::PrintPaper::letter : sheets::PrintPaper::a4);
    });
}

} // extern "C"
