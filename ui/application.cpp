#include "application.h"

#include "decimal_separator.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

namespace {

// Characters that fit across a box even without a break: 60 full-width ones.
constexpr qsizetype longestShownMessage = 80;
constexpr qsizetype shortenedMessage = 60;

} // namespace

QString applicationTitle(const QString &executablePath) {
    const QString name = QFileInfo(executablePath).fileName();
    const QString stem = name.left(name.indexOf(QLatin1Char('.')));
    return stem.left(1) + stem.mid(1).toLower();
}

QString messageForDisplay(const QString &message) {
    if (message.isEmpty() || message.back() <= QLatin1Char('.'))
        return message;
    return message + QLatin1Char('.');
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv), title_(applicationTitle(applicationFilePath())) {
    orvessa::setDecimalSeparator(orvessa::localeDecimalSeparator());
}

bool TApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showException(error);
    }
    return true;
}

void TApplication::showException(const std::exception &error) {
    static_cast<TApplication *>(instance())->showError(QString::fromUtf8(error.what()));
}

bool TApplication::event(QEvent *event) {
    if (event->type() == QEvent::LocaleChange)
        orvessa::setDecimalSeparator(orvessa::localeDecimalSeparator());
    return QApplication::event(event);
}

// Plain text: the message may quote what the user typed, markup included. A
// message too long for a box on the screen is shortened there and shown whole,
// wrapped, under the box's details.
void TApplication::showError(const QString &message) {
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const QString text = messageForDisplay(message);
    QMessageBox box(QMessageBox::Critical, title_, text, QMessageBox::Ok, activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (text.size() > longestShownMessage) {
        box.setText(text.left(shortenedMessage) + QChar(0x2026));
        box.setDetailedText(text);
    }
    box.exec();
}
