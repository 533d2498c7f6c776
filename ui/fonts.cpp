#include "fonts.h"

#include <QStringList>

namespace {

QFont font(const QStringList &families, int pixelSize, FontStyle style) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(style != FontStyle::Regular);
    font.setItalic(style == FontStyle::BoldItalic);
    return font;
}

} // namespace

QFont gothicFont(int pixelSize, FontStyle style) {
    return font({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")}, pixelSize,
                style);
}

QFont minchoFont(int pixelSize, FontStyle style) {
    QFont mincho =
        font({QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho")}, pixelSize, style);
    mincho.setFixedPitch(true);
    mincho.setStyleHint(QFont::TypeWriter);
    return mincho;
}
