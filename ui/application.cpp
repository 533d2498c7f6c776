#include "ui/application.h"

#include "calc/decimal_separator.h"
#include "calc/errors.h"
#include "ui/window_icon.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QWidget>

namespace {

// Characters that fit across a box even without a break: 60 full-width ones.
constexpr qsizetype longestShownMessage = 80;
constexpr qsizetype shortenedMessage = 60;
// Of a quoted input or path too long for the box, its beginning and its end.
constexpr qsizetype shownQuotedStart = 30;
constexpr qsizetype shownQuotedEnd = 12;

const QChar ellipsis(0x2026);

// Cuts fall between characters, never inside a surrogate pair.
QString firstCharacters(const QString &text, qsizetype count) {
    if (count < text.size() && text.at(count).isLowSurrogate())
        --count;
    return text.left(count);
}

QString lastCharacters(const QString &text, qsizetype count) {
    qsizetype from = text.size() - count;
    if (from > 0 && text.at(from).isLowSurrogate())
        ++from;
    return text.mid(from);
}

// A NUL in the user's text shows as its symbol instead of ending the line there.
QString visibleText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .replace(QChar(0), QChar(0x2400));
}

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

QString boxMainLine(const QString &text, const QString &quoted) {
    if (text.size() <= longestShownMessage)
        return text;
    const QChar quote(QLatin1Char('\''));
    if (quoted.size() > shownQuotedStart + shownQuotedEnd &&
        text.startsWith(quote + quoted + quote)) {
        return quote + firstCharacters(quoted, shownQuotedStart) + ellipsis +
               lastCharacters(quoted, shownQuotedEnd) + text.mid(1 + quoted.size());
    }
    return firstCharacters(text, shortenedMessage) + ellipsis;
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv), title_(applicationTitle(applicationFilePath())) {
    setWindowIcon(orvessaIcon());
    // The task bar and a Wayland desktop match the window to orvessa.desktop by it.
    setDesktopFileName(QStringLiteral("orvessa"));
    // Without Qt's catalogue (qt6-translations-l10n) Qt's texts stay in English.
    if (qtTexts_.load(QStringLiteral("qtbase_ja"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts_);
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
    const auto *calcError = dynamic_cast<const orvessa::CalcError *>(&error);
    const std::string_view quoted = calcError ? calcError->quoted() : std::string_view();
    const std::string_view message = calcError ? calcError->message() : error.what();
    static_cast<TApplication *>(instance())->showError(visibleText(message), visibleText(quoted));
}

bool TApplication::event(QEvent *event) {
    if (event->type() == QEvent::LocaleChange)
        orvessa::setDecimalSeparator(orvessa::localeDecimalSeparator());
    return QApplication::event(event);
}

// Plain text: the message may quote what the user typed, markup included. A
// message too long for a box on the screen is shortened there and shown whole,
// wrapped, under the box's details.
void TApplication::showError(const QString &message, const QString &quoted) {
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const QString text = messageForDisplay(message);
    QMessageBox box(QMessageBox::Critical, title_, boxMainLine(text, quoted), QMessageBox::Ok,
                    activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (box.text() != text)
        box.setDetailedText(text);
    box.exec();
}
