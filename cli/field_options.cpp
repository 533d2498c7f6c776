#include "cli/field_options.h"

#include "builder/design_errors.h"

#include <algorithm>
#include <string_view>

namespace orvessa {

namespace {

struct FieldOption {
    std::string_view field;
    std::string_view option;
};

// The fields of the petal and pattern requests, by the options that fill them.
constexpr FieldOption fieldOptions[] = {
    {"花弁の数", "--petals"},
    {"ハブの半径", "--hub"},
    {"のりしろ", "--margin"},
    {"ブロッキングの直径", "--blockage"},
    {"支柱の数", "--struts"},
    {"支柱の幅", "--struts"},
    {"焦点からのずれ", "--defocus"},
    {"鏡面の誤差", "--rms"},
    {"給電と支柱の影", "--blockage, --struts"},
};

} // namespace

std::string consoleMessage(const CalcError &error) {
    const auto *refused = dynamic_cast<const EFieldRequirement *>(&error);
    if (refused == nullptr)
        return std::string(error.message());
    const auto found = std::find_if(
        std::begin(fieldOptions), std::end(fieldOptions),
        [refused](const FieldOption &known) { return known.field == refused->field(); });
    if (found == std::end(fieldOptions))
        return std::string(error.message());
    return refused->messageCalling(refused->field() + " (" + std::string(found->option) + ") ");
}

} // namespace orvessa
