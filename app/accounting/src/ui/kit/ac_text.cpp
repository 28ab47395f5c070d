/*
 * Makes the module's fonts and text styles, and measures and shortens text in them. The styles
 * read AcColors at each call, so a style that is stored keeps the colours of the moment it was
 * made.
 */
#include "accounting/src/ui/kit/ac_text.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "core/theme/accounting_tokens.h"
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
    // Rounded up because a control rounded down would cut its last letter: 41.2 becomes 42.
    return qCeil(QFontMetricsF(font).horizontalAdvance(text));
}

QString acElided(const QFont &font, const QString &text, qreal room)
{
    // Half a pixel of overrun is let through, so rounding alone does not cost a letter: in a room
    // of 80, text 80.4 wide stays whole and text 80.6 wide is cut.
    if (QFontMetricsF(font).horizontalAdvance(text) <= room + 0.5)
        return text;
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, int(room));
}

// Qt 6.4 cannot ask a font for tabular figures; amounts line up through right alignment.
AcTextStyle AcText::amount() { return {type::ac::body(), AcColors::ink2()}; }
AcTextStyle AcText::muted() { return {type::ac::muted(), AcColors::slate500()}; }
AcTextStyle AcText::eyebrow() { return {type::ac::eyebrow(), AcColors::slate500()}; }
AcTextStyle AcText::label() { return {type::ac::label(), AcColors::slate600()}; }
AcTextStyle AcText::sectionTitle() { return {type::ac::sectionTitle(), AcColors::ink()}; }
AcTextStyle AcText::pageTitle() { return {type::ac::pageTitle(), AcColors::ink()}; }
AcTextStyle AcText::figure() { return {type::ac::figure(), AcColors::ink()}; }

} // namespace oz::accounting
