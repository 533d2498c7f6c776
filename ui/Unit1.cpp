#include "ui/Unit1.h"

#include "calc/decimal_separator.h"
#include "ui/application.h"
#include "ui/diagram.h"
#include "ui/fonts.h"
#include "ui/placement.h"
#include "ui/point_list_menu.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

#include <limits>

TForm1 *Form1 = nullptr;

namespace {

constexpr int headerHeight = 25;
constexpr int listWidth = 201;
constexpr QPoint designedPosition(192, 111);
// With the frame of the design; the real one is known only once a window manager
// has framed the window.
constexpr QSize designedOuterSize(453, 425);

// Labels size themselves to their text, here as the result labels change.
QLabel *makeLabel(QWidget *parent, int x, int y, const QString &text, const QFont &font) {
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// A paste is taken whole, as a multi-line box takes it, so that what the user
// pasted is what is read.
QLineEdit *makeEdit(QWidget *parent, int x, int y, int width, const QString &text) {
    auto *edit = new QLineEdit(text, parent);
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setGeometry(x, y, width, 20);
    return edit;
}

// The defaults stand for numbers, so they are written as the locale in force at
// start writes them.
QString decimalText(const char *whole, const char *fraction) {
    return QString::fromStdString(whole + orvessa::decimalSeparator() + fraction);
}

void setText(QLabel *label, const std::string &text) {
    label->setText(QString::fromStdString(text));
    label->adjustSize();
}

// A screen reader reads a label by its name alone, so a result is named by its row
// as it reads across the window.
void nameResult(QLabel *result, const QLabel *caption, const QLabel *unit) {
    result->setAccessibleName(caption->text() + QLatin1Char(' ') + result->text().trimmed() +
                              QLatin1Char(' ') + unit->text());
}

} // namespace

// During a Calc. the lines gather and go into the list in one insertion, out of the
// undo history, as setPlainText would put them; however the run ends, they are all
// in the list afterwards with the caret after the last one. Nothing can look
// at the list in between: the run holds the event thread.
class TForm1::ListFill {
  public:
    explicit ListFill(TForm1 &form) : form_(form) { form_.filling_ = true; }
    ~ListFill() {
        form_.filling_ = false;
        form_.flushPoints();
        form_.Memo1->document()->setUndoRedoEnabled(true);
    }
    ListFill(const ListFill &) = delete;
    ListFill &operator=(const ListFill &) = delete;

  private:
    TForm1 &form_;
};

TForm1::TForm1(QWidget *parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Orvessa"));
    setFont(gothicFont(12));
    const QFont label15 = gothicFont(15, FontStyle::Bold);
    const QFont label13 = gothicFont(13, FontStyle::Bold);
    const QFont label15Italic = gothicFont(15, FontStyle::BoldItalic);

    Label1 = makeLabel(this, 288, 56, QStringLiteral("直径"), label15);
    Label2 = makeLabel(this, 288, 88, QStringLiteral("F/D"), label15);
    Label3 = makeLabel(this, 400, 64, QStringLiteral("cm"), label13);
    Label4 = makeLabel(this, 240, 120, QStringLiteral("計算ステップ"), label15);
    Label5 = makeLabel(this, 400, 128, QStringLiteral("cm"), label13);
    Image1 = new QLabel(this);
    Image1->setGeometry(216, 160, 105, 105);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(dishDiagram());
    Label7 = makeLabel(this, 224, 288, QStringLiteral("Gain ="), label15Italic);
    Label8 = makeLabel(this, 280, 288, QStringLiteral("xxxx"), label13);
    Label9 = makeLabel(this, 336, 176, QStringLiteral("効率(%)"), font());
    Label10 = makeLabel(this, 344, 200, QStringLiteral("fGHz"), font());
    Label11 = makeLabel(this, 224, 312, QStringLiteral("3dB width ="), label15Italic);
    Label12 = makeLabel(this, 320, 312, QStringLiteral("xxxx"), label13);
    Label13 = makeLabel(this, 352, 312, QStringLiteral("°"), gothicFont(13));
    Label14 = makeLabel(this, 320, 288, QStringLiteral("dB"), gothicFont(13));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setFont(minchoFont(13));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    listCursor_ = QTextCursor(Memo1->document());

    EdDia = makeEdit(this, 336, 56, 57, QStringLiteral("100"));
    EdFD = makeEdit(this, 336, 88, 57, decimalText("0", "5"));
    EdStep = makeEdit(this, 336, 120, 57, QStringLiteral("5"));

    Button1 = new QPushButton(QStringLiteral("Calc."), this);
    Button1->setFont(label13);
    Button1->setGeometry(360, 336, 75, 25);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, guarded([this] { Button1Click(); }));

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Label6 = makeLabel(Panel1, 24, 8, QStringLiteral("Y   :    X (cm)"),
                       minchoFont(13, FontStyle::Bold));

