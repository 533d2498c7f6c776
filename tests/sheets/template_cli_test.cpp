// orvessa-calc --template run as a separate process, with no display in its
// environment, and its files checked.
#include "builder/petal_drawing.h"
#include "sheets/sheet_plan.h"
#include "tests/cli/calc_process.h"
#include "tests/sheets/dishes_on_paper.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>

namespace orvessa::test {
namespace {

const std::vector<std::string> oneMetre{"100", "0.5", "5", "50", "10"};

std::vector<std::string> templateArguments(const std::vector<std::string> &options,
                                           const std::vector<std::string> &texts = oneMetre) {
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), texts.begin(), texts.end());
    return arguments;
}

QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesOf(const QTemporaryDir &folder) {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct WrittenType {
    const char *name;
    const char *file;
    const char *opening; // what the file must begin with
};

class TemplateFromTheConsole : public testing::TestWithParam<WrittenType> {};

TEST_P(TemplateFromTheConsole, WritesTheFileAndPrintsNothing) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(GetParam().file));
    const CalcRun run = runCalc(templateArguments({"--template", path.toStdString()}));
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(contentOf(path).startsWith(GetParam().opening));
    EXPECT_EQ(entriesOf(folder), QStringList{QString::fromLatin1(GetParam().file)});
}

INSTANTIATE_TEST_SUITE_P(Types, TemplateFromTheConsole,
                         testing::Values(WrittenType{"pdf", "template.pdf", "%PDF-"},
                                         WrittenType{"svg", "template.svg", "<?xml"},
                                         WrittenType{"dxf", "TEMPLATE.DXF", "0\nSECTION"},
                                         WrittenType{"csv", "table.csv", "radius_cm,depth_cm,"},
                                         WrittenType{"xlsx", "table.xlsx", "PK\x03\x04"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The workbook is drafted in a folder of its own under TMPDIR, gone afterwards.
TEST(TemplateFromTheConsole, LeavesNothingInTheTemporaryFolder) {
    QTemporaryDir folder;
    QTemporaryDir temporary;
    const QString path = folder.filePath(QStringLiteral("table.xlsx"));
    const CalcRun run = runCalc(templateArguments({"--template", path.toStdString()}),
                                {"LC_ALL=C.UTF-8", "TMPDIR=" + temporary.path().toStdString()});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("table.xlsx")});
    EXPECT_EQ(entriesOf(temporary), QStringList());
}

int pdfPages(const QString &path, QString *pageSize) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(pdfinfo.waitForFinished(-1));
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    *pageSize = QRegularExpression(QStringLiteral("Page size:\\s+(.*)")).match(info).captured(1);
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
}

// Even with a display named that does not exist, the pages are painted offscreen.
TEST(TemplateFromTheConsole, TilesThePaperAskedForWithoutADisplay) {
    for (const TestDish &dish : dishesOnPaper()) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("pages.pdf"));
        const CalcRun run =
            runCalc(templateArguments({"--template", path.toStdString(), "--paper", dish.paper},
                                      {dish.diameter, dish.focalRatio, dish.step, "50", "10"}),
                    {"LC_ALL=C.UTF-8", "DISPLAY=:97", "WAYLAND_DISPLAY=none"});
        EXPECT_EQ(run.err, "") << dish.name;
        ASSERT_EQ(run.status, 0) << dish.name;
        QString pageSize;
        const sheets::SheetPlan plan =
            sheets::planSheets(makeTemplate(dish.design()), sheets::sheetLayout(paperOf(dish)));
        EXPECT_EQ(pdfPages(path, &pageSize), plan.pageCount()) << dish.name;
        EXPECT_TRUE(pageSize.endsWith(std::string(dish.paper) == "a4" ? "(A4)" : "(letter)"))
            << pageSize.toStdString();
    }
}

// The paper when none is asked for: the locale's, as LC_ALL, LC_PAPER and LANG name it.
struct LocalPaper {
    const char *name;
    std::vector<std::string> environment;
    std::vector<std::string> options;
    const char *paper; // as pdfinfo ends the page size
};

void PrintTo(const LocalPaper &paper, std::ostream *out) {
    *out << paper.name;
}

class LocalPapers : public testing::TestWithParam<LocalPaper> {};

