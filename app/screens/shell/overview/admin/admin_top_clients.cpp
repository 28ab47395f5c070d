/*
 * Turns the server's list of clients into the painted rows of an admin panel. Each client kept
 * becomes a look of two finished texts, and the row painter places them beside an avatar. Unlike
 * the team's workload, the list is not sorted here: the order given is the order shown.
 */
#include "screens/shell/overview/admin/admin_top_clients.h"

#include "components/dashboard/dash_icons.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/admin/admin_look_rows.h"
#include "screens/shell/overview/admin/admin_row_paint.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {

namespace {
constexpr int kClientRowHeight = 44;

// The right-hand text has no fixed column, so it is measured first and the name takes the rest.
// With 200 between the margins and a text 50 wide, the name gets 200 - 50 - 12 - 34 = 104.
void paintAdminClientRow(QPainter &painter, const QRectF &box, const AdminClientRowLook &look, const ScreenTheme &theme)
{
    painter.save();
    const qreal left = box.left() + AdminPanel::kSide;
    const qreal right = box.right() - AdminPanel::kSide;
    paintAdminAvatar(painter, QPointF(left + 12, box.center().y()), look.name, theme(colours::kInkMuted));
    painter.setFont(AppFonts::ui(12, 500));
    // Must follow the setFont above, since the width is measured in the painter's present font.
    const qreal activeWidth = QFontMetrics(painter.font()).horizontalAdvance(look.active);
    painter.setPen(theme(colours::kInkMuted));
    painter.drawText(QRectF(right - activeWidth, box.top(), activeWidth, box.height()), Qt::AlignRight | Qt::AlignVCenter, look.active);
    painter.setFont(AppFonts::ui(13, 500));
    painter.setPen(theme(colours::kInk));
    drawAdminLine(painter, QRectF(left + 34, box.top(), right - activeWidth - 12 - left - 34, box.height()), look.name);
    painter.restore();
}
} // namespace

std::vector<AdminClientRowLook> adminClientLooks(const std::vector<ClientSummary> &clients)
{
    return adminFirstLooks(clients, kAdminClientRows, [](const ClientSummary &client) {
        return AdminClientRowLook{.name = client.name, .active = QString::number(client.activeProjectCount) + QStringLiteral(" active")};
    });
}

AdminPanel::Empty adminClientsEmpty()
{
    return {.title = QStringLiteral("No active clients yet"), .message = QStringLiteral("Client activity will appear here"),
            .icon = dashIcons::kBuilding};
}

void showAdminClients(AdminPanel &panel, const std::vector<ClientSummary> &clients)
{
    // Counts all the clients received, including those beyond the rows shown.
    panel.setContent({.title = QStringLiteral("Top clients"), .icon = dashIcons::kBuilding, .count = qint64(clients.size())},
                     std::make_unique<AdminLookRows<AdminClientRowLook>>(adminClientLooks(clients), kClientRowHeight, paintAdminClientRow));
}

} // namespace oz
