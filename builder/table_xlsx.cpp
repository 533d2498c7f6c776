#include "builder/table_xlsx.h"

#include "builder/csv_writer.h"
#include "builder/exact_xlsx_numbers.h"
#include "builder/point_columns.h"
#include "builder/private_folder.h"
#include "builder/xlsx_error.h"

#include <xlsxwriter.h>

#include <locale.h>

#include <algorithm>
#include <vector>

namespace orvessa {

namespace {

// libxlsxwriter prints its numbers (the column widths among them) with the C
// library, which follows LC_NUMERIC: under a German locale a width would read
// "8,43". The thread takes the C locale while the workbook is written.
class CLocaleNumbers {
  public:
    CLocaleNumbers() : c_(newlocale(LC_ALL_MASK, "C", locale_t{})) {
        if (c_ == locale_t{})
            throw EXlsxWriteError("no C locale");
        earlier_ = uselocale(c_);
    }
    ~CLocaleNumbers() {
        uselocale(earlier_);
        freelocale(c_);
    }
    CLocaleNumbers(const CLocaleNumbers &) = delete;
    CLocaleNumbers &operator=(const CLocaleNumbers &) = delete;

  private:
    locale_t c_;
    locale_t earlier_;
};

void check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        throw EXlsxWriteError(lxw_strerror(error));
}

// Wide enough for the heading and the longest number, with a character to spare.
double columnWidth(const std::string &heading, const std::vector<std::string> &texts,
                   std::size_t column, std::size_t columns) {
    std::size_t widest = heading.size();
    for (std::size_t i = column; i < texts.size(); i += columns)
        widest = std::max(widest, texts[i].size());
    return static_cast<double>(widest + 1);
}

// What a column's figures mean, by its unit: lengths to 0.01 mm, angles to 0.01
// degree, as the summary gives them.
const char *numberFormatOf(std::string_view key) {
    return key.ends_with("_deg") ? "0.00" : "0.000";
}

void writeHeadings(lxw_workbook *workbook, lxw_worksheet *sheet, const XlsxTable &table,
                   const std::vector<std::string> &texts) {
    lxw_format *bold = workbook_add_format(workbook);
    if (bold == nullptr)
        throw EXlsxWriteError("no format");
    format_set_bold(bold);
    for (lxw_col_t column = 0; column < table.keys.size(); ++column) {
        lxw_format *figures = workbook_add_format(workbook);
        if (figures == nullptr)
            throw EXlsxWriteError("no format");
        format_set_num_format(figures, numberFormatOf(table.keys[column]));
        const std::string heading = columnHeading(table.keys[column]);
        check(worksheet_write_string(sheet, 0, column, heading.c_str(), bold));
        check(worksheet_set_column(sheet, column, column,
                                   columnWidth(heading, texts, column, table.keys.size()),
                                   figures));
    }
}

// Printed one page wide, as many long as it takes, the header row on each, the title
// at the top.
void setUpPrinting(lxw_worksheet *sheet, const XlsxTable &table) {
    worksheet_fit_to_pages(sheet, 1, 0);
    check(worksheet_repeat_rows(sheet, 0, 0));
    std::string header = "&L";
    for (const char c : table.title)
        header.append(c == '&' ? "&&" : std::string(1, c));
    check(worksheet_set_header(sheet, header.c_str()));
}

void fillSheet(lxw_workbook *workbook, const XlsxTable &table,
               const std::vector<std::string> &texts) {
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, table.sheetName.c_str());
    if (sheet == nullptr)
        throw EXlsxWriteError("no sheet");
    writeHeadings(workbook, sheet, table, texts);
    const std::size_t columns = table.keys.size();
    for (std::size_t i = 0; i < table.cells.size(); ++i)
        check(worksheet_write_number(sheet, static_cast<lxw_row_t>(i / columns + 1),
                                     static_cast<lxw_col_t>(i % columns), table.cells[i], nullptr));
    worksheet_freeze_panes(sheet, 1, 0);
    setUpPrinting(sheet, table);
}

void draftWorkbook(const std::filesystem::path &file, const std::filesystem::path &scratch,
                   const XlsxTable &table, const std::vector<std::string> &texts) {
    const CLocaleNumbers cNumbers;
    std::string scratchName = scratch.string();
    lxw_workbook_options options{};
    options.tmpdir = scratchName.data();
    lxw_workbook *workbook = workbook_new_opt(file.c_str(), &options);
    if (workbook == nullptr)
        throw EXlsxWriteError("no workbook");
    try {
        std::string title = table.title;
        lxw_doc_properties properties{};
        properties.title = title.data();
        check(workbook_set_properties(workbook, &properties));
        fillSheet(workbook, table, texts);
    } catch (...) {
        workbook_close(workbook);
        throw;
    }
    check(workbook_close(workbook));
}

} // namespace

std::string tableXlsx(const XlsxTable &table) {
    std::vector<std::string> texts;
    std::transform(table.cells.begin(), table.cells.end(), std::back_inserter(texts), shortestText);
    const PrivateFolder scratch;
    const std::filesystem::path drafted = scratch.path() / "drafted.xlsx";
    draftWorkbook(drafted, scratch.path(), table, texts);
    return finishedWorkbook(drafted, scratch.path() / "exact.xlsx", texts);
}

} // namespace orvessa