    EdEffi = makeEdit(this, 376, 176, 41, QStringLiteral("50"));
    EdGHz = makeEdit(this, 376, 200, 41, decimalText("2", "401"));
    attachPointListMenu(
        *Memo1, [this] { return inputDesign(); }, *EdEffi,
        DishBoxes{EdDia, EdFD, [this] { Button1->click(); }, [this] { return inputTexts(); }});

    setTabOrder(EdDia, EdFD);
    setTabOrder(EdFD, EdStep);
    setTabOrder(EdStep, EdEffi);
    setTabOrder(EdEffi, EdGHz);
    setTabOrder(EdGHz, Button1);
    setTabOrder(Button1, Memo1);

    EdDia->setAccessibleName(Label1->text());
    EdFD->setAccessibleName(Label2->text());
    EdStep->setAccessibleName(Label4->text());
    EdEffi->setAccessibleName(Label9->text());
    EdGHz->setAccessibleName(Label10->text());
    Memo1->setAccessibleName(Label6->text().simplified());
    nameResult(Label8, Label7, Label14);
    nameResult(Label12, Label11, Label13);
    EdDia->setFocus();

    move(placeOnScreen(screen()->availableGeometry(), designedOuterSize, designedPosition));
    resize(441, headerHeight + 369);
}

void TForm1::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    Panel1->setGeometry(0, 0, width(), headerHeight);
    Memo1->setGeometry(0, headerHeight, listWidth, height() - headerHeight);
}

std::array<std::string, 5> TForm1::inputTexts() const {
    return {EdDia->text().toStdString(), EdFD->text().toStdString(), EdStep->text().toStdString(),
            EdEffi->text().toStdString(), EdGHz->text().toStdString()};
}

orvessa::DishDesign TForm1::inputDesign() const {
    const auto t = inputTexts();
    return orvessa::designDish(t[0], t[1], t[2], t[3], t[4]);
}

void TForm1::Button1Click() {
    const ListFill fill(*this);
    const auto t = inputTexts();
    orvessa::calcDish(t[0], t[1], t[2], t[3], t[4], *this);
}

// The user's typing before a fill cannot be undone into the new list. Dropping the
// whole document at once is far cheaper than removing its blocks one by one.
void TForm1::clearPoints() {
    pendingLines_.clear();
    Memo1->document()->setUndoRedoEnabled(false);
    Memo1->document()->clear();
}

void TForm1::addPoint(const std::string &line) {
    pendingLines_ += QString::fromStdString(line);
    pendingLines_ += QLatin1Char('\n');
    if (!filling_)
        flushPoints();
}

void TForm1::flushPoints() {
    if (pendingLines_.isEmpty())
        return;
    if (!listCursor_.atEnd())
        listCursor_.movePosition(QTextCursor::End);
    listCursor_.insertText(pendingLines_);
    pendingLines_.clear();
    Memo1->setTextCursor(listCursor_);
}

void TForm1::showGain(const std::string &text) {
    setText(Label8, text);
    nameResult(Label8, Label7, Label14);
}

void TForm1::showWidth(const std::string &text) {
    setText(Label12, text);
    nameResult(Label12, Label11, Label13);
}