TEST_P(LocalPapers, GiveThePdfsPages) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pages.pdf"));
    std::vector<std::string> options{"--template", path.toStdString()};
    options.insert(options.end(), GetParam().options.begin(), GetParam().options.end());
    std::vector<std::string> environment{"LOCPATH=" ORVESSA_LOCALES};
    environment.insert(environment.end(), GetParam().environment.begin(),
                       GetParam().environment.end());
    const CalcRun run = runCalc(templateArguments(options), environment);
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.status, 0);
    QString pageSize;
    EXPECT_GT(pdfPages(path, &pageSize), 0);
    EXPECT_TRUE(pageSize.endsWith(QString::fromLatin1(GetParam().paper))) << pageSize.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocalPapers,
    testing::Values(
        LocalPaper{"us_paper", {"LC_PAPER=en_US.UTF-8"}, {}, "(letter)"},
        LocalPaper{"us_language", {"LANG=en_US.UTF-8"}, {}, "(letter)"},
        LocalPaper{"all_before_paper", {"LC_ALL=C.UTF-8", "LC_PAPER=en_US.UTF-8"}, {}, "(A4)"},
        LocalPaper{"german_paper", {"LC_PAPER=de_DE.UTF-8"}, {}, "(A4)"},
        LocalPaper{"not_installed", {"LC_PAPER=xx_XX.UTF-8"}, {}, "(A4)"},
        LocalPaper{"a4_asked_for", {"LC_PAPER=en_US.UTF-8"}, {"--paper", "a4"}, "(A4)"},
        LocalPaper{"letter_asked_for", {"LC_ALL=C.UTF-8"}, {"--paper", "letter"}, "(letter)"}),
    [](const auto &info) { return std::string(info.param.name); });

QString pdfText(const QString &path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(-1));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QString pdfTitle(const QString &path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(pdfinfo.waitForFinished(-1));
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    return QRegularExpression(QStringLiteral("Title:\\s+(.*)")).match(info).captured(1);
}

// The page's stroked lines as poppler's SVG gives them: each colour with the number of
// its dashes, 0 when solid.
std::set<std::pair<QString, int>> strokesOf(const QString &path, int page) {
    QTemporaryDir folder;
    const QString svg = folder.filePath(QStringLiteral("page.svg"));
    QProcess pdftocairo;
    pdftocairo.start(QStringLiteral("pdftocairo"),
                     {QStringLiteral("-svg"), QStringLiteral("-f"), QString::number(page),
                      QStringLiteral("-l"), QString::number(page), path, svg});
    EXPECT_TRUE(pdftocairo.waitForFinished(-1));
    std::set<std::pair<QString, int>> strokes;
    const QRegularExpression style(
        QStringLiteral("style=\"([^\"]*stroke:rgb\\(([^)]*)\\)[^\"]*)\""));
    for (const QRegularExpressionMatch &match :
         style.globalMatch(QString::fromUtf8(contentOf(svg)))) {
        const QString dashes = QRegularExpression(QStringLiteral("stroke-dasharray:([^;]*)"))
                                   .match(match.captured(1))
                                   .captured(1);
        strokes.insert({match.captured(2), dashes.isEmpty() ? 0 : int(dashes.count(u',')) + 1});
    }
    return strokes;
}

