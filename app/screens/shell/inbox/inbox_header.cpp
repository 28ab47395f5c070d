/*
 * Paints the inbox title bar by hand and places one real button on it. A click on the button runs
 * the callback given at construction. setUnseenCount stores the number and asks for a repaint, in
 * which the count pill is placed after the measured title.
 */
#include "screens/shell/inbox/inbox_header.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_counter_pill.h"
#include "components/dashboard/dash_icons.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/inbox/inbox_header_button.h"

#include <QEnterEvent>
#include <QPainter>

namespace oz {

namespace {
QColor ibh(QRgb rgb) { return QColor::fromRgba(rgb); }
} // namespace

InboxHeader::InboxHeader(std::function<void()> onRefresh, QWidget *parent)
    : QWidget(parent), m_refresh(inboxHeaderButton(dashIcons::kRefresh, QStringLiteral("Check for new"), this))
{
    setObjectName(QStringLiteral("inboxHeader"));
    setFixedHeight(60);
    m_refresh->setObjectName(QStringLiteral("inboxCheckForNew"));
    // The lambda owns the callback, and an empty one makes the click do nothing.
    connect(m_refresh, &QAbstractButton::clicked, this, [onRefresh = std::move(onRefresh)] {
        if (onRefresh)
            onRefresh();
    });
}

void InboxHeader::setUnseenCount(int count)
{
    if (count == m_unseen)
        return;
    m_unseen = count;
    update();
}

// No layout manages the button, so it is moved at each resize to stay 20 from the right edge; 15
// centres its 30 points in the height of 60.
void InboxHeader::resizeEvent(QResizeEvent *) { m_refresh->move(width() - 20 - kInboxHeaderButtonSide, 15); }

void InboxHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), ibh(colours::kSurface));
    painter.fillRect(QRectF(0, height() - 1, width(), 1), ibh(colours::kBorder));
    const QRectF tile(20, 14, 32, 32);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ibh(colours::kPrimarySoft));
    painter.drawRoundedRect(tile, 8, 8);
    paintLineDrawing(painter, dashIcons::kBell, tile.adjusted(8, 8, -8, -8), ibh(colours::kPrimary));
    painter.setFont(AppFonts::ui(16, 700));
    painter.setPen(ibh(colours::kInk));
    const QString title = QStringLiteral("Inbox");
    // Measured with the font just set on the painter, because the pill's position follows from
    // this width.
    const qreal titleWidth = QFontMetrics(painter.font()).horizontalAdvance(title);
    painter.drawText(QRectF(tile.right() + 12, 0, titleWidth + 2, height()), Qt::AlignLeft | Qt::AlignVCenter, title);
    if (m_unseen > 0) {
        const QString count = QString::number(m_unseen);
        // A text 6 wide would give 20 and is raised to 22, while one 20 wide gives 34. The minimum
        // keeps a single digit from making a narrow pill.
        const qreal w = std::max<qreal>(22, QFontMetrics(type::badge()).horizontalAdvance(count) + 14);
        DashCounterPill::paintPill(painter, QRectF(tile.right() + 12 + titleWidth + 10, 20, w, 20), count, QColor::fromRgba(colours::kOnPrimary),
                                   ibh(colours::kPrimary));
    }
}

} // namespace oz
