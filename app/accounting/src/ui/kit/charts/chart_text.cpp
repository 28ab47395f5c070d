/*
 * Gives the charts their axis font, places short lines of text around an anchor point, and
 * supplies month names and amounts without a currency code. AxisText prepares both weights with
 * their metrics once, and draw() only picks between them.
 */
#include "accounting/src/ui/kit/charts/chart_text.h"

#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_colors.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

namespace oz::accounting::charts {

// An empty family leaves the font's own.
QFont inFamily(QFont font, const QString &family)
{
    if (!family.isEmpty())
        font.setFamily(family);
    return font;
}

AcTextStyle axisText(const QString &family) { return {inFamily(acFont(10.5), family), AcColors::slate400()}; }

namespace {

AcTextStyle boldAxisText(const QString &family)
{
    AcTextStyle style = axisText(family);
    style.font.setWeight(QFont::Bold);
    style.color = AcColors::ink2();
    return style;
}

} // namespace

AxisText::AxisText(const QString &family)
    : m_plain(axisText(family)), m_bold(boldAxisText(family)), m_plainMetrics(m_plain.font), m_boldMetrics(m_bold.font)
{
}

void AxisText::draw(QPainter &painter, const QString &line, QPointF anchor, TextPlacement placement) const
{
    const AcTextStyle &style = placement.bold ? m_bold : m_plain;
    const QFontMetricsF &metrics = placement.bold ? m_boldMetrics : m_plainMetrics;
    const qreal width = metrics.horizontalAdvance(line);
    // The anchor is the right end of the line or else its middle.
    const qreal left = placement.alignRight ? anchor.x() - width : anchor.x() - width / 2;
    // Centres the line on the anchor's height. With an ascent of 10 and a descent of 4 the
    // baseline is 3 below the anchor, so the text reaches 7 above it and 7 below.
    const qreal baseline = anchor.y() + (metrics.ascent() - metrics.descent()) / 2;
    painter.setFont(style.font);
    painter.setPen(style.color);
    painter.drawText(QPointF(left, baseline), line);
}

// Names are in English whatever the system's locale; months count from 1.
QString shortMonthName(int month) { return QLocale(QLocale::English).monthName(month, QLocale::ShortFormat); }
QString longMonthName(int month) { return QLocale(QLocale::English).monthName(month, QLocale::LongFormat); }

// The code is searched for rather than assumed to come first, so anything in front of it, such as
// a sign, stays. Only the first match goes, together with its blank, and text without the code is
// returned unchanged.
QString compactWithoutCode(const Money &money, qint64 minor)
{
    QString compact = money.compact(minor);
    const QString codeAndBlank = money.code() + QLatin1Char(' ');
    if (const qsizetype at = compact.indexOf(codeAndBlank); at >= 0)
        compact.remove(at, codeAndBlank.size());
    return compact;
}

} // namespace oz::accounting::charts
