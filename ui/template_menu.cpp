#include "ui/template_menu.h"

#include "builder/petal_drawing.h"
#include "builder/shortest_digits.h"
#include "builder/template_geometry.h"
#include "export/export_design.h"
#include "export/output_types.h"
#include "sheets/local_paper.h"
#include "sheets/sheet_painter.h"
#include "ui/application.h"
#include "ui/busy_cursor.h"
#include "ui/page_progress.h"
#include "ui/template_choice.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <string_view>

namespace {

const QString saveTitle = QStringLiteral("型紙を保存");
const QString printTitle = QStringLiteral("型紙を印刷");

// The type saved last while the program runs; the first of the table before.
QString &lastFilter() {
    static QString filter;
    return filter;
}

// The locale's LC_PAPER, as the console's default.
QPageSize localPaper() {
    return orvessa::sheets::localPaper();
}

// The drawing of the template chosen; the design is read first, so that a box that
// holds no number is reported before anything is asked.
orvessa::TemplateDrawing drawingOf(const orvessa::DishDesign &design,
                                   const TemplateChoice &choice) {
    return choice.petals ? orvessa::layOutPetal(design, choice.request)
                         : orvessa::layOutTemplate(orvessa::makeTemplate(design));
}

void printTemplate(QWidget &parent, const DesignOfInputs &designOfInputs) {
    const orvessa::DishDesign design = designOfInputs();
    const std::optional<TemplateChoice> choice = askTemplateChoice(parent, printTitle, design);
    if (!choice)
        return;
    orvessa::TemplateDrawing drawing = drawingOf(design, *choice);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(localPaper());
    QPrintDialog dialog(&printer, &parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QPageLayout chosen = printer.pageLayout();
    using namespace orvessa::sheets;
    const BusyCursor busy;
    PageProgress progress(parent, QStringLiteral("型紙を印刷しています…"));
    paintSheets(
        planSheets(std::move(drawing), sheetLayout(chosen.pageSize(), chosen.orientation())),
        printer, progress.reporter());
}

QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString filterOf(const orvessa::OutputType &type) {
    return qtText(type.filter);
}

QStringList saveFilters() {
    QStringList filters;
    for (const orvessa::OutputType &type : orvessa::outputTypes())
        filters << filterOf(type);
    return filters;
}

// The dialog's suffix, "pdf", for a name typed without one.
QString suffixOf(const orvessa::OutputType &type) {
    return qtText(type.extension.substr(1));
}

const orvessa::OutputType &typeOfFilter(const QString &filter) {
    const auto types = orvessa::outputTypes();
    const auto found =
        std::find_if(types.begin(), types.end(),
                     [&](const orvessa::OutputType &type) { return filterOf(type) == filter; });
    return found == types.end() ? types.front() : *found;
}

// Named after the design, as the page names its downloads: dish-120cm-fd0.4.pdf,
// dish-120cm-fd0.4.petals12.pdf.
QString suggestedName(const orvessa::DishDesign &design, const TemplateChoice &choice,
                      const orvessa::OutputType &type) {
    std::string name = "dish-" + orvessa::shortestForm(design.diameterCm) + "cm-fd" +
                       orvessa::shortestForm(design.focalRatio);
    if (choice.petals)
        name += ".petals" + std::to_string(choice.request.count);
    return qtText(name) + qtText(type.extension);
}

// The name as typed when its extension names a type, else with the chosen type's
// extension: Qt's dialog adds none to a name that has a dot, and a desktop's
// dialog may add none at all.
QString finalName(const QString &confirmed, const orvessa::OutputType &chosen) {
    if (orvessa::findOutputType(confirmed.toStdString()) != nullptr)
        return confirmed;
    return confirmed + qtText(chosen.extension);
}

// The dialog asked only about the name it returned; a longer one is asked here.
bool mayWrite(QWidget &parent, const QString &confirmed, const QString &file) {
    if (file == confirmed || !QFileInfo::exists(file))
        return true;
    const QString question =
        QStringLiteral("%1 は既に存在します。\n置き換えますか?").arg(QFileInfo(file).fileName());
    return QMessageBox::question(&parent, saveTitle, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void saveTemplate(QWidget &parent, const DesignOfInputs &designOfInputs) {
    const orvessa::DishDesign design = designOfInputs();
    const std::optional<TemplateChoice> choice = askTemplateChoice(parent, saveTitle, design);
    if (!choice)
        return;
    QFileDialog dialog(&parent, saveTitle);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(saveFilters());
    const orvessa::OutputType &lastType = typeOfFilter(lastFilter());
    dialog.selectNameFilter(filterOf(lastType));
    // Typed without an extension, the name gets the type's before the dialog asks
    // whether to replace a file.
    dialog.setDefaultSuffix(suffixOf(lastType));
    dialog.selectFile(suggestedName(design, *choice, lastType));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     guarded([&dialog, &design, &choice](const QString &filter) {
                         const orvessa::OutputType &type = typeOfFilter(filter);
                         dialog.setDefaultSuffix(suffixOf(type));
                         dialog.selectFile(suggestedName(design, *choice, type));
                     }));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString confirmed = dialog.selectedFiles().constFirst();
    lastFilter() = dialog.selectedNameFilter();
    const QString file = finalName(confirmed, typeOfFilter(dialog.selectedNameFilter()));
    if (!mayWrite(parent, confirmed, file))
        return;
    const BusyCursor busy;
    PageProgress progress(parent, QStringLiteral("型紙を保存しています…"));
    const std::string note = orvessa::exportDesign(
        file.toStdString(), design, {localPaper(), progress.reporter(), choice->petalRequest()});
    if (!note.empty())
        QMessageBox::information(&parent, saveTitle, QString::fromStdString(note));
}

} // namespace

QMenu *templateContextMenu(QPlainTextEdit &list, const DesignOfInputs &designOfInputs) {
    QMenu *menu = list.createStandardContextMenu();
    menu->addSeparator();
    QWidget &window = *list.window();
    QObject::connect(menu->addAction(QStringLiteral("型紙を印刷…")), &QAction::triggered, menu,
                     guarded([&window, designOfInputs] { printTemplate(window, designOfInputs); }));
    QObject::connect(menu->addAction(QStringLiteral("型紙を保存…")), &QAction::triggered, menu,
                     guarded([&window, designOfInputs] { saveTemplate(window, designOfInputs); }));
    return menu;
}
