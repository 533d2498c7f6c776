#include "ui/Unit1.h"
#include "ui/application.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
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
