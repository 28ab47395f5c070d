/*
 * Paints a row of tabs by hand and turns a left click into the index of the tab under it. Painting
 * and hit testing both go through tabRect, so what is seen is what can be clicked. A click only
 * calls the callback; the highlight moves when the owner answers with setChosen.
 */
#include "screens/reports/report_period_tabs.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QMouseEvent>
#include <QPainter>

namespace oz {
namespace {

constexpr int kPeriodTabsInset = 4;

} // namespace

ReportPeriodTabs::ReportPeriodTabs(QStringList labels, int chosen, std::function<void(int)> onTap, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_labels(std::move(labels))
    , m_chosen(chosen)
    , m_onTap(std::move(onTap))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("periodTabs"));
    setFixedHeight(44);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Only repaints and does not call m_onTap, so the callback may call it without looping.
void ReportPeriodTabs::setChosen(int chosen)
{
    m_chosen = chosen;
    update();
}

QRect ReportPeriodTabs::tabRect(int index) const
{
    const QRect inner = rect().adjusted(kPeriodTabsInset, kPeriodTabsInset, -kPeriodTabsInset, -kPeriodTabsInset);
    const int count = int(m_labels.size());
    if (count == 0)
        return {};
    // Both edges come from the whole width, so rounding leaves no gaps: 100 pixels for three tabs
    // give widths of 33, 33 and 34.
    const int left = inner.left() + inner.width() * index / count;
    const int right = inner.left() + inner.width() * (index + 1) / count;
    return {left, inner.top(), right - left, inner.height()};
}

void ReportPeriodTabs::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(QRectF(rect()), radius::k12, radius::k12);
    painter.setFont(AppFonts::ui(13, 600));
    for (int i = 0; i < m_labels.size(); ++i) {
        const QRect tab = tabRect(i);
        if (i == m_chosen) {
            // The text of the previous tab left a pen set, which would outline this fill.
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme(colours::kPrimary));
            painter.drawRoundedRect(QRectF(tab), radius::k8, radius::k8);
        }
        painter.setPen(i == m_chosen ? QColor::fromRgba(colours::kOnPrimary) : m_theme(0xFF9CA3AF));
        painter.drawText(tab, Qt::AlignCenter, m_labels[i]);
    }
}

// Acts on release, at the place of release. The inset around the tabs belongs to none of them, so
// a click there does nothing. m_onTap is called unchecked and must hold a function.
void ReportPeriodTabs::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < m_labels.size(); ++i) {
        if (tabRect(i).contains(event->position().toPoint())) {
            m_onTap(i);
            return;
        }
    }
}

} // namespace oz
