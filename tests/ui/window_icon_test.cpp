#include "ui/Unit1.h"
#include "ui/application.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QtTest>

namespace {

// The icon as Qt's SVG engine draws the file the desktop shows: what the window
// carried before it painted its own.
QIcon svgIcon() {
    const QIcon icon(QStringLiteral(ORVESSA_ICON_SVG));
    if (icon.isNull() || icon.pixmap(16).isNull())
        qFatal("Qt's SVG icon engine (libqt6svg6) is missing");
    return icon;
}

QImage imageOf(const QIcon &icon, const QSize &size, qreal ratio, QIcon::Mode mode) {
    return icon.pixmap(size, ratio, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// _NET_WM_ICON as Qt's X11 platform puts it on a window for a scalable icon: the
// images of its standard sizes, each as width, height and its ARGB pixels.
QList<quint32> windowManagerIcon(const QIcon &icon) {
    QList<quint32> property;
    for (const int side : {16, 32, 64, 128}) {
        const QImage image = imageOf(icon, QSize(side, side), 1, QIcon::Normal);
        property << quint32(image.width()) << quint32(image.height());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                property << image.pixel(x, y);
    }
    return property;
}

QByteArray outputOf(const QString &program, const QStringList &arguments,
                    const QProcessEnvironment &environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(10000);
    return process.readAllStandardOutput();
}

// The window's icon property as xprop prints it, "_NET_WM_ICON = 16, 16, ...", once
// the window of the class orvessa is there and carries it; empty if it never does.
QList<quint32> iconOnTheServer(const QProcessEnvironment &display) {
    for (int attempt = 0; attempt < 400; ++attempt, QTest::qWait(50)) {
        for (const QByteArray &line : outputOf(XWININFO, {"-root", "-tree"}, display).split('\n')) {
            if (!line.contains("(\"orvessa\" \"orvessa\")"))
                continue;
            const QString id = QString::fromLatin1(line.trimmed().split(' ').first());
            const QByteArray property =
                outputOf(XPROP, {"-id", id, "-notype", "32c", "_NET_WM_ICON"}, display);
            const qsizetype values = property.indexOf('=');
            if (!property.startsWith("_NET_WM_ICON") || values < 0)
                continue;
            QList<quint32> numbers;
            for (const QByteArray &number : property.mid(values + 1).split(','))
                numbers << number.trimmed().toUInt();
            return numbers;
        }
    }
    return {};
}

} // namespace

class WindowIconTest : public QObject {
    Q_OBJECT

  private slots:
    void drawsAsTheSvgEngineDrawsTheFile_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QIcon::Mode>("mode");
        for (const int side : {16, 22, 24, 32, 48, 64, 96, 128, 256})
            QTest::addRow("%d", side) << QSize(side, side) << 1.0 << QIcon::Normal;
        QTest::newRow("16 at twice the scale") << QSize(16, 16) << 2.0 << QIcon::Normal;
        QTest::newRow("48 at 1.5") << QSize(48, 48) << 1.5 << QIcon::Normal;
        QTest::newRow("wider than high") << QSize(64, 40) << 1.0 << QIcon::Normal;
        QTest::newRow("higher than wide") << QSize(20, 50) << 1.0 << QIcon::Normal;
        QTest::newRow("disabled") << QSize(32, 32) << 1.0 << QIcon::Disabled;
        QTest::newRow("selected") << QSize(32, 32) << 1.0 << QIcon::Selected;
        QTest::newRow("active") << QSize(32, 32) << 1.0 << QIcon::Active;
    }

    // The window's icon, set by the application for every window, pixel for pixel.
    void drawsAsTheSvgEngineDrawsTheFile() {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(QIcon::Mode, mode);
        TForm1 form;
        const QImage drawn = imageOf(form.windowIcon(), size, ratio, mode);
        const QImage expected = imageOf(svgIcon(), size, ratio, mode);
        QVERIFY(!expected.isNull());
        QCOMPARE(drawn.size(), expected.size());
        QCOMPARE(drawn, expected);
        QCOMPARE(form.windowIcon().actualSize(size, mode), svgIcon().actualSize(size, mode));
    }

    // A window manager is offered the sizes an icon lists, or a standard set for
    // a scalable one; both list none, so it gets the same set as before.
    void offersTheSameSizes() {
        QCOMPARE(QApplication::windowIcon().availableSizes(), svgIcon().availableSizes());
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    // What a window manager shows: the program on an X server of its own, whose
    // window must carry exactly what the SVG engine gave it.
    void tellsTheWindowManagerTheSameIcon() {
        if (!QStringList{ORVESSA_EMULATOR}.isEmpty())
            QSKIP("QProcess cannot start a child under qemu-user");
        QProcess server;
        server.start(XVFB, {"-displayfd", "1", "-screen", "0", "800x800x24", "-nolisten", "tcp"});
        QVERIFY(server.waitForReadyRead(20000));
        QProcessEnvironment display = QProcessEnvironment::systemEnvironment();
        display.insert("DISPLAY", ':' + QString::fromLatin1(server.readLine().trimmed()));
        display.insert("QT_QPA_PLATFORM", "xcb");
        QProcess window;
        window.setProcessEnvironment(display);
        window.start(ORVESSA_WINDOW, {});
        const QList<quint32> shown = iconOnTheServer(display);
        window.kill();
        window.waitForFinished();
        server.terminate();
        server.waitForFinished();
        const QList<quint32> expected = windowManagerIcon(svgIcon());
        QCOMPARE(shown.size(), expected.size());
        QVERIFY(shown == expected);
    }

    // Drawn into a painter, as a button or a label draws an icon.
    void paintsAsTheSvgEngine() {
        const auto painted = [](const QIcon &icon) {
            QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            icon.paint(&painter, QRect(4, 6, 30, 30));
            return image;
        };
        QCOMPARE(painted(QApplication::windowIcon()), painted(svgIcon()));
    }
};

int main(int argc, char **argv) {
    TApplication application(argc, argv);
    WindowIconTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_icon_test.moc"
