/*
 * Draws icon glyphs as text in an icon font and hands them out as a pixmap, an icon or the path of
 * a PNG. The font family is looked up once and shared by all callers; icon and imageFile build on
 * pixmap, which returns a transparent image of the asked size if no font could be loaded. Fonts
 * are registered through QFontDatabase, so the QGuiApplication must exist before the first call.
 */
#include "material_icons.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QTemporaryDir>

namespace {

QString loadedFamily() {
    // The result is kept for the life of the process, also when it is empty: a font that was
    // missing at the first call is not looked for again.
    static const QString family = [] {
        // The copy in the resources first; the system's for builds made without it.
        for (const QString& path :
             {QStringLiteral(":/vigilo/fonts/MaterialIcons-Regular.ttf"),
              QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/"
                             "MaterialIcons-Regular.ttf")}) {
            if (!QFile::exists(path)) {
                continue;
            }
            const int id = QFontDatabase::addApplicationFont(path);
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (id >= 0 && !families.isEmpty()) {
                return families.first();
            }
        }
        return QString();
    }();
    return family;
}

} // namespace

namespace MaterialIcons {

bool ensureLoaded() {
    return !loadedFamily().isEmpty();
}

QFont font(int pixelSize) {
    QFont f(loadedFamily());
    f.setPixelSize(pixelSize);
    // A glyph missing from this font must not be taken from another one.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QPixmap pixmap(char32_t codePoint, const QColor& color, int pixelSize, qreal devicePixelRatio) {
    // The bitmap is sized in device pixels, but the painter works in logical ones: 24 at ratio 1.5
    // gives a side of 36, still drawn into a 24 by 24 rectangle.
    const int side = qRound(pixelSize * devicePixelRatio);
    QPixmap pm(side, side);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(Qt::transparent);
    if (!ensureLoaded()) {
        return pm;
    }
    QPainter painter(&pm);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font(pixelSize));
    painter.setPen(color);
    painter.drawText(QRect(0, 0, pixelSize, pixelSize), Qt::AlignCenter,
                     QString::fromUcs4(&codePoint, 1));
    return pm;
}

QIcon icon(char32_t codePoint, const QColor& color, int pixelSize) {
    QIcon result;
    for (const qreal ratio : {1.0, 2.0}) {
        result.addPixmap(pixmap(codePoint, color, pixelSize, ratio));
    }
    return result;
}

QString imageFile(char32_t codePoint, const QColor& color, int pixelSize) {
    static QTemporaryDir folder;
    if (!folder.isValid()) {
        return QString();
    }
    // Code point, colour with alpha, and size keep the names apart: 0xeb2f in opaque black at 24
    // gives "eb2f-ff000000-24".
    const QString base = folder.filePath(QStringLiteral("%1-%2-%3")
                                             .arg(quint32(codePoint), 0, 16)
                                             .arg(color.rgba(), 8, 16, QLatin1Char('0'))
                                             .arg(pixelSize));
    const QString path = base + QStringLiteral(".png");
    if (QFile::exists(path)) {
        return path;
    }
    // The twin first: the plain name is what says the pair is complete.
    if (!pixmap(codePoint, color, pixelSize, 2).toImage().save(base + QStringLiteral("@2x.png")) ||
        !pixmap(codePoint, color, pixelSize, 1).toImage().save(path)) {
        return QString();
    }
    return path;
}

} // namespace MaterialIcons
