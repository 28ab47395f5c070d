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
    // By suffix rather than name filters: QDir turns wildcards into regular expressions, and
    // compiling those was all the start-up asked of PCRE, half a megabyte of its pages.
    const QStringList files = folder.entryList(QDir::Files);
    for (const QString &file : files) {
        if (!file.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive) && !file.endsWith(QLatin1String(".otf"), Qt::CaseInsensitive))
            continue;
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
