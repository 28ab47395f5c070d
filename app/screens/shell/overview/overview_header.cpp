/*
 * Paints the overview's greeting from strings made ready beforehand. setResponse and setNarrow
 * each store what they are given and call relabel, which builds both strings again from the stored
 * role, time and width and asks for a repaint, so the two may come in either order. paintEvent
 * only draws what relabel left.
 */
#include "screens/shell/overview/overview_header.h"

#include "components/dashboard/dash_theme.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/overview_header_text.h"

#include <QPainter>

namespace oz {
namespace {
constexpr int kNarrowHeight = 20;
constexpr int kWideHeight = 44;
// The bar's 4 points and the 14 beside it: text starts at x = 18.
constexpr int kTextLeft = 4 + 14;
} // namespace

OverviewHeader::OverviewHeader(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("overviewHeader"));
    setFixedHeight(kWideHeight);
}

void OverviewHeader::setResponse(const OverviewResponse &response)
{
    m_role = response.role;
    m_generatedAt = response.generatedAt;
    relabel();
}

void OverviewHeader::setNarrow(bool narrow)
{
    m_narrow = narrow;
    setFixedHeight(narrow ? kNarrowHeight : kWideHeight);
    relabel();
}

void OverviewHeader::relabel()
{
    // The greeting goes by the present hour, so it stays as read here until the next answer or
    // width change.
    if (m_narrow) {
        m_title = overviewNarrowLine(m_role, m_generatedAt);
        m_subtitle.clear();
    } else {
        m_title = overviewTitle(m_role);
        m_subtitle = QStringLiteral("Updated ") + overviewTime(m_generatedAt);
    }
    update();
}

void OverviewHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_narrow) {
        painter.setPen(m_theme(colours::kInkMuted));
        painter.setFont(AppFonts::ui(13, 500));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_title);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(DashTheme::accentFor(m_role, m_theme));
    // From y = 7 to 37, which leaves 7 points above and below in the wide height of 44.
    painter.drawRoundedRect(QRectF(0, 7, 4, 30), 2, 2);
    painter.setPen(m_theme(colours::kInk));
    painter.setFont(AppFonts::ui(20, 800));
    // The title and the time stand 14 points right of the bar.
    painter.drawText(QRectF(kTextLeft, 0, width() - kTextLeft, 26), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    painter.setPen(m_theme(colours::kInkMuted));
    painter.setFont(type::caption());
    painter.drawText(QRectF(kTextLeft, 27, width() - kTextLeft, 17), Qt::AlignLeft | Qt::AlignVCenter, m_subtitle);
}

} // namespace oz
