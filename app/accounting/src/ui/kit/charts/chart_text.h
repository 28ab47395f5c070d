#pragma once
// The one-line texts the charts draw on their canvas: axis labels and values, vertically centred
// on a point and either right-aligned to it or centred on it.
#include "accounting/src/ui/kit/ac_text.h"

#include <QFontMetricsF>
#include <QPointF>
#include <QString>

class QPainter;

namespace oz::accounting {
class Money;
}

namespace oz::accounting::charts {

// 10.5, slate400, in `family` (the application's when empty).
[[nodiscard]] AcTextStyle axisText(const QString &family);
// `font` in `family`, or unchanged when the family is empty.
[[nodiscard]] QFont inFamily(QFont font, const QString &family);

struct TextPlacement {
    bool alignRight = false;
    bool center = false;
    // Weight 700 in ink2 rather than the axis colour.
    bool bold = false;
};

// Draws one line of axis text (bold: weight 700 in ink2), vertically centred on its anchor.
// The axis texts of one frame: the fonts and their measures made once, as a frame draws dozens.
class AxisText final
{
public:
    explicit AxisText(const QString &family);

    void draw(QPainter &painter, const QString &line, QPointF anchor, TextPlacement placement) const;

private:
    AcTextStyle m_plain;
    AcTextStyle m_bold;
    QFontMetricsF m_plainMetrics;
    QFontMetricsF m_boldMetrics;
};


// "Jan" … "Dec" and "January" … "December" for months 1 to 12.
[[nodiscard]] QString shortMonthName(int month);
[[nodiscard]] QString longMonthName(int month);

// Money::compact without its currency code and blank: "-1.5K", "250.00".
[[nodiscard]] QString compactWithoutCode(const Money &money, qint64 minor);

} // namespace oz::accounting::charts
