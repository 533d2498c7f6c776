#include "fonts.h"

#include <QFontDatabase>
#include <QString>

namespace {

// Naming only a face that is there spares Qt a search for a missing one's
// stand-in each time a font is resolved.
QString installedFace(const QString &preferred, const QString &substitute) {
    return QFontDatabase::hasFamily(preferred) ? preferred : substitute;
}

QFont font(const QString &family, int pixelSize, FontStyle style) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(style != FontStyle::Regular);
    font.setItalic(style == FontStyle::BoldItalic);
    return font;
}

} // namespace

QFont gothicFont(int pixelSize, FontStyle style) {
    static const QString face =
        installedFace(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    return font(face, pixelSize, style);
}

QFont minchoFont(int pixelSize, FontStyle style) {
    static const QString face =
        installedFace(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    QFont mincho = font(face, pixelSize, style);
    mincho.setFixedPitch(true);
    mincho.setStyleHint(QFont::TypeWriter);
    return mincho;
}
