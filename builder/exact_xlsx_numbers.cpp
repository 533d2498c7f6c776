#include "builder/exact_xlsx_numbers.h"

#include "builder/xlsx_error.h"

#include <unzip.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

namespace orvessa {

namespace {

const std::string_view sheetEntry = "xl/worksheets/sheet1.xml";
const std::string_view applicationEntry = "docProps/app.xml";

struct ZipEntry {
    std::string name;
    std::string content;
};

void require(bool done, const char *what) {
    if (!done)
        throw EXlsxWriteError(what);
}

std::string currentName(unzFile zip, unz_file_info64 &info) {
    std::string name(1024, '\0');
    require(unzGetCurrentFileInfo64(zip, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) ==
                UNZ_OK,
            "an entry of the workbook cannot be read back");
    name.resize(name.find('\0'));
    return name;
}

ZipEntry currentEntry(unzFile zip) {
    unz_file_info64 info;
    ZipEntry entry{currentName(zip, info), std::string(info.uncompressed_size, '\0')};
    require(unzOpenCurrentFile(zip) == UNZ_OK, "an entry of the workbook cannot be opened");
    const int read = unzReadCurrentFile(zip, entry.content.data(), entry.content.size());
    // Closing checks the entry's CRC.
    const bool whole = unzCloseCurrentFile(zip) == UNZ_OK;
    require(whole && read == static_cast<int>(entry.content.size()),
            "an entry of the workbook reads back short");
    return entry;
}

std::vector<ZipEntry> entriesOf(const std::filesystem::path &workbook) {
    const std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen64(workbook.c_str()), unzClose);
    require(zip != nullptr, "the drafted workbook cannot be opened");
    std::vector<ZipEntry> entries;
    int status = unzGoToFirstFile(zip.get());
    for (; status == UNZ_OK; status = unzGoToNextFile(zip.get()))
        entries.push_back(currentEntry(zip.get()));
    require(status == UNZ_END_OF_LIST_OF_FILE, "the drafted workbook's list of entries is broken");
    return entries;
}

void writeEntry(zipFile zip, const ZipEntry &entry) {
    zip_fileinfo info{};
    // The earliest date a zip holds, so that the same design gives the same bytes.
    info.tmz_date.tm_year = 1980;
    info.tmz_date.tm_mday = 1;
    require(zipOpenNewFileInZip(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                Z_DEFLATED, Z_DEFAULT_COMPRESSION) == ZIP_OK &&
                zipWriteInFileInZip(zip, entry.content.data(), entry.content.size()) == ZIP_OK &&
                zipCloseFileInZip(zip) == ZIP_OK,
            "an entry of the workbook cannot be written");
}

void writeEntries(const std::filesystem::path &workbook, const std::vector<ZipEntry> &entries) {
    zipFile zip = zipOpen64(workbook.c_str(), APPEND_STATUS_CREATE);
    require(zip != nullptr, "the workbook cannot be created");
    for (const ZipEntry &entry : entries)
        try {
            writeEntry(zip, entry);
        } catch (...) {
            zipClose(zip, nullptr);
            throw;
        }
    require(zipClose(zip, nullptr) == ZIP_OK, "the workbook cannot be finished");
}

// A cell with a type of its own (t="s", a shared string) holds no number.
bool holdsNumber(std::string_view cellTag) {
    return cellTag.find(" t=\"") == std::string_view::npos && !cellTag.ends_with('/');
}

std::string withTexts(std::string_view sheet, std::span<const std::string> texts) {
    std::string rewritten;
    std::size_t copied = 0;
    auto next = texts.begin();
    for (std::size_t cell = sheet.find("<c "); cell != std::string_view::npos;
         cell = sheet.find("<c ", cell + 1)) {
        const std::size_t tagEnd = sheet.find('>', cell);
        require(tagEnd != std::string_view::npos, "the sheet's cell is cut short");
        if (!holdsNumber(sheet.substr(cell, tagEnd - cell)))
            continue;
        const std::size_t value = sheet.find("<v>", tagEnd);
        const std::size_t valueEnd = sheet.find("</v>", value);
        require(value == tagEnd + 1 && valueEnd != std::string_view::npos && next != texts.end(),
                "the sheet's number cells are not the table's");
        rewritten.append(sheet.substr(copied, value + 3 - copied)).append(*next++);
        copied = valueEnd;
    }
    require(next == texts.end(), "the sheet holds fewer numbers than the table");
    return rewritten.append(sheet.substr(copied));
}

// The element `tag` holding `value` instead, or gone when `value` is empty.
std::string withElement(std::string_view properties, std::string_view tag, std::string_view value) {
    const std::string open = std::string("<").append(tag).append(">");
    const std::string close = std::string("</").append(tag).append(">");
    const std::size_t start = properties.find(open);
    const std::size_t end = properties.find(close, start);
    require(start != std::string_view::npos && end != std::string_view::npos,
            "the drafted workbook names no application");
    std::string rewritten(properties.substr(0, start));
    if (!value.empty())
        rewritten.append(open).append(value).append(close);
    return rewritten.append(properties.substr(end + close.size()));
}

// Orvessa in place of the application, without its version, which is optional.
std::string withOurApplication(std::string_view properties) {
    return withElement(withElement(properties, "Application", "Orvessa"), "AppVersion", "");
}

std::string bytesOf(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    require(in.good() || in.eof(), "the workbook cannot be read back");
    return bytes;
}

} // namespace

std::string finishedWorkbook(const std::filesystem::path &drafted,
                             const std::filesystem::path &exact,
                             std::span<const std::string> texts) {
    std::vector<ZipEntry> entries = entriesOf(drafted);
    bool sheetSeen = false;
    bool applicationSeen = false;
    for (ZipEntry &entry : entries)
        if (entry.name == sheetEntry) {
            entry.content = withTexts(entry.content, texts);
            sheetSeen = true;
        } else if (entry.name == applicationEntry) {
            entry.content = withOurApplication(entry.content);
            applicationSeen = true;
        }
    require(sheetSeen && applicationSeen, "the drafted workbook has no sheet or no properties");
    writeEntries(exact, entries);
    return bytesOf(exact);
}

} // namespace orvessa
