/*
 * Draws a stack of fixed-height lines, one for each status count, with bars scaled to the largest
 * count. The constructor takes the counts over, finds that largest value once and fixes the
 * widget's height from the number of lines; painting only reads them. For each line, paintEvent
 * asks fraction for the fill and accountsInvoiceStatusColour for a light value, which the theme
 * turns into the colour shown.
 */
#include "screens/shell/overview/accounts/accounts_status_bars.h"

#include "components/dashboard/dash_format.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/admin/admin_row_paint.h"

#include <QPainter>

#include <algorithm>

namespace oz {

namespace {
constexpr qreal kStatusNameColumn = 120;
constexpr qreal kStatusBarHeight = 6;
constexpr qreal kStatusCountGap = 14;
constexpr qreal kStatusCountColumn = 34;
constexpr qreal kStatusAmountGap = 10;
constexpr qreal kStatusAmountColumn = 84;
} // namespace

QRgb accountsInvoiceStatusColour(const QString &status)
{
    if (status == QLatin1String("overdue"))
        return colours::kDanger;
    if (status == QLatin1String("partially_paid"))
        return colours::kWarning;
    if (status == QLatin1String("sent"))
        return colours::kPrimary;
    if (status == QLatin1String("cancelled"))
        return colours::kInkFaint;
    return colours::kSuccess;
}

AccountsStatusBars::AccountsStatusBars(std::vector<InvoiceStatusCount> counts, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_counts(std::move(counts)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("accountsStatusBars"));
    // Reads m_counts because the parameter has already been moved from. An empty list leaves
    // m_largest at 0 and gives the widget no height.
    for (const InvoiceStatusCount &count : m_counts)
        m_largest = std::max(m_largest, count.count);
    setFixedHeight(int(m_counts.size()) * kLineHeight);
}

qreal AccountsStatusBars::fraction(std::size_t line) const
{
    // The test avoids dividing by zero when no count is above 0. With a largest of 8, a count of 2
    // gives 0.25.
    return m_largest > 0 ? std::clamp(qreal(m_counts[line].count) / qreal(m_largest), 0.0, 1.0) : 0.0;
}

void AccountsStatusBars::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Columns are measured from the right edge and the bar gets what remains: at width 480 the
    // amount starts at 396, the count at 352, and the bar runs from 120 to 338.
    const qreal amountLeft = width() - kStatusAmountColumn;
    const qreal countLeft = amountLeft - kStatusAmountGap - kStatusCountColumn;
    const qreal barRight = countLeft - kStatusCountGap;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (std::size_t i = 0; i < m_counts.size(); ++i) {
        const InvoiceStatusCount &count = m_counts[i];
        const qreal top = qreal(i) * kLineHeight;
        const qreal mid = top + kLineHeight / 2.0;
        painter.setFont(AppFonts::ui(13, 500));
        painter.setPen(m_theme(colours::kInkSoft));
        drawAdminLine(painter, QRectF(0, top, kStatusNameColumn - 8, kLineHeight), count.displayStatus());
        // Below a width of 262 nothing remains for the bar, and max keeps its width at 0 instead
        // of negative.
        paintAdminBar(painter, QRectF(kStatusNameColumn, mid - kStatusBarHeight / 2, std::max(0.0, barRight - kStatusNameColumn), kStatusBarHeight),
                      fraction(i), m_theme(accountsInvoiceStatusColour(count.status)), m_theme);
        painter.setFont(type::label());
        painter.setPen(m_theme(colours::kInkMuted));
        drawAdminLine(painter, QRectF(countLeft, top, kStatusCountColumn, kLineHeight), QString::number(count.count), right);
        painter.setFont(AppFonts::ui(13, 700));
        painter.setPen(m_theme(colours::kInk));
        drawAdminLine(painter, QRectF(amountLeft, top, kStatusAmountColumn, kLineHeight), dashMoney(count.totalAmount), right);
    }
}

} // namespace oz
