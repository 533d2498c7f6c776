#include "builder/file_output.h"
#include "calc/decimal_separator.h"
#include "calc/errors.h"
#include "tests/ui/calc_presser.h"
#include "ui/Unit1.h"
#include "ui/application.h"
#include "ui/placement.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <map>

using namespace orvessa::test;

namespace {

const QString defaultList = QStringLiteral(
    "   0.0 :    0.0\n   5.0 :    0.1\n  10.0 :    0.5\n  15.0 :    1.1\n  20.0 :    2.0\n"
    "  25.0 :    3.1\n  30.0 :    4.5\n  35.0 :    6.1\n  40.0 :    8.0\n  45.0 :   10.1\n"
    "  50.0 :   12.5\n");

// The German locale built for the tests, taken up as a change of the regional
// settings would be.
void switchToGermanLocale() {
    qputenv("LOCPATH", ORVESSA_LOCALES);
    qputenv("LC_ALL", "de_DE.UTF-8");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    qunsetenv("LC_ALL");
}

QString describe(const QWidget *control) {
    QString text;
    QDebug(&text) << control << control->geometry();
    return text;
}

// The first and last columns of a label's glyphs, in the window's coordinates.
std::pair<int, int> inkColumns(QLabel *label) {
    const QImage image = label->grab().toImage();
    std::pair<int, int> columns{image.width(), -1};
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128)
                columns = {std::min(columns.first, x), std::max(columns.second, x)};
    const int left = label->mapTo(label->window(), QPoint()).x();
    return {left + columns.first, left + columns.second};
}

