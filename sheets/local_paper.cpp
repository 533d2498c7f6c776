#include "sheets/local_paper.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>

namespace orvessa::sheets {

namespace {

// glibc hands LC_PAPER's numbers back in the pointer's own bits, as `locale -k`
// reads them.
unsigned paperMm(nl_item item, locale_t locale) {
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(item, locale)));
}

} // namespace

QPageSize localPaper() {
    const locale_t locale = newlocale(LC_PAPER_MASK, "", locale_t{});
    if (locale == locale_t{})
        return QPageSize(QPageSize::A4);
    const bool letter =
        paperMm(_NL_PAPER_HEIGHT, locale) == 279 && paperMm(_NL_PAPER_WIDTH, locale) == 216;
    freelocale(locale);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

} // namespace orvessa::sheets