// The petal comes through the same pages: as many as its drawing plans, its title on
// the assembly map.
TEST(TemplateFromTheConsole, TilesAPetal) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("petal.pdf"));
    const CalcRun run = runCalc(templateArguments({"--template", path.toStdString(), "--petals",
                                                   "16", "--hub", "15", "--margin", "15", "--flat"},
                                                  {"300", "0.35", "75", "50", "10"}),
                                {"LC_ALL=C.UTF-8", "DISPLAY=:97", "WAYLAND_DISPLAY=none"});
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.status, 0);
    setDecimalSeparator(".");
    const DishDesign dish = designDish("300", "0.35", "75", "50", "10");
    const sheets::SheetPlan plan =
        sheets::planSheets(layOutPetal(dish, {16, 15, 15, PetalShape::flat}),
                           sheets::sheetLayout(QPageSize(QPageSize::A4)));
    QString pageSize;
    EXPECT_EQ(pdfPages(path, &pageSize), plan.pageCount());
    EXPECT_GT(plan.pageCount(), 2);
    // Every line of the title block, its dimensions and legend among them; the
    // reader's ligatures taken apart.
    const QString text = pdfText(path).replace(QChar(0xFB02), QStringLiteral("fl"));
    const TemplateDrawing drawing = layOutPetal(dish, {16, 15, 15, PetalShape::flat});
    int titleLines = 0;
    for (const DrawnText &line : drawing.texts)
        if (line.part == DrawingPart::title) {
            ++titleLines;
            EXPECT_TRUE(text.contains(QString::fromStdString(line.text))) << line.text;
        }
    EXPECT_GE(titleLines, 14);
    for (const char *line : {"petal template, 1:1, mm", "N = 16", "hub = 15 cm", "margin = 15 mm",
                             "(bent along its length)", "cut 16", "length = ", "rim width = ",
                             "hub width = ", "flat petal loss = ", "cut red, solid;"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line;
    EXPECT_EQ(pdfTitle(path), QStringLiteral("Petal template: D 300 cm, F/D 0.35, 16 flat petals"));
    // The assembly map draws all of it, each kind of line as the SVG and the DXF do.
    const std::set<std::pair<QString, int>> looks = strokesOf(path, 1);
    for (const auto &look :
         {std::pair(QStringLiteral("100%,0%,0%"), 0), std::pair(QStringLiteral("0%,0%,100%"), 2),
          std::pair(QStringLiteral("0%,49.803162%,0%"), 4)})
        EXPECT_TRUE(looks.contains(look)) << look.first.toStdString() << " " << look.second;
}

struct Refusal {
    const char *name;
    const char *file;
    std::vector<std::string> texts;
    const char *kind;
};

class TemplateRefusals : public testing::TestWithParam<Refusal> {};

// One line on standard error, nothing on standard output, and the folder as it was:
// an earlier file untouched, no new or half-written one.
TEST_P(TemplateRefusals, LeaveTheFolderAsItWas) {
    QTemporaryDir folder;
    const QString earlier = folder.filePath(QStringLiteral("template.pdf"));
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("earlier");
    file.close();
    const QString path = folder.filePath(QString::fromLatin1(GetParam().file));
    const CalcRun run =
        runCalc(templateArguments({"--template", path.toStdString()}, GetParam().texts));
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(std::string(GetParam().kind) + ": ", 0), 0U) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(contentOf(earlier), "earlier");
    EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("template.pdf")});
}

INSTANTIATE_TEST_SUITE_P(
    Failures, TemplateRefusals,
    testing::Values(
        Refusal{"bad_extension", "template.png", oneMetre, "ETemplateFileType"},
        Refusal{"no_extension", "template", oneMetre, "ETemplateFileType"},
        Refusal{"extension_alone", ".pdf", oneMetre, "ETemplateFileName"},
        Refusal{"extension_alone_in_capitals", ".XLSX", oneMetre, "ETemplateFileName"},
        Refusal{"missing_folder", "absent/template.pdf", oneMetre, "EFileWriteError"},
        Refusal{"not_a_dish", "template.pdf", {"0", "0.5", "5", "50", "10"}, "ENotPhysical"},
        Refusal{"bad_text", "template.svg", {"100", "x", "5", "50", "10"}, "EConvertError"},
        Refusal{
            "too_many_pages", "template.pdf", {"1e5", "0.4", "1e3", "50", "10"}, "ETooManySheets"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TemplateRefusals, NameTheFiveTypes) {
    const QTemporaryDir folder;
    const CalcRun run =
        runCalc(templateArguments({"--template", folder.filePath("template.png").toStdString()}));
    EXPECT_NE(run.err.find(" .pdf、.svg、.dxf、.csv、.xlsx "), std::string::npos) << run.err;
}

TEST(TemplateRefusals, AskForANameBeforeTheExtension) {
    const QTemporaryDir folder;
    const std::string file = folder.filePath(".pdf").toStdString();
    const CalcRun run = runCalc(templateArguments({"--template", file}));
    EXPECT_EQ(run.err,
              "ETemplateFileName: '" + file + "' には拡張子の前にファイルの名前が要ります\n");
}

TEST(TemplateRefusals, TakeOnlyTheTwoPapersAndOneMode) {
    const QTemporaryDir folder;
    const std::string file = folder.filePath("t.pdf").toStdString();
    for (const std::vector<std::string> &options :
         {std::vector<std::string>{"--template", file, "--paper", "a3"},
          std::vector<std::string>{"--template", file, "--csv"},
          std::vector<std::string>{"--template", file, "--template", file},
          std::vector<std::string>{"--template", folder.filePath("t.svg").toStdString(), "--paper",
                                   "a4"},
          std::vector<std::string>{"--paper", "letter", "--template",
                                   folder.filePath("t.XLSX").toStdString()},
          std::vector<std::string>{"--paper", "a4"},
          std::vector<std::string>{"--summary", "--paper", "letter"},
          std::vector<std::string>{"--template"}}) {
        const CalcRun run = runCalc(templateArguments(options));
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("usage: orvessa-calc"), std::string::npos);
    }
    EXPECT_TRUE(entriesOf(folder).isEmpty()) << entriesOf(folder).join(' ').toStdString();
}

} // namespace
} // namespace orvessa::test
