#include "core/theme/app_fonts.h"

#include "core/assets/app_assets.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtMath>

namespace oz {

namespace {

bool registerShippedFonts()
{
    const QDir folder(AppAssets::file(QStringLiteral("assets/fonts")));
    const QStringList files = folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    for (const QString &file : files) {
        if (QFontDatabase::addApplicationFont(folder.filePath(file)) < 0)
            qWarning("Could not load the typeface %s", qPrintable(folder.filePath(file)));
    }
    return QFontDatabase::families().contains(QString::fromLatin1(AppFonts::kBrandFamily));
}

QFont sized(QFont font, qreal pixelSize, int weight)
{
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(QFont::Weight(weight));
    return font;
}

} // namespace

bool AppFonts::load()
{
    static const bool available = registerShippedFonts();
    return available;
}

QFont AppFonts::brand(qreal pixelSize, int weight)
{
    load();
    QFont font(QString::fromLatin1(kBrandFamily));
    font.setStyleHint(QFont::SansSerif);
    return sized(font, pixelSize, weight);
}

QFont AppFonts::ui(qreal pixelSize, int weight)
{
    return sized(QGuiApplication::font(), pixelSize, weight);
}

} // namespace oz
