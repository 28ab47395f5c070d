/*
 * Shows the waiting printers as a row of cards and starts the drag that carries one to the floor
 * plan. render passes the list to the inner Strip, which owns the printers, sizes itself to them
 * and handles the mouse. A press notes the card and the point, a far enough move turns that into a
 * QDrag, and the drag's data holds the printer id and the grab point for the drop target. The tray
 * does not remove a dropped card itself; the row changes with the next render.
 */
#include "screens/printers/unplaced_tray.h"

#include "components/plain_label.h"
#include "components/slim_scroll_area.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/floor_plan_box.h"
#include "screens/printers/floor_plan_geometry.h"
#include "screens/printers/line_icon_view.h"
#include "screens/printers/printer_floor_card.h"
#include "screens/printers/printer_icons.h"

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kTrayGap = space::k8;
constexpr qreal kLeftBehind = 0.35;

// Painting, hit testing and the grab point all use this rectangle, so they agree on where a card
// is. The gap between two cards belongs to neither.
QRectF cardAt(int index)
{
    return {index * (floorPlan::kCardWidth + kTrayGap), 0, floorPlan::kCardWidth, floorPlan::kCardHeight};
}

} // namespace

// The row of waiting cards, painted; a press and a move past the drag distance lifts one.
class UnplacedTray::Strip final : public QWidget
{
public:
    explicit Strip(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("trayStrip"));
        setMouseTracking(true);
        setFixedHeight(int(floorPlan::kCardHeight));
    }

    void render(std::vector<Printer> printers, std::optional<QString> selectedId)
    {
        m_printers = std::move(printers);
        m_selectedId = std::move(selectedId);
        const int count = int(m_printers.size());
        // The last card has no gap after it: three cards take three widths and two gaps. Without
        // the test for zero, an empty row would get a negative width.
        setFixedWidth(count ? int(count * (floorPlan::kCardWidth + kTrayGap) - kTrayGap) : 0);
        update();
    }

    [[nodiscard]] const std::vector<Printer> &printers() const { return m_printers; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int index = 0; index < int(m_printers.size()); ++index) {
            const Printer &printer = m_printers[size_t(index)];
            painter.setOpacity(printer.id == m_lifted ? kLeftBehind : 1.0);
            paintFloorCard(painter, cardAt(index), printer, printer.id == m_selectedId, 0, m_theme);
        }
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // Stays empty when the press falls in a gap, and then no move can start a drag.
        m_press = indexAt(event->position());
        m_pressAt = event->position();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        setCursor(indexAt(event->position()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
        // A small shake during a click stays under the platform's drag distance and lifts nothing.
        if (!m_press || !(event->buttons() & Qt::LeftButton)
            || (event->position() - m_pressAt).manhattanLength() < QApplication::startDragDistance())
            return;
        const int index = *m_press;
        // Cleared before the drag starts, so one press lifts one card even if its release never
        // reaches this widget.
        m_press.reset();
        // The grab point is taken from the press, not from the present position, and is relative
        // to the card: a press 10 px inside the left edge gives x = 10 for whichever card.
        lift(m_printers[size_t(index)], m_pressAt - cardAt(index).topLeft());
    }

    void mouseReleaseEvent(QMouseEvent *) override { m_press.reset(); }

private:
    [[nodiscard]] std::optional<int> indexAt(QPointF point) const
    {
        for (int index = 0; index < int(m_printers.size()); ++index) {
            if (cardAt(index).contains(point))
                return index;
        }
        return std::nullopt;
    }

    // `printer` refers into m_printers, which a render during the drag may replace, so it must not
    // be read after exec returns.
    void lift(const Printer &printer, QPointF grab)
    {
        auto *drag = new QDrag(this);
        drag->setMimeData(UnplacedTray::dragData(printer.id, grab));
        drag->setPixmap(floorCardPixmap(printer, printer.id == m_selectedId, devicePixelRatioF(), m_theme));
        // The pixmap has a margin around the card, so the hot spot moves by that margin to keep
        // the grabbed point under the pointer.
        drag->setHotSpot((grab + QPointF(kFloorCardMargin, kFloorCardMargin)).toPoint());
        // Set before exec, which returns only when the drag is over; the faded card is painted
        // meanwhile.
        m_lifted = printer.id;
        update();
        // The strip itself may be deleted while exec runs, and the guard then keeps the lines
        // below off its members.
        QPointer<Strip> self(this);
        drag->exec(Qt::MoveAction);
        // The drop may have placed the printer and so rebuilt this row.
        if (self) {
            m_lifted.clear();
            update();
        }
    }

    ScreenTheme m_theme;
    std::vector<Printer> m_printers;
    std::optional<QString> m_selectedId;
    // The card under the last press, until a drag starts or the button is released.
    std::optional<int> m_press;
    QPointF m_pressAt;
    // The id of the card being dragged; empty between drags.
    QString m_lifted;
};

// The parameter is moved from first, so the label and the strip read m_theme, which is declared
// before them.
UnplacedTray::UnplacedTray(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_text(plainLabel(QStringLiteral("trayText"), QString(), AppFonts::ui(12.5, 600), m_theme, colours::kWarningInk))
    , m_strip(new Strip(m_theme))
{
    setObjectName(QStringLiteral("unplacedTray"));
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *note = new QHBoxLayout;
    note->setSpacing(space::k8);
    note->addWidget(new LineIconView(printerIcons::kInfo, 16, colours::kWarningInk, m_theme));
    note->addWidget(m_text, 1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("trayScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(m_strip);
    scroll->setFixedHeight(int(floorPlan::kCardHeight) + 10); // the bar goes under the cards
    scroll->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget, which turns the background fill of its widget on; otherwise the
    // strip would cover the tray's amber.
    m_strip->setAutoFillBackground(false);
    keepSlimScrollBar(scroll, m_theme);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k14, space::k12, space::k14, space::k6);
    column->setSpacing(space::k10);
    column->addLayout(note);
    column->addWidget(scroll);
}

void UnplacedTray::render(std::vector<Printer> unplaced, std::optional<QString> selectedId)
{
    // Counted before the list is moved into the strip below.
    const int count = int(unplaced.size());
    m_text->setText(QString::number(count) + QStringLiteral(" printer") + (count == 1 ? QString() : QStringLiteral("s"))
                    + QStringLiteral(" not placed yet – drag onto the floor below"));
    m_strip->render(std::move(unplaced), std::move(selectedId));
}

const std::vector<Printer> &UnplacedTray::printers() const
{
    return m_strip->printers();
}

// Writes id, x and y, parted by newlines: printer "p7" taken at (12.5, 30) gives "p7", "12.5" and
// "30". The code that reads a drop depends on this order. The caller owns the result; lift hands
// it to its QDrag.
QMimeData *UnplacedTray::dragData(const QString &printerId, QPointF grab)
{
    auto *data = new QMimeData;
    data->setData(FloorPlanBox::kMimeType, printerId.toUtf8() + '\n' + QByteArray::number(grab.x()) + '\n' + QByteArray::number(grab.y()));
    return data;
}

void UnplacedTray::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(faded(m_theme(colours::kWarning), 0.3), 1));
    painter.setBrush(m_theme(colours::kWarningSoft));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
}

} // namespace oz
