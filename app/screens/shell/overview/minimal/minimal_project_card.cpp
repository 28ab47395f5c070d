/*
 * Paints one project on a card of fixed size, without child widgets. The project is copied in at
 * construction and has no setter, so new data means a new card. The bar's share is held within
 * bounds, while the text beneath it gives the percentage as received.
 */
#include "screens/shell/overview/minimal/minimal_project_card.h"

#include "components/dashboard/dash_card.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/admin/admin_row_paint.h"

#include <QPainter>

#include <algorithm>

namespace oz {

namespace {
constexpr qreal kCardPad = 14;
} // namespace

MinimalProjectCard::MinimalProjectCard(MinimalProject project, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_project(std::move(project)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("minimalProjectCard"));
    setFixedSize(kWidth, kHeight);
}

// 45 gives 0.45; a figure of 140 fills the bar and stops at 1, though progressText still reads
// "140% complete".
qreal MinimalProjectCard::fraction() const { return std::clamp(qreal(m_project.progressPct) / 100.0, 0.0, 1.0); }

// The lines are stacked by a running top: the name at 14, the status at 35, the bar at 61 and the
// text at 70. That text ends at 86, which leaves 14 at the foot, the same as the padding, so
// changing one height or gap means adjusting kHeight too.
void MinimalProjectCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DashCard::paintSurface(painter, QRectF(rect()), m_theme);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal room = width() - 2 * kCardPad;
    qreal top = kCardPad;
    painter.setFont(AppFonts::ui(14, 700));
    painter.setPen(m_theme(colours::kInk));
    drawAdminLine(painter, QRectF(kCardPad, top, room, 18), m_project.name);
    top += 18 + 3;
    painter.setFont(type::caption());
    painter.setPen(m_theme(colours::kInkMuted));
    drawAdminLine(painter, QRectF(kCardPad, top, room, 16), m_project.status);
    top += 16 + 10;
    paintAdminBar(painter, QRectF(kCardPad, top, room, 5), fraction(), m_theme(colours::kInkMuted), m_theme);
    top += 5 + 4;
    painter.setFont(type::caption());
    painter.setPen(m_theme(colours::kInkMuted));
    drawAdminLine(painter, QRectF(kCardPad, top, room, 16), progressText());
}

} // namespace oz
