#include "accounting/src/ui/kit/ac_text.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "core/theme/app_fonts.h"

#include <QFontMetricsF>
#include <QtMath>

namespace oz::accounting {

QFont acFont(qreal size, int weight, qreal letterSpacing)
{
    QFont font = AppFonts::ui(size, weight);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

int acTextWidth(const QFont &font, const QString &text)
{
    return qCeil(QFontMetricsF(font).horizontalAdvance(text));
}

QString acElided(const QFont &font, const QString &text, qreal room)
{
    if (QFontMetricsF(font).horizontalAdvance(text) <= room + 0.5)
        return text;
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, int(room));
}

// Qt 6.4 cannot ask a font for tabular figures; amounts line up through right alignment.
AcTextStyle AcText::amount() { return {acFont(13), AcColors::ink2()}; }
AcTextStyle AcText::muted() { return {acFont(12), AcColors::slate500()}; }
AcTextStyle AcText::eyebrow() { return {acFont(10.5, 600, 0.6), AcColors::slate500()}; }
AcTextStyle AcText::label() { return {acFont(11.5, 600), AcColors::slate600()}; }
AcTextStyle AcText::sectionTitle() { return {acFont(13.5, 600), AcColors::ink()}; }
AcTextStyle AcText::pageTitle() { return {acFont(19, 600, -0.2), AcColors::ink()}; }
AcTextStyle AcText::figure() { return {acFont(21, 600, -0.3), AcColors::ink()}; }

} // namespace oz::accounting
