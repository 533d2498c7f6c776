#include "builder/petal_drawing.h"
#include "builder/template_geometry.h"
#include "calc/decimal_separator.h"
#include "sheets/sheet_plan.h"
#include "tests/ui/calc_presser.h"
#include "tests/ui/window_menu.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/template_choice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace orvessa::test;

namespace {

const QString printEntry = QStringLiteral("型紙を印刷…");
const QString saveEntry = QStringLiteral("型紙を保存…");
const QString dishEntry = QStringLiteral("既存の皿…");
const QString feedEntry = QStringLiteral("給電と効率…");
const QString pdfFilter = QStringLiteral("PDF (*.pdf)");
const QString svgFilter = QStringLiteral("SVG (*.svg)");
const QString dxfFilter = QStringLiteral("DXF (*.dxf)");
const QString csvFilter = QStringLiteral("CSV (*.csv)");
const QString xlsxFilter = QStringLiteral("XLSX (*.xlsx)");

// Runs `drive` on the first modal dialog of type Dialog once it is open.
template <class Dialog> void whenOpen(std::function<void(Dialog &)> drive, bool &seen) {
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, drive, &seen] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            seen = true;
            drive(*dialog);
        }
    });
    timer->start(10);
}

// As the user does, with the keyboard on the dialog's list of types.
void chooseType(QFileDialog &dialog, const QString &filter) {
    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types != nullptr);
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Home);
    while (types->currentText() != filter && types->currentIndex() + 1 < types->count())
        QTest::keyClick(types, Qt::Key_Down);
    QCOMPARE(types->currentText(), filter);
}

int pdfPages(const QString &path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    pdfinfo.waitForFinished(-1);
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
}

QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// In the save dialog: the folder, the type and the name, then Save.
std::function<void(QFileDialog &)> saveAs(const QString &folder, const QString &filter,
                                          const QString &typed) {
    return [=](QFileDialog &dialog) {
        dialog.setDirectory(folder);
        chooseType(dialog, filter);
        dialog.selectFile(typed);
        static_cast<QDialog &>(dialog).accept();
    };
}

template <class Child> Child &field(QDialog &dialog, const char *name) {
    auto *child = dialog.findChild<Child *>(QString::fromLatin1(name));
    if (child == nullptr)
        qFatal("no %s in the dialog", name);
    return *child;
}

// As the user does: 断面.
void chooseProfile(TemplateChoiceDialog &dialog) {
    field<QRadioButton>(dialog, "profileChoice").click();
    dialog.accept();
}

// 花弁 with its values.
std::function<void(TemplateChoiceDialog &)> choosePetals(int count, double hub, double margin,
                                                         bool flat) {
    return [=](TemplateChoiceDialog &dialog) {
        field<QRadioButton>(dialog, "petalChoice").click();
        field<QSpinBox>(dialog, "petalCount").setValue(count);
        field<QDoubleSpinBox>(dialog, "hubRadius").setValue(hub);
        field<QDoubleSpinBox>(dialog, "margin").setValue(margin);
        field<QCheckBox>(dialog, "flatPetals").setChecked(flat);
        dialog.accept();
    };
}

} // namespace

class TemplateMenuTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TForm1> form;
    std::unique_ptr<QTemporaryDir> folder;
    // How each test answers the question what to make; the profile unless it says.
    std::function<void(TemplateChoiceDialog &)> answerChoice;
    std::unique_ptr<QTimer> chooser;
    int choicesAsked = 0;
    QString choiceTitle;
    bool focusOnTheChoice = false;

    // What the window shows, which the menu must leave alone.
    QStringList shown() const {
        return {form->Memo1->toPlainText(), form->Label8->text(), form->Label12->text(),
                form->EdDia->text(),        form->EdFD->text(),   form->EdStep->text(),
                form->EdEffi->text(),       form->EdGHz->text()};
    }

    int petalPages(const orvessa::PetalRequest &request) const {
        orvessa::setDecimalSeparator(".");
        const auto t = form->inputTexts();
        const orvessa::DishDesign design = orvessa::designDish(t[0], t[1], t[2], t[3], t[4]);
        return orvessa::sheets::planSheets(orvessa::layOutPetal(design, request),
                                           orvessa::sheets::sheetLayout(QPageSize(QPageSize::A4)))
            .pageCount();
    }

    int templatePages() const {
        orvessa::setDecimalSeparator(".");
        const auto t = form->inputTexts();
        const auto geometry =
            orvessa::makeTemplate(orvessa::designDish(t[0], t[1], t[2], t[3], t[4]));
        return orvessa::sheets::planSheets(geometry,
                                           orvessa::sheets::sheetLayout(QPageSize(QPageSize::A4)))
            .pageCount();
    }

  private slots:
    void init() {
        form = shownWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->Memo1->setPlainText(QStringLiteral("earlier"));
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        answerChoice = chooseProfile;
        choicesAsked = 0;
        chooser = std::make_unique<QTimer>();
        QObject::connect(chooser.get(), &QTimer::timeout, [this] {
            if (auto *dialog =
                    qobject_cast<TemplateChoiceDialog *>(QApplication::activeModalWidget())) {
                ++choicesAsked;
                choiceTitle = dialog->windowTitle();
                auto *focused = qobject_cast<QRadioButton *>(dialog->focusWidget());
                focusOnTheChoice = focused != nullptr && focused->isChecked();
                answerChoice(*dialog);
            }
        });
        chooser->start(10);
    }

    void cleanup() {
        chooser.reset();
        form.reset();
    }

    void savesAPetalOfTheValuesChosen_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("inside");
        QTest::newRow("svg") << svgFilter << "petal.svg" << QByteArray("<g id=\"petal-cut\"");
        QTest::newRow("dxf") << dxfFilter << "petal.dxf" << QByteArray("PETAL_NET");
        QTest::newRow("csv") << csvFilter << "petal.csv"
                             << QByteArray("15,0,2.926354830241924,4.426354830241924\r\n");
        QTest::newRow("pdf") << pdfFilter << "petal.pdf" << QByteArray("%PDF-");
    }

    void savesAPetalOfTheValuesChosen() {
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, inside);
        setInputs(*form, {"300", "0.35", "75", "50", "1.296"});
        answerChoice = choosePetals(16, 15, 15, true);
        bool seen = false;
        whenOpen<QFileDialog>(saveAs(folder->path(), filter, written), seen);
        QVERIFY(chooseListEntry(*form, saveEntry));
        QVERIFY(seen);
        QCOMPARE(choicesAsked, 1);
        const QString path = folder->filePath(written);
        QVERIFY2(contentOf(path).contains(inside), qPrintable(contentOf(path).left(200)));
        if (written.endsWith(QStringLiteral(".pdf")))
            QCOMPARE(pdfPages(path), petalPages({16, 15, 15, orvessa::PetalShape::flat}));
    }

    // The petal's values are asked for only with 花弁, and what was chosen comes back
    // the next time, whichever entry asks.
    void keepsTheChoiceWhileTheProgramRuns() {
        answerChoice = choosePetals(9, 2.5, 4, true);
        bool seen = false;
        whenOpen<QFileDialog>([](QFileDialog &dialog) { dialog.reject(); }, seen);
        QVERIFY(chooseListEntry(*form, saveEntry));
        QVERIFY(seen);
        TemplateChoice shown;
        bool petalFieldsOn = false;
        answerChoice = [&](TemplateChoiceDialog &dialog) {
            shown = dialog.choice();
            petalFieldsOn = field<QSpinBox>(dialog, "petalCount").isEnabled();
            dialog.reject();
        };
        QVERIFY(chooseListEntry(*form, printEntry));
        QVERIFY(shown.petals);
        QVERIFY(petalFieldsOn);
        QCOMPARE(shown.request.count, 9);
        QCOMPARE(shown.request.hubRadiusCm, 2.5);
        QCOMPARE(shown.request.marginMm, 4.0);
        QVERIFY(shown.request.shape == orvessa::PetalShape::flat);
        answerChoice = [&](TemplateChoiceDialog &dialog) {
            field<QRadioButton>(dialog, "profileChoice").click();
            petalFieldsOn = field<QSpinBox>(dialog, "petalCount").isEnabled();
            dialog.accept();
        };
        whenOpen<QFileDialog>([](QFileDialog &dialog) { dialog.reject(); }, seen);
        QVERIFY(chooseListEntry(*form, saveEntry));
        QVERIFY(!petalFieldsOn);
        answerChoice = [&](TemplateChoiceDialog &dialog) {
            shown = dialog.choice();
            dialog.reject();
        };
        QVERIFY(chooseListEntry(*form, saveEntry));
        QVERIFY(!shown.petals);
        QCOMPARE(shown.request.count, 9);
    }

    // Cancelled, the question leaves no dialog after it and no file.
    void cancellingTheChoiceMakesNothing() {
        answerChoice = [](TemplateChoiceDialog &dialog) { dialog.reject(); };
        bool fileDialog = false;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&fileDialog] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                fileDialog = true;
                dialog->reject();
            }
        });
        watcher.start(0);
        QVERIFY(chooseListEntry(*form, saveEntry));
        QTest::qWait(50);
        watcher.stop();
        QCOMPARE(choicesAsked, 1);
        QVERIFY(!fileDialog);
        QVERIFY(QDir(folder->path()).isEmpty());
    }

    // Refused at the choice's OK, before any file is asked for; the choice stays open.
    void refusesAHubBeyondTheRimInTheChoice() {
        int refusedOpen = 0;
        answerChoice = [&refusedOpen](TemplateChoiceDialog &dialog) {
            choosePetals(12, 60, 0, false)(dialog);
            if (dialog.isVisible()) {
                ++refusedOpen;
                dialog.reject();
            }
        };
        setInputs(*form, {"100", "0.5", "5", "50", "2.401"});
        // A timer of this test's own: whenOpen's would outlive it, waiting for a
        // file dialog that never comes.
        bool asked = false;
        QTimer fileWatch;
        QObject::connect(&fileWatch, &QTimer::timeout, [&asked] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                asked = true;
                dialog->reject();
            }
        });
        fileWatch.start(10);
        ShownBox box;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&box] { closeBoxNoting(box); });
        closer.start(0);
        QVERIFY(chooseListEntry(*form, saveEntry));
        QVERIFY(!asked);
        QCOMPARE(refusedOpen, 1);
        QCOMPARE(box.count, 1);
        QVERIFY2(box.text.contains(QStringLiteral("ハブの半径")), qPrintable(box.text));
        QVERIFY(QDir(folder->path()).isEmpty());
    }

    void addsItsEntriesAfterTheStandardOnes() {
        const std::unique_ptr<QMenu> standard(form->Memo1->createStandardContextMenu());
        QMenu *opened = openListMenu(*form);
        QVERIFY(opened != nullptr);
        const QStringList expected = entriesOf(*standard) << QString() << printEntry << saveEntry;
        QCOMPARE(entriesOf(*opened).mid(0, expected.size()), expected);
        QVERIFY(opened->actions().at(expected.size() - 3)->isSeparator());
        closeMenu(*opened);
    }

    void opensFromTheList() {
        const QPoint inside(20, 20);
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside,
                                form->Memo1->viewport()->mapToGlobal(inside));
        QApplication::sendEvent(form->Memo1->viewport(), &event);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(entriesOf(*menu).mid(entriesOf(*menu).size() - 5),
                 (QStringList{printEntry, saveEntry, QString(), dishEntry, feedEntry}));
        menu->close();
    }

    void savesEachTypeThroughTheDialog_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("opening");
        QTest::newRow("pdf") << pdfFilter << "dish"
                             << "dish.pdf" << QByteArray("%PDF-");
        QTest::newRow("svg") << svgFilter << "dish"
                             << "dish.svg" << QByteArray("<?xml");
        QTest::newRow("dxf") << dxfFilter << "dish.dxf"
                             << "dish.dxf" << QByteArray("0\nSECTION");
        QTest::newRow("csv") << csvFilter << "dish"
                             << "dish.csv" << QByteArray("radius_cm,depth_cm,");
        QTest::newRow("xlsx") << xlsxFilter << "dish"
                              << "dish.xlsx" << QByteArray("PK\x03\x04");
        QTest::newRow("dotted name") << csvFilter << "dish.v1"
                                     << "dish.v1.csv" << QByteArray("radius_cm,depth_cm,");
        QTest::newRow("typed type wins") << pdfFilter << "dish.svg"
                                         << "dish.svg" << QByteArray("<?xml");
    }

    void savesEachTypeThroughTheDialog() {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, opening);
        const QStringList before = shown();
        bool seen = false;
        const QString folderPath = folder->path();
        whenOpen<QFileDialog>(
            [&](QFileDialog &dialog) {
                QVERIFY(dialog.nameFilters() ==
                        (QStringList{pdfFilter, svgFilter, dxfFilter, csvFilter, xlsxFilter}));
                saveAs(folderPath, filter, typed)(dialog);
            },
            seen);
        QVERIFY(chooseListEntry(*form, saveEntry));
        QVERIFY(seen);
        const QString path = folder->filePath(written);
        QVERIFY2(contentOf(path).startsWith(opening), qPrintable(contentOf(path).left(40)));
        QCOMPARE(shown(), before);
        if (written.endsWith(QStringLiteral(".pdf")))
            QCOMPARE(pdfPages(path), templatePages());
        QVERIFY(QFile::remove(path));
    }

    void asksBeforeReplacingUnderALongerName_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("no keeps the old file") << int(QMessageBox::No) << false;
        QTest::newRow("yes replaces it") << int(QMessageBox::Yes) << true;
    }

    // The dialog confirmed "dish.v1"; "dish.v1.pdf" is what would be written.
    void asksBeforeReplacingUnderALongerName() {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        const QString path = folder->filePath(QStringLiteral("dish.v1.pdf"));
        writeFile(path, "earlier");
        bool dialogSeen = false;
        bool questionSeen = false;
        QString question;
        whenOpen<QFileDialog>(saveAs(folder->path(), pdfFilter, QStringLiteral("dish.v1")),
                              dialogSeen);
        whenOpen<QMessageBox>(
            [&](QMessageBox &box) {
                question = box.text();
                QCOMPARE(box.defaultButton(), box.button(QMessageBox::No));
                box.button(QMessageBox::StandardButton(answer))->click();
            },
            questionSeen);
        QVERIFY(chooseListEntry(*form, saveEntry));
        QVERIFY(dialogSeen);
        QVERIFY(questionSeen);
        QVERIFY2(question.contains(QStringLiteral("dish.v1.pdf")) &&
                     question.contains(QStringLiteral("置き換えますか")),
                 qPrintable(question));
        if (replaced)
            QCOMPARE(pdfPages(path), templatePages());
        else
            QCOMPARE(contentOf(path), QByteArray("earlier"));
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("dish.v1.pdf")});
    }

    // Seen from a timer, which fires only if the window's events run during the save.
    void showsTheBusyCursorWhileSavingPages() {
        setInputs(*form, {"400", "0.3", "5", "50", "10"});
        int busySamples = 0;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&busySamples] {
            const QCursor *cursor = QApplication::overrideCursor();
            busySamples += cursor != nullptr && cursor->shape() == Qt::WaitCursor;
        });
        bool seen = false;
        whenOpen<QFileDialog>(
            [&](QFileDialog &dialog) {
                watcher.start(0);
                saveAs(folder->path(), pdfFilter, QStringLiteral("large"))(dialog);
            },
            seen);
        QVERIFY(chooseListEntry(*form, saveEntry));
        watcher.stop();
        QVERIFY(seen);
        QVERIFY(templatePages() > 50);
        QVERIFY(busySamples > 0);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(pdfPages(folder->filePath(QStringLiteral("large.pdf"))), templatePages());
    }

    void restoresTheCursorWhenASaveFails() {
        setInputs(*form, {"1e5", "0.4", "1e3", "50", "10"});
        bool seen = false;
        whenOpen<QFileDialog>(saveAs(folder->path(), pdfFilter, QStringLiteral("huge")), seen);
        ShownBox box;
        bool busyOverTheBox = true;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                busyOverTheBox = QApplication::overrideCursor() != nullptr;
            closeBoxNoting(box);
        });
        closer.start(0);
        QVERIFY(chooseListEntry(*form, saveEntry));
        QVERIFY(seen);
        QCOMPARE(box.count, 1);
        QVERIFY2(box.text.startsWith(QStringLiteral("型紙を敷き詰める格子のページ枠")),
                 qPrintable(box.text));
        QVERIFY(!busyOverTheBox);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(QDir(folder->path()).isEmpty());
    }

    void printsTheSamePages() {
        const QString path = folder->filePath(QStringLiteral("printed.pdf"));
        const QStringList before = shown();
        bool seen = false;
        int busySamples = 0;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&busySamples] {
            busySamples += QApplication::overrideCursor() != nullptr;
        });
        whenOpen<QPrintDialog>(
            [&](QPrintDialog &dialog) {
                watcher.start(0);
                // As the user does: the printer "Print to File (PDF)", and its file.
                auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
                auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
                QVERIFY(printers != nullptr && file != nullptr);
                const int toFile = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
                QVERIFY(toFile >= 0);
                printers->setCurrentIndex(toFile);
                file->setText(path);
                static_cast<QDialog &>(dialog).accept();
            },
            seen);
        QVERIFY(chooseListEntry(*form, printEntry));
        watcher.stop();
        QVERIFY(seen);
        QCOMPARE(choiceTitle, QStringLiteral("型紙を印刷"));
        QVERIFY(busySamples > 0);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(pdfPages(path), templatePages());
        QCOMPARE(shown(), before);
    }

    // The menu's entry runs inside the menu's own click, pages painted with the
    // events running between them: the menu must outlive it, however often.
    void staysAliveAfterSavingAndPrintingFromTheMenu() {
        for (int round = 0; round < 3; ++round) {
            const QString saved = folder->filePath(QStringLiteral("saved%1.pdf").arg(round));
            bool saveSeen = false;
            whenOpen<QFileDialog>(saveAs(folder->path(), pdfFilter, QFileInfo(saved).fileName()),
                                  saveSeen);
            QVERIFY(chooseListEntry(*form, saveEntry));
            QVERIFY(saveSeen);
            QCOMPARE(pdfPages(saved), templatePages());
            const QString printed = folder->filePath(QStringLiteral("printed%1.pdf").arg(round));
            bool printSeen = false;
            whenOpen<QPrintDialog>(
                [&](QPrintDialog &dialog) {
                    auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
                    auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
                    QVERIFY(printers != nullptr && file != nullptr);
                    printers->setCurrentIndex(
                        printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
                    file->setText(printed);
                    static_cast<QDialog &>(dialog).accept();
                },
                printSeen);
            QVERIFY(chooseListEntry(*form, printEntry));
            QVERIFY(printSeen);
            QCOMPARE(pdfPages(printed), templatePages());
            QTest::qWait(20);
        }
        QVERIFY(chooseListEntry(*form, feedEntry));
        QVERIFY(chooseListEntry(*form, dishEntry));
        QCOMPARE(pressCalc(*form).count, 0);
    }

    // The choice says what is done; the save dialog offers a name after the design,
    // of the type saved last.
    void namesTheFileAfterTheDesignAndTheLastType() {
        setInputs(*form, {"120", "0.4", "5", "50", "10.368"});
        QStringList offered;
        QStringList types;
        const auto note = [&](QFileDialog &dialog) {
            offered << QFileInfo(dialog.selectedFiles().value(0)).fileName();
            types << dialog.selectedNameFilter();
        };
        bool seen = false;
        whenOpen<QFileDialog>(
            [&](QFileDialog &dialog) {
                note(dialog);
                saveAs(folder->path(), svgFilter, QStringLiteral("first"))(dialog);
            },
            seen);
        QVERIFY(chooseListEntry(*form, saveEntry));
        QVERIFY(seen);
        QCOMPARE(choiceTitle, QStringLiteral("型紙を保存"));
        QVERIFY(focusOnTheChoice);
        answerChoice = choosePetals(12, 5, 0, false);
        seen = false;
        whenOpen<QFileDialog>(
            [&](QFileDialog &dialog) {
                note(dialog);
                static_cast<QDialog &>(dialog).reject();
            },
            seen);
        QVERIFY(chooseListEntry(*form, saveEntry));
        QVERIFY(seen);
        QCOMPARE(offered, (QStringList{QStringLiteral("dish-120cm-fd0.4.pdf"),
                                       QStringLiteral("dish-120cm-fd0.4.petals12.svg")}));
        QCOMPARE(types.value(1), svgFilter);
    }

    void showsTheErrorBoxAndWritesNothing_data() {
        QTest::addColumn<QString>("entryText");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        for (const QString &text : {printEntry, saveEntry}) {
            const QByteArray name = (text == printEntry ? "print " : "save ");
            QTest::newRow(name + "bad text")
                << text << QStringList{"abc", "0.5", "5", "50", "2.401"}
                << QStringLiteral("'abc' は浮動小数点数ではありません.");
            QTest::newRow(name + "no dish") << text << QStringList{"0", "0.5", "5", "50", "2.401"}
                                            << QStringLiteral("直径は正の数でなければなりません.");
        }
    }

    void showsTheErrorBoxAndWritesNothing() {
        QFETCH(QString, entryText);
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        setInputs(*form, inputs);
        const QStringList before = shown();
        ShownBox box;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&box] {
            QVERIFY(!qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
            QVERIFY(!qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()));
            closeBoxNoting(box);
        });
        closer.start(0);
        QVERIFY(chooseListEntry(*form, entryText));
        QCOMPARE(box.count, 1);
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(shown(), before);
    }
};

int main(int argc, char **argv) {
    TApplication application(argc, argv);
    TemplateMenuTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "template_menu_test.moc"
