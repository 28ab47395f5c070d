/*
 * Keeps a copy of the placed printers and turns pointer and drop events into two callbacks,
 * `select` and `place`; it does not change a stored place itself. A press records the card under
 * the pointer, a move past the drag threshold makes it the dragged card, and the release ends in
 * `place`, or in `select` when no drag began. Painting and hit testing both go through cardRect,
 * so a card is caught where it is drawn. A new place shows once render brings the updated
 * printers.
 */
#include "screens/printers/floor_plan_box.h"

#include "components/app_icon.h"
#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/floor_plan_geometry.h"
#include "screens/printers/printer_floor_card.h"
#include "screens/printers/printer_icons.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr QRgb kGridLine = 0xFFF1F5F9;
constexpr int kLiftMs = 120;

} // namespace

FloorPlanBox::FloorPlanBox(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_lift(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("floorPlanBox"));
    setAcceptDrops(true);
    // Moves have to arrive with no button down too, or the open hand would not show while the
    // pointer hovers over a card.
    setMouseTracking(true);
    m_lift->setStartValue(0.0);
    m_lift->setEndValue(1.0);
    m_lift->setDuration(kLiftMs);
    // Each animation step repaints the box. The empty qOverload picks update() without arguments,
    // so the value is dropped here and read again in paintEvent.
    connect(m_lift, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void FloorPlanBox::render(std::vector<Printer> placed, std::optional<QString> selectedId)
{
    m_placed = std::move(placed);
    m_selectedId = std::move(selectedId);
    update();
}

QRectF FloorPlanBox::cardRect(const QString &printerId) const
{
    for (const Printer &printer : m_placed) {
        if (printer.id != printerId)
            continue;
        // The dragged card follows the pointer, the others stand at their stored place. The clamp
        // comes last, so m_dragOffset itself may lie outside the box: at a width of 400, an x of
        // 300 is drawn at 400 - 168 = 232.
        const QPointF topLeft = m_dragId == printer.id && m_dragOffset ? *m_dragOffset : floorPlan::topLeftOf(printer, size());
        return {floorPlan::clampedTopLeft(topLeft, size()), QSizeF(floorPlan::kCardWidth, floorPlan::kCardHeight)};
    }
    return {};
}

std::optional<QString> FloorPlanBox::movingId() const
{
    return m_dragId;
}

bool FloorPlanBox::isLifting() const
{
    return m_lift->state() == QAbstractAnimation::Running;
}

// The pointer leads into m_placed, so it is good until the next render.
const Printer *FloorPlanBox::cardAt(QPointF point) const
{
    // The topmost card: later ones are drawn over earlier ones.
    for (auto printer = m_placed.rbegin(); printer != m_placed.rend(); ++printer) {
        if (cardRect(printer->id).contains(point))
            return &*printer;
    }
    return nullptr;
}

void FloorPlanBox::mousePressEvent(QMouseEvent *event)
{
    const Printer *printer = event->button() == Qt::LeftButton ? cardAt(event->position()) : nullptr;
    if (!printer) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The id is copied rather than the pointer kept, since render may replace m_placed while the
    // button is down.
    m_press = Press{printer->id, event->position(), floorPlan::topLeftOf(*printer, size())};
}

void FloorPlanBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_press) {
        setCursor(cardAt(event->position()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return;
    }
    // Measured from the press, not from the last move, so no rounding adds up: a card at (40, 30)
    // pressed at (100, 50) stands at (70, 40) when the pointer is at (130, 60).
    const QPointF moved = event->position() - m_press->at;
    if (!m_dragId) {
        // A shorter move still counts as a tap. Once a drag runs this test is skipped, so bringing
        // the card back to its start does not turn the drag into a tap.
        if (moved.manhattanLength() < QApplication::startDragDistance())
            return;
        m_dragId = m_press->id;
        m_lift->setDirection(QAbstractAnimation::Forward);
        m_lift->start();
        setCursor(Qt::ClosedHandCursor);
    }
    m_dragOffset = m_press->cardTopLeft + moved;
    update();
}

void FloorPlanBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_press || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Copied out first, because the callbacks below need the id after m_press is cleared.
    const Press press = *m_press;
    m_press.reset();
    if (!m_dragId) {
        if (m_actions.select)
            m_actions.select(press.id);
        return;
    }
    // The drag state goes before the place is handed on, so that the card is drawn from the
    // stored place the holder publishes in the same turn.
    const QPointF offset = m_dragOffset.value_or(press.cardTopLeft);
    m_dragId.reset();
    m_dragOffset.reset();
    m_lift->stop();
    setCursor(Qt::OpenHandCursor);
    if (m_actions.place)
        m_actions.place(press.id, offset, size());
    update();
}

void FloorPlanBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (!event->mimeData()->hasFormat(kMimeType))
        return;
    event->acceptProposedAction();
    setDropHover(true);
}

void FloorPlanBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasFormat(kMimeType))
        event->acceptProposedAction();
}

void FloorPlanBox::dragLeaveEvent(QDragLeaveEvent *)
{
    setDropHover(false);
}

void FloorPlanBox::dropEvent(QDropEvent *event)
{
    // Qt sends no leave event after a drop, so the hover look has to end here as well.
    setDropHover(false);
    // The payload is three lines: the id in UTF-8, then the x and y of the grab point. Any other
    // number of lines is left unaccepted. Taking the grab point off the pointer's position gives
    // the card's top-left corner.
    const QList<QByteArray> parts = event->mimeData()->data(kMimeType).split('\n');
    if (parts.size() != 3)
        return;
    event->acceptProposedAction();
    const QPointF grab(parts[1].toDouble(), parts[2].toDouble());
    if (m_actions.place)
        m_actions.place(QString::fromUtf8(parts[0]), event->position() - grab, size());
}

void FloorPlanBox::setDropHover(bool hover)
{
    if (hover != m_dropHover) {
        m_dropHover = hover;
        update();
    }
}

void FloorPlanBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset is half of the widest border, 1.5, so that its outer edge still falls inside the
    // widget.
    const QRectF box = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    QPainterPath outline;
    outline.addRoundedRect(box, radius::k16, radius::k16);
    painter.fillPath(outline, m_theme(m_dropHover ? colours::kPrimarySoft : colours::kSurface));
    painter.save();
    painter.setClipPath(outline);
    painter.setPen(QPen(m_theme(kGridLine), 1));
    // The half point puts a line one unit wide on a pixel's centre, which keeps it sharp under
    // antialiasing.
    for (int x = 0; x < width(); x += kGrid)
        painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, height()));
    for (int y = 0; y < height(); y += kGrid)
        painter.drawLine(QPointF(0, y + 0.5), QPointF(width(), y + 0.5));
    if (m_placed.empty())
        paintEmptyHint(painter);
    // A finished animation is no longer running, so the dragged card stays at the full lift of 1
    // until it is let go; the other cards get 0.
    const qreal lift = isLifting() ? m_lift->currentValue().toDouble() : 1.0;
    for (const Printer &printer : m_placed) {
        const bool moving = m_dragId == printer.id;
        paintFloorCard(painter, cardRect(printer.id), printer, m_selectedId == printer.id, moving ? lift : 0.0, m_theme);
    }
    // Drops the clip that kept the grid and cards within the rounded corners; with it, the outer
    // half of the border would be cut off.
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(m_dropHover ? QPen(faded(m_theme(colours::kPrimary), 0.4), 1.5) : QPen(m_theme(colours::kBorder), 1));
    painter.drawPath(outline);
}

void FloorPlanBox::paintEmptyHint(QPainter &painter) const
{
    const QPointF centre = QRectF(rect()).center();
    const QRectF tile(centre.x() - 24, centre.y() - 52, 48, 48);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurfaceMuted));
    painter.drawRoundedRect(tile, radius::k12, radius::k12);
    paintLineDrawing(painter, printerIcons::kGrid, tile.adjusted(13, 13, -13, -13), m_theme(colours::kInkMuted));
    painter.setFont(AppFonts::ui(14, 700));
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRectF(0, tile.bottom() + 12, width(), 20), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("No printers placed yet"));
    painter.setFont(type::caption());
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(QRectF(0, tile.bottom() + 34, width(), 18), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("Drag a printer from above onto the floor"));
}

} // namespace oz
