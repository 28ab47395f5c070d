/*
 * Sets up a tap-only list and paints a centred message in its place while there are no rows. The
 * choice is made from the model at each paint, so there is no flag to keep in step with it.
 */
#include "screens/printers/schedule_list_view.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {
namespace {

constexpr qreal kCircle = 80;
constexpr qreal kEmptyIcon = 36;

} // namespace

ScheduleListView::ScheduleListView(EmptyState empty, ScreenTheme theme, QWidget *parent)
    : QListView(parent)
    , m_empty(std::move(empty))
    , m_theme(theme)
{
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setResizeMode(QListView::Adjust);
    // Rows may differ in height, so the view must not take the first one's size for all.
    setUniformItemSizes(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setCursor(Qt::PointingHandCursor);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
}

bool ScheduleListView::showsEmptyState() const
{
    // A list that has no model yet counts as empty too.
    return !model() || model()->rowCount() == 0;
}

void ScheduleListView::paintEvent(QPaintEvent *event)
{
    if (!showsEmptyState()) {
        QListView::paintEvent(event);
        return;
    }
    // An item view's visible area is its viewport, so the painter has to be opened on that and not
    // on the view itself.
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont titleFont = AppFonts::ui(18, 600);
    const QFont lineFont = type::body();
    const qreal lineHeight = QFontMetricsF(lineFont).height();
    // Must match the steps by which y advances below, or the block is off centre. With a title 24
    // high and lines of 18 it is 80 + 20 + 24 + 8 + 36 = 168.
    const qreal block = kCircle + 20 + QFontMetricsF(titleFont).height() + 8 + 2 * lineHeight;
    // That block starts at 200 in a viewport 568 high. In one 180 high centring would give 6, so
    // the minimum of 24 applies.
    qreal y = std::max<qreal>(24, (viewport()->height() - block) / 2);
    const qreal centre = viewport()->width() / 2.0;

    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurfaceMuted));
    painter.drawEllipse(QRectF(centre - kCircle / 2, y, kCircle, kCircle));
    // Without an icon the circle is painted bare.
    if (m_empty.icon)
        paintLineDrawing(painter, m_empty.icon, QRectF(centre - kEmptyIcon / 2, y + (kCircle - kEmptyIcon) / 2, kEmptyIcon, kEmptyIcon),
                         m_theme(colours::kInkFaint));
    y += kCircle + 20;
    painter.setFont(titleFont);
    painter.setPen(m_theme(colours::kInk));
    const qreal titleHeight = QFontMetricsF(titleFont).height();
    painter.drawText(QRectF(0, y, viewport()->width(), titleHeight), Qt::AlignCenter, m_empty.title);
    y += titleHeight + 8;
    painter.setFont(lineFont);
    painter.setPen(m_theme(colours::kInkMuted));
    // No word wrap is asked for, so the lines break just where the text has a newline.
    painter.drawText(QRectF(16, y, viewport()->width() - 32, 2 * lineHeight), Qt::AlignHCenter | Qt::AlignTop, m_empty.lines);
}

} // namespace oz
