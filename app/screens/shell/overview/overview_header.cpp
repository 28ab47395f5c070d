#include "screens/shell/overview/overview_header.h"

#include "components/dashboard/dash_theme.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/overview_header_text.h"

#include <QPainter>

namespace oz {

OverviewHeader::OverviewHeader(const OverviewResponse &response, bool narrow, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_role(response.role), m_narrow(narrow), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("overviewHeader"));
    if (narrow) {
        m_title = overviewNarrowLine(response.role, response.generatedAt);
        setFixedHeight(20);
    } else {
        m_title = overviewTitle(response.role);
        m_subtitle = QStringLiteral("Updated ") + overviewTime(response.generatedAt);
        setFixedHeight(44);
    }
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
    painter.drawRoundedRect(QRectF(0, 7, 4, 30), 2, 2);
    painter.setPen(m_theme(colours::kInk));
    painter.setFont(AppFonts::ui(20, 800));
    painter.drawText(QRectF(16, 0, width() - 16, 26), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    painter.setPen(m_theme(colours::kInkMuted));
    painter.setFont(type::caption());
    painter.drawText(QRectF(16, 27, width() - 16, 17), Qt::AlignLeft | Qt::AlignVCenter, m_subtitle);
}

} // namespace oz
