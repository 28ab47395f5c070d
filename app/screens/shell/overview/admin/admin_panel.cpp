/*
 * Paints a card of rows that are not widgets: the panel holds a Rows object and asks it for
 * counts, heights, painting and tips. setContent() stores the header and rows, then switches the
 * empty state on or off, asks for a new layout and repaints. Row positions are stored nowhere;
 * heightForWidth(), rowRect() and paintEvent() each add up heightOf() from the foot of the header,
 * so the three must keep the same offsets. A tip request takes the same path through toolTipAt()
 * to the row under the pointer.
 */
#include "screens/shell/overview/admin/admin_panel.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_card.h"
#include "components/dashboard/dash_counter_pill.h"
#include "components/dashboard/dash_empty_state.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace oz {

namespace {
constexpr qreal kPanelIconTile = 26;
constexpr qreal kPanelGap = 10;
} // namespace

// m_empty is declared before m_theme and so is initialised first, which means the theme is still
// whole when the empty state receives it and is moved only afterwards. m_rows is null at this
// point, so rowCount() gives 0 and the panel starts out showing its empty state.
AdminPanel::AdminPanel(Empty empty, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_empty(dashEmptyState(std::move(empty.title), std::move(empty.message), empty.icon, std::nullopt, theme, this)),
      m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("adminPanel"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    placeEmptyState();
}

AdminPanel::~AdminPanel() = default;

// Takes ownership of the rows and destroys the former ones. A null pointer is allowed and counts
// as no rows. The rows must be stored before placeEmptyState() runs, because that reads
// rowCount().
void AdminPanel::setContent(Header header, std::unique_ptr<Rows> rows)
{
    m_header = std::move(header);
    m_rows = std::move(rows);
    placeEmptyState();
    // The height follows from the rows, so the parent layout has to ask again; the repaint is
    // requested separately because new rows of the same total height cause no resize.
    updateGeometry();
    update();
}

// Three rows of 52 points give 44 + 156 + 2 = 202; the empty state gives 44 + 176 + 2 = 222. Past
// the empty check m_rows cannot be null.
int AdminPanel::heightForWidth(int width) const
{
    // One point more at the foot for the card's shadow.
    if (showsEmptyState())
        return kHeaderHeight + kEmptyHeight + 2;
    int height = kHeaderHeight;
    for (int row = 0; row < m_rows->count(); ++row)
        height += m_rows->heightOf(row, width);
    return height + 2;
}

// The row must lie below rowCount(), since m_rows is used without a check. With 52-point rows, row
// 2 starts at 44 + 2 * 52 = 148.
QRectF AdminPanel::rowRect(int row) const
{
    qreal top = kHeaderHeight;
    for (int i = 0; i < row; ++i)
        top += m_rows->heightOf(i, width());
    return {1, top, width() - 2.0, qreal(m_rows->heightOf(row, width()))};
}

QString AdminPanel::toolTipAt(const QPoint &point) const
{
    // The box and the point are both shifted so that the row's corner is at 0,0 before the rows
    // see them. QRectF::contains() includes the edges, so a point exactly on the border of two
    // rows goes to the upper one.
    for (int row = 0; row < rowCount(); ++row) {
        const QRectF box = rowRect(row);
        if (box.contains(point))
            return m_rows->toolTipAt(row, box.translated(-box.topLeft()), QPointF(point) - box.topLeft());
    }
    return {};
}

void AdminPanel::placeEmptyState()
{
    m_empty->setVisible(showsEmptyState());
    // The geometry is set even while the empty state is hidden, so it is already in place when the
    // rows go away.
    m_empty->setGeometry(1, kHeaderHeight, width() - 2, kEmptyHeight);
}

void AdminPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeEmptyState();
}

bool AdminPanel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            // Ignoring the event lets Qt offer the tip request to the parent widget, although true
            // is returned below.
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void AdminPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    DashCard::paintSurface(painter, QRectF(rect()), m_theme);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor hairline = m_theme(colours::kSurfaceMuted);

    // The header, from the left: icon tile, title, count; the trailing text at the right end.
    const qreal mid = kHeaderHeight / 2.0;
    const QRectF tile(kSide, mid - kPanelIconTile / 2, kPanelIconTile, kPanelIconTile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurfaceMuted));
    painter.drawRoundedRect(tile, 7, 7);
    if (m_header.icon)
        paintLineDrawing(painter, m_header.icon, tile.adjusted(6, 6, -6, -6), m_theme(colours::kInkMuted));
    qreal right = width() - kSide;
    if (!m_header.trailing.isEmpty()) {
        painter.setFont(type::caption());
        const QFontMetrics metrics(painter.font());
        // The trailing text may take at most half the panel; beyond that it is elided, so the
        // title keeps some room.
        const qreal w = std::min<qreal>(metrics.horizontalAdvance(m_header.trailing), width() / 2.0);
        painter.setPen(m_theme(colours::kInkFaint));
        painter.drawText(QRectF(right - w, 0, w, kHeaderHeight), Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(m_header.trailing, Qt::ElideRight, int(w)));
        right -= w + kPanelGap;
    }
    const qreal titleLeft = tile.right() + kPanelGap;
    const int pillWidth = m_header.count ? DashCounterPill::widthFor(*m_header.count) : 0;
    painter.setFont(AppFonts::ui(14, 700));
    const QFontMetrics titleMetrics(painter.font());
    // The pill's width and its gap of 8 are set aside before the title is elided, so a long title
    // never pushes the count out. In a 360-point panel with neither count nor trailing text this
    // is 344 - 52 = 292.
    const qreal titleRoom = std::max<qreal>(0, right - titleLeft - (m_header.count ? pillWidth + 8 : 0));
    const QString title = titleMetrics.elidedText(m_header.title, Qt::ElideRight, int(titleRoom));
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRectF(titleLeft, 0, titleRoom, kHeaderHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
    if (m_header.count)
        DashCounterPill::paintCount(painter, QRectF(titleLeft + titleMetrics.horizontalAdvance(title) + 8, mid - 10, pillWidth, 20),
                                    *m_header.count,
                                    m_header.countColour ? std::optional<QColor>(m_theme(*m_header.countColour)) : std::nullopt, m_theme);
    painter.fillRect(QRectF(1, kHeaderHeight - 1, width() - 2, 1), hairline);

    // Only the rows the repaint reaches are painted, each over its hairline but the last, inside
    // the card's rounded foot.
    QPainterPath inside;
    inside.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -2), 11, 11);
    // The clip is set only after the header is painted and lasts for all rows, which keeps a
    // coloured stripe or fill in the last row from crossing the rounded corners.
    painter.setClipPath(inside);
    const QRectF dirty = QRectF(event->rect());
    const int rows = rowCount();
    qreal top = kHeaderHeight;
    for (int row = 0; row < rows; ++row) {
        const int h = m_rows->heightOf(row, width());
        const QRectF box(1, top, width() - 2.0, h);
        // The offset moves on before the dirty test, because a skipped row still takes up its
        // height.
        top += h;
        if (!box.intersects(dirty))
            continue;
        m_rows->paint(painter, box, row, m_theme);
        // The hairline lies in the row's own last point, so it adds nothing to the height, and it
        // must come after the row or the row could cover it.
        if (row + 1 < rows)
            painter.fillRect(QRectF(box.left(), box.bottom() - 1, box.width(), 1), hairline);
    }
}

} // namespace oz