// A text of Qt's as its Japanese catalogue has it, read apart from the application.
QString qtJapanese(const char *context, const char *source) {
    static QTranslator catalogue;
    static const bool loaded = catalogue.load(QStringLiteral("qtbase_ja"),
                                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!loaded)
        qFatal("no qtbase_ja.qm in %s",
               qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    const QString text = catalogue.translate(context, source);
    if (text.isEmpty())
        qFatal("qtbase_ja.qm has no %s %s", context, source);
    return text;
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TForm1> form;

  private slots:
    void init() {
        form = shownWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() { form.reset(); }

    void startsWithDefaults() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Orvessa"));
        QCOMPARE(form->Memo1->toPlainText(), QString());
        QCOMPARE(form->Label8->text(), QStringLiteral("xxxx"));
        QCOMPARE(form->Label12->text(), QStringLiteral("xxxx"));
        QCOMPARE(form->EdDia->text(), QStringLiteral("100"));
        QCOMPARE(form->EdFD->text(), QStringLiteral("0.5"));
        QCOMPARE(form->EdStep->text(), QStringLiteral("5"));
        QCOMPARE(form->EdEffi->text(), QStringLiteral("50"));
        QCOMPARE(form->EdGHz->text(), QStringLiteral("2.401"));
        QCOMPARE(form->size(), QSize(441, 394));
        QCOMPARE(form->Memo1->geometry(), QRect(0, 25, 201, 369));
        QCOMPARE(form->Panel1->geometry(), QRect(0, 0, 441, 25));
        QCOMPARE(form->EdDia->geometry(), QRect(336, 56, 57, 20));
        QCOMPARE(form->Button1->geometry(), QRect(360, 336, 75, 25));
        QCOMPARE(form->Image1->geometry(), QRect(216, 160, 105, 105));
        QCOMPARE(form->Label6->parentWidget(), form->Panel1);
        QCOMPARE(form->Label6->pos(), QPoint(24, 8));
        QCOMPARE(form->Label6->text(), QStringLiteral("Y   :    X (cm)"));
    }

    void calculatesTheDefaultDish() {
        const ShownBox shown = pressCalc(*form);
        QCOMPARE(shown.count, 0);
        QCOMPARE(form->Memo1->toPlainText(), defaultList);
        QCOMPARE(form->Label8->text(), QStringLiteral(" 25.0"));
        QCOMPARE(form->Label12->text(), QStringLiteral("  8.0"));
        QVERIFY(form->Label12->width() >= form->Label12->sizeHint().width());
        QVERIFY(form->Memo1->textCursor().atEnd());
    }

    void tabsThroughTheInputsButtonAndList() {
        QWidget *const expected[] = {form->EdDia, form->EdFD,    form->EdStep, form->EdEffi,
                                     form->EdGHz, form->Button1, form->Memo1};
        QApplication::setActiveWindow(form.get());
        form->EdDia->setFocus();
        for (QWidget *widget : expected) {
            QCOMPARE(QApplication::focusWidget(), widget);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), form->EdDia);
    }

    void startsWithTheFocusInTheDiameter() {
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), form->EdDia);
    }

    void namesTheControlsForAssistiveTools() {
        const std::pair<QWidget *, QString> named[] = {
            {form->EdDia, QStringLiteral("直径")},
            {form->EdFD, QStringLiteral("F/D")},
            {form->EdStep, QStringLiteral("計算ステップ")},
            {form->EdEffi, QStringLiteral("効率(%)")},
            {form->EdGHz, QStringLiteral("fGHz")},
            {form->Memo1, QStringLiteral("Y : X (cm)")},
            {form->Label8, QStringLiteral("Gain = xxxx dB")},
            {form->Label12, QStringLiteral("3dB width = xxxx °")}};
        for (const auto &[widget, name] : named) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), name);
        }
    }

    // A screen reader reads a label by its name alone, so the name carries the result.
    void namesTheResultsWithWhatTheyShow() {
        pressCalc(*form);
        QCOMPARE(QAccessible::queryAccessibleInterface(form->Label8)->text(QAccessible::Name),
                 QStringLiteral("Gain = 25.0 dB"));
        QCOMPARE(QAccessible::queryAccessibleInterface(form->Label12)->text(QAccessible::Name),
                 QStringLiteral("3dB width = 8.0 °"));
        QCOMPARE(form->Label8->text(), QStringLiteral(" 25.0"));
    }

    void enterInABoxDoesNotCalculate() {
        QApplication::setActiveWindow(form.get());
        form->EdGHz->setFocus();
        QTest::keyClick(form->EdGHz, Qt::Key_Return);
        QTest::keyClick(form->EdGHz, Qt::Key_Enter);
        QCOMPARE(form->Memo1->toPlainText(), QString());
        QCOMPARE(form->Label8->text(), QStringLiteral("xxxx"));
    }

    void showsEachErrorAndKeepsWhatItShould_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("list");
        QTest::newRow("bad diameter")
            << QStringList{"abc", "0.5", "5", "50", "2.401"}
            << QStringLiteral("'abc' は浮動小数点数ではありません.") << QStringLiteral("earlier");
        QTest::newRow("zero frequency")
            << QStringList{"100", "0.5", "5", "50", "0"}
            << QStringLiteral("0 による浮動小数点数除算.") << defaultList;
        QTest::newRow("zero diameter")
            << QStringList{"0", "0.5", "5", "50", "2.401"}
            << QStringLiteral("不正な浮動小数点数演算命令.") << QString();
        QTest::newRow("overflow after the centre line")
            << QStringList{"2e160", "1e-300", "1e159", "50", "2.401"}
            << QStringLiteral("浮動小数点数のオーバーフロー.")
            << QStringLiteral("   0.0 :    0.0\n");
        QTest::newRow("markup typed in")
            << QStringList{"100", "<b>0.5</b>", "5", "50", "2.401"}
            << QStringLiteral("'<b>0.5</b>' は浮動小数点数ではありません.")
            << QStringLiteral("earlier");
    }

    void showsEachErrorAndKeepsWhatItShould() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        QFETCH(QString, list);
        form->Memo1->setPlainText(QStringLiteral("earlier"));
        setInputs(*form, inputs);
        const ShownBox shown = pressCalc(*form);
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.title, static_cast<TApplication *>(qApp)->title());
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(shown.format, Qt::PlainText);
        QVERIFY(shown.modal);
        QCOMPARE(form->Memo1->toPlainText(), list);
        QCOMPARE(form->Label8->text(), QStringLiteral("xxxx"));
        QCOMPARE(form->Label12->text(), QStringLiteral("xxxx"));
    }

    void catchesWhatAnyEventHandlerThrows() {
        class Failing : public QWidget {
          protected:
            bool event(QEvent *event) override {
                if (event->type() == QEvent::User)
                    throw orvessa::EOverflow();
                return QWidget::event(event);
            }
        } failing;
        ShownBox shown;
        QTimer::singleShot(0, [&shown] { closeBoxNoting(shown); });
        QEvent user(QEvent::User);
        QCoreApplication::sendEvent(&failing, &user);
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.text, QStringLiteral("浮動小数点数のオーバーフロー."));
    }

    void keepsAVeryLongMessageWholeInABoxThatFits() {
        const QString text = QStringLiteral("<i>%s%n</i>") + QString(32767 - 11, QChar(0x5B57));
        setInputs(*form, {text, "0.5", "5", "50", "2.401"});
        QCOMPARE(form->EdDia->text().size(), 32767);
        const ShownBox shown = pressCalc(*form);
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.details, "'" + text + "' は浮動小数点数ではありません.");
        QVERIFY(shown.text.startsWith("'<i>%s%n</i>"));
        QVERIFY(
            shown.text.endsWith(QString(12, QChar(0x5B57)) + "' は浮動小数点数ではありません."));
        QVERIFY(shown.text.size() < 100);
        QVERIFY(shown.size.width() <= 800);
        QVERIFY(shown.size.height() <= 600);
    }

    void givesTheListsOwnEntriesInJapanese_data() {
        QTest::addColumn<QString>("source");
        for (const char *source : {"&Copy", "Select All"})
            QTest::newRow(source) << QString::fromLatin1(source);
    }

    void givesTheListsOwnEntriesInJapanese() {
        QFETCH(QString, source);
        const QString japanese = qtJapanese("QWidgetTextControl", qPrintable(source));
        QVERIFY(japanese != source);
        const std::unique_ptr<QMenu> menu(form->Memo1->createStandardContextMenu());
        QStringList entries;
        for (const QAction *action : menu->actions())
            entries << action->text().section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(entries.contains(japanese), qPrintable(entries.join(QLatin1Char('|'))));
    }

    void givesTheErrorBoxsButtonsInJapanese() {
        setInputs(*form, {QString(100, QLatin1Char('x')), "0.5", "5", "50", "2.401"});
        const ShownBox shown = pressCalc(*form);
        QCOMPARE(shown.count, 1);
        const QString details = qtJapanese("QMessageBox", "Show Details...");
        QVERIFY(details != QStringLiteral("Show Details..."));
        QVERIFY2(shown.buttons.contains(qtJapanese("QPlatformTheme", "OK")),
                 qPrintable(shown.buttons.join(QLatin1Char('|'))));
        QVERIFY2(shown.buttons.contains(details), qPrintable(shown.buttons.join(QLatin1Char('|'))));
    }

    void takesAPasteWhole() {
        const QString pasted = QString(40000, QLatin1Char('9')) + QLatin1Char('x');
        QGuiApplication::clipboard()->setText(pasted);
        form->EdDia->clear();
        form->EdDia->paste();
        QCOMPARE(form->EdDia->text(), pasted);
        const ShownBox shown = pressCalc(*form);
        QCOMPARE(shown.details, "'" + pasted + "' は浮動小数点数ではありません.");
    }

    void shortensTheBoxLineInsideTheQuotes_data() {
        const QString explanation = QStringLiteral("' は浮動小数点数ではありません.");
        const QString emoji = QStringLiteral("\U0001F600");
        const QString path = QStringLiteral("/home/taro/") + QString(60, 'f') + "/dish.pdf";
        const QString cause =
            QStringLiteral("' に書き込めません: 名前を変更できません: Erreur d'entrée/sortie.");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<QString>("line");
        QTest::newRow("short") << "'abc" + explanation << "abc"
                               << "'abc" + explanation;
        QTest::newRow("long input")
            << "'" + QString(30, 'a') + QString(50, 'b') + QString(12, 'c') + explanation
            << QString(30, 'a') + QString(50, 'b') + QString(12, 'c')
            << "'" + QString(30, 'a') + QChar(0x2026) + QString(12, 'c') + explanation;
        QTest::newRow("quote inside the input")
            << "'" + QString(40, '\'') + QString(40, 'd') + explanation
            << QString(40, '\'') + QString(40, 'd')
            << "'" + QString(30, '\'') + QChar(0x2026) + QString(12, 'd') + explanation;
        QTest::newRow("fits the box") << "'" + QString(50, 'e') + explanation << QString(50, 'e')
                                      << "'" + QString(50, 'e') + explanation;
        QTest::newRow("surrogate pairs at both cuts")
            << "'x" + emoji.repeated(60) + "y" + explanation << "x" + emoji.repeated(60) + "y"
            << "'x" + emoji.repeated(14) + QChar(0x2026) + emoji.repeated(5) + "y" + explanation;
        QTest::newRow("path, a quote in the cause")
            << "'" + path + cause << path
            << "'/home/taro/" + QString(19, 'f') + QChar(0x2026) + "fff/dish.pdf" + cause;
        QTest::newRow("no quotes") << QString(100, QChar(0x5B57)) << QString()
                                   << QString(60, QChar(0x5B57)) + QChar(0x2026);
        QTest::newRow("quoting other than it begins")
            << "'" + QString(90, 'g') + explanation << QString(90, 'h')
            << "'" + QString(59, 'g') + QChar(0x2026);
    }

    void shortensTheBoxLineInsideTheQuotes() {
        QFETCH(QString, message);
        QFETCH(QString, quoted);
        QFETCH(QString, line);
        QCOMPARE(boxMainLine(message, quoted), line);
    }

    void keepsTheCauseOfAFailedWriteInTheBoxLine() {
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("a-folder-that-is-not-there/") +
                                             QString(40, QChar(0x5B57)) + "/dish.pdf");
        ShownBox shown;
        QTimer::singleShot(0, [&shown] { closeBoxNoting(shown); });
        try {
            orvessa::writeFileWhole(path.toStdString(), "x");
            QFAIL("written into a folder that is not there");
        } catch (const orvessa::EFileWriteError &error) {
            TApplication::showException(error);
        }
        QCOMPARE(shown.count, 1);
        const QString cause = QStringLiteral("' に書き込めません: フォルダを開けません: ") +
                              QString::fromLocal8Bit(std::strerror(ENOENT)) + ".";
        QCOMPARE(shown.details, "'" + path + cause);
        QCOMPARE(shown.text, "'" + path.left(30) + QChar(0x2026) + path.right(12) + cause);
    }

    void leavesTheListAndCaretAloneOnABadDiameter() {
        form->Memo1->setPlainText(QStringLiteral("earlier"));
        QTextCursor caret = form->Memo1->textCursor();
        caret.setPosition(2);
        form->Memo1->setTextCursor(caret);
        setInputs(*form, {"1e400", "0.5", "5", "50", "2.401"});
        QCOMPARE(pressCalc(*form).count, 1);
        QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("earlier"));
        QCOMPARE(form->Memo1->textCursor().position(), 2);
    }

    void goesOnAfterAnError() {
        setInputs(*form, {"abc", "0.5", "5", "50", "2.401"});
        QCOMPARE(pressCalc(*form).count, 1);
        setInputs(*form, {"100", "0.5", "5", "50", "2.401"});
        QCOMPARE(pressCalc(*form).count, 0);
        QCOMPARE(form->Memo1->toPlainText(), defaultList);
    }

    void discardsTextTypedIntoTheList() {
        QApplication::setActiveWindow(form.get());
        form->Memo1->setFocus();
        QTest::keyClicks(form->Memo1, "my notes");
        QTest::keyClick(form->Memo1, Qt::Key_Return);
        QVERIFY(form->Memo1->toPlainText().startsWith("my notes"));
        pressCalc(*form);
        QCOMPARE(form->Memo1->toPlainText(), defaultList);
        // The fill itself cannot be undone into the old text.
        form->Memo1->undo();
        QCOMPARE(form->Memo1->toPlainText(), defaultList);
        // The user's own typing afterwards keeps its undo.
        form->Memo1->setFocus();
        QTest::keyClicks(form->Memo1, "x");
        form->Memo1->undo();
        QCOMPARE(form->Memo1->toPlainText(), defaultList);
    }

    void resizingMovesOnlyTheListAndHeader() {
        const QRect button = form->Button1->geometry();
        const QRect image = form->Image1->geometry();
        form->resize(700, 250);
        QCOMPARE(form->Memo1->geometry(), QRect(0, 25, 201, 225));
        QCOMPARE(form->Panel1->geometry(), QRect(0, 0, 700, 25));
        QCOMPARE(form->Button1->geometry(), button);
        QCOMPARE(form->Image1->geometry(), image);
    }

    void listColumnsLineUp() {
        const QFontMetrics metrics(form->Memo1->font());
        const int digitWidth = metrics.horizontalAdvance(QLatin1Char('0'));
        for (const QChar c : QStringLiteral("0123456789-.,: "))
            QCOMPARE(metrics.horizontalAdvance(c), digitWidth);
        QCOMPARE(QFontInfo(form->Memo1->font()).family(), QStringLiteral("IPAMincho"));
        QCOMPARE(QFontInfo(form->EdDia->font()).family(), QStringLiteral("Ume P Gothic"));
    }

    // The header's Y, colon and X over the list's radial column, colons and depth
    // column.
    void headerStandsOverTheListColumns() {
        pressCalc(*form);
        const QFontMetricsF header(form->Label6->font());
        const auto headerCell = [&](int index) {
            const qreal left = form->Label6->mapTo(form.get(), QPoint()).x() +
                               header.horizontalAdvance(form->Label6->text().left(index));
            return std::pair(left, left + header.horizontalAdvance(form->Label6->text().at(index)));
        };
        const auto listX = [&](int index) {
            QTextCursor cursor(form->Memo1->document());
            cursor.setPosition(index);
            return form->Memo1->viewport()
                ->mapTo(form.get(), form->Memo1->cursorRect(cursor).topLeft())
                .x();
        };
        // "  50.0 :   12.5": the radial value in 0-5, the colon at 7, the depth in 9-14.
        const auto [yLeft, yRight] = headerCell(0);
        QVERIFY(yLeft >= listX(0) && yRight <= listX(6));
        QVERIFY(qAbs(headerCell(4).first - listX(7)) <= 3);
        const auto [xLeft, xRight] = headerCell(9);
        QVERIFY(xLeft >= listX(9) && xRight <= listX(15));
    }

    void labelsKeepTheirDesignWidths() {
        const std::pair<QLabel *, int> designWidths[] = {
            {form->Label1, 33},  {form->Label2, 30},  {form->Label3, 20},  {form->Label4, 87},
            {form->Label5, 20},  {form->Label7, 48},  {form->Label8, 29},  {form->Label9, 38},
            {form->Label10, 25}, {form->Label11, 88}, {form->Label12, 29}, {form->Label13, 13},
            {form->Label14, 14}, {form->Label6, 121}};
        for (const auto &[label, width] : designWidths)
            QVERIFY2(qAbs(label->width() - width) <= 3,
                     qPrintable(QString("%1 is %2 px").arg(label->text()).arg(label->width())));
    }

    void noControlOverlapsAnother() {
        const auto checkNoOverlaps = [this] {
            const QList<QWidget *> controls =
                form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            QCOMPARE(controls.size(), 22); // and Label6 inside Panel1
            for (QWidget *one : controls)
                for (QWidget *other : controls)
                    QVERIFY2(one == other || !one->geometry().intersects(other->geometry()),
                             qPrintable(QString("%1 / %2").arg(describe(one), describe(other))));
            QVERIFY(form->Panel1->rect().contains(form->Label6->geometry()));
        };
        checkNoOverlaps();
        pressCalc(*form);
        checkNoOverlaps();
    }

    // A five-character result fills its label to the unit's cell; its glyphs must
    // stop short of the unit's.
    void fiveCharacterResultsStopShortOfTheirUnits() {
        form->showGain("100.0");
        form->showWidth("100.0");
        QVERIFY(inkColumns(form->Label8).second < inkColumns(form->Label14).first);
        QVERIFY(inkColumns(form->Label12).second < inkColumns(form->Label13).first);
    }

    void boxesShowTheirValuesWhole_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        for (const char *value : {"10.368", "24.048", "1296.0", "-582.6"}) {
            QTest::addRow("EdGHz %s", value) << "EdGHz" << value;
            QTest::addRow("EdEffi %s", value) << "EdEffi" << value;
        }
        for (const char *value : {"10368.0", "1296.00", "-1234.5"}) {
            QTest::addRow("EdDia %s", value) << "EdDia" << value;
            QTest::addRow("EdStep %s", value) << "EdStep" << value;
        }
    }

    // Shown whole: with the caret after the last character, the text is not scrolled,
    // so its first character still stands where a one-character text's does.
    void boxesShowTheirValuesWhole() {
        QFETCH(QString, box);
        QFETCH(QString, value);
        const std::map<QString, QLineEdit *> edits = {{"EdDia", form->EdDia},
                                                      {"EdStep", form->EdStep},
                                                      {"EdEffi", form->EdEffi},
                                                      {"EdGHz", form->EdGHz}};
        QLineEdit *edit = edits.at(box);
        const auto startOfText = [edit](const QString &text) {
            edit->setText(text);
            edit->grab();
            edit->setCursorPosition(0);
            return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        };
        QCOMPARE(startOfText(value), startOfText(QStringLiteral("1")));
    }

    void drawsTheDiagram() {
        const QImage image = form->Image1->pixmap().toImage();
        QCOMPARE(image.size(), QSize(100, 100));
        QCOMPARE(image.pixelColor(38, 70), QColor(Qt::black)); // axis
        QCOMPARE(image.pixelColor(60, 69), QColor(Qt::black)); // radial arrow
        QCOMPARE(image.pixelColor(83, 30), QColor(Qt::black)); // axial arrow
        QCOMPARE(image.pixelColor(36, 47), QColor(Qt::black)); // bottom of the dish
        QCOMPARE(image.pixelColor(20, 80), QColor(Qt::white));
    }

    void followsTheLocaleSeparator() {
        switchToGermanLocale();
        QCOMPARE(orvessa::decimalSeparator(), std::string(","));
        setInputs(*form, {"100", "0,5", "80", "50", "2,401"});
        pressCalc(*form);
        QCOMPARE(form->Memo1->toPlainText(), QStringLiteral("   0,0 :    0,0\n  50,0 :   12,5\n"));
        QCOMPARE(form->Label8->text(), QStringLiteral(" 25,0"));
    }

    void writesItsDefaultsWithTheSeparatorInForceAtStart() {
        switchToGermanLocale();
        TForm1 german;
        german.show();
        QVERIFY(QTest::qWaitForWindowExposed(&german));
        QCOMPARE(german.EdDia->text(), QStringLiteral("100"));
        QCOMPARE(german.EdFD->text(), QStringLiteral("0,5"));
        QCOMPARE(german.EdStep->text(), QStringLiteral("5"));
        QCOMPARE(german.EdEffi->text(), QStringLiteral("50"));
        QCOMPARE(german.EdGHz->text(), QStringLiteral("2,401"));
        QCOMPARE(pressCalc(german).count, 0);
        QCOMPARE(german.Label8->text(), QStringLiteral(" 25,0"));
        QCOMPARE(german.Label12->text(), QStringLiteral("  8,0"));
    }

    void carriesItsOwnIconAndDesktopName() {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("orvessa"));
        const QImage icon = form->windowIcon().pixmap(64, 64).toImage();
        QCOMPARE(icon.size(), QSize(64, 64));
        QCOMPARE(icon.pixelColor(32, 24), QColor(0xd0, 0x40, 0x2b)); // the feed
        QCOMPARE(icon.pixelColor(32, 45), QColor(0x1a, 0x3c, 0x6e)); // the support
    }

    // Run on the default offscreen screen and again on a 1280x1024 one at twice the
    // scale, where the window's bottom would fall off the screen.
    void standsWhereItsScreenAllows() {
        const std::map<std::pair<int, int>, QPoint> placeOnScreenOf = {
            {{800, 800}, QPoint(192, 111)}, {{640, 512}, QPoint(187, 87)}};
        const QSize screen = form->screen()->availableGeometry().size();
        const auto place = placeOnScreenOf.find({screen.width(), screen.height()});
        QVERIFY2(place != placeOnScreenOf.end(), "a screen of a size the test does not know");
        QCOMPARE(form->pos(), place->second);
    }

    void movesUpAndLeftJustEnoughToFit_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("full HD less a panel") << QRect(0, 0, 1920, 1040) << QPoint(192, 111);
        QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QPoint(192, 111);
        QTest::newRow("just fits") << QRect(0, 0, 645, 536) << QPoint(192, 111);
        QTest::newRow("a pixel short each way") << QRect(0, 0, 644, 535) << QPoint(191, 110);
        QTest::newRow("1280x1024 at twice the scale") << QRect(0, 0, 640, 512) << QPoint(187, 87);
        QTest::newRow("wide but low") << QRect(0, 0, 1280, 480) << QPoint(192, 55);
        QTest::newRow("panel on top") << QRect(0, 32, 640, 480) << QPoint(187, 87);
        QTest::newRow("wide dock on the left") << QRect(250, 0, 1030, 1024) << QPoint(250, 111);
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QPoint(1920, 111);
        QTest::newRow("smaller than the window") << QRect(0, 24, 400, 300) << QPoint(0, 24);
    }

    void movesUpAndLeftJustEnoughToFit() {
        QFETCH(QRect, available);
        QFETCH(QPoint, place);
        QCOMPARE(placeOnScreen(available, QSize(453, 425), QPoint(192, 111)), place);
    }

    // Qt's own message names the cause; its advice to reinstall is no longer all there is.
    void failsPlainlyWithoutADisplay() {
        if (!QStringList{ORVESSA_EMULATOR}.isEmpty())
            QSKIP("QProcess cannot start a child under qemu-user");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        QProcess window;
        window.setProcessEnvironment(environment);
        window.start(ORVESSA_WINDOW, {});
        QVERIFY(window.waitForFinished(60000));
        QCOMPARE(window.exitStatus(), QProcess::NormalExit);
        QCOMPARE(window.exitCode(), 1);
        QVERIFY(window.readAllStandardError().contains("could not connect to display"));
    }

    void titleFromTheExecutableName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/orvessa"
                               << "orvessa";
        QTest::newRow("upper case") << "/opt/ORVESSA"
                                    << "Orvessa";
        QTest::newRow("first dot onwards") << "/x/Dish.Tool.exe"
                                           << "Dish";
        QTest::newRow("dot in the folder") << "/a.b/MyApp"
                                           << "Myapp";
        QTest::newRow("dot first") << "/x/.hidden"
                                   << "";
    }

    void titleFromTheExecutableName() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(applicationTitle(path), title);
    }

    void fullStopOnlyWhereNeeded_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("japanese") << "除算"
                                  << "除算.";
        QTest::newRow("letter") << "abc"
                                << "abc.";
        QTest::newRow("full stop") << "abc."
                                   << "abc.";
        QTest::newRow("space") << "abc "
                               << "abc ";
        QTest::newRow("bracket") << "(abc)"
                                 << "(abc)";
        QTest::newRow("slash") << "a/"
                               << "a/.";
        QTest::newRow("empty") << ""
                               << "";
    }

    void fullStopOnlyWhereNeeded() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(messageForDisplay(message), shown);
    }
};

int main(int argc, char **argv) {
    TApplication application(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
