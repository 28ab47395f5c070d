/*
 * Provides the card, its drag handle and the body layout that a derived sheet fills with its rows.
 * The card's surface is painted by the frame behind it, from the card's current geometry. On a
 * resize, side margins hold the card to its greatest width, and presses that fall in those margins
 * close the sheet.
 */
#include "screens/delivery_dashboard/delivery_sheet_frame.h"

#include "core/theme/theme_tokens.h"

#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace oz {

namespace {

// The grey bar at a sheet's top.
class DeliverySheetHandle final : public QWidget
{
public:
    explicit DeliverySheetHandle(ScreenTheme theme) : m_theme(std::move(theme)) { setFixedSize(40, 4); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kBorder));
        painter.drawRoundedRect(QRectF(rect()), 2, 2);
    }

private:
    ScreenTheme m_theme;
};

} // namespace

DeliverySheetFrame::DeliverySheetFrame(QMargins padding, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_card(new QWidget)
    , m_body(new QVBoxLayout(m_card))
{
    m_card->setMaximumWidth(kMaxWidth);
    m_body->setContentsMargins(padding.left(), 10, padding.right(), padding.bottom());
    m_body->setSpacing(0);
    auto *handle = new DeliverySheetHandle(m_theme);
    m_body->addWidget(handle, 0, Qt::AlignHCenter);
    // The top padding counts from below the handle: with 18, the first row starts at 10 + 4 + 18 =
    // 32.
    m_body->addSpacing(padding.top());
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_card);
}

void DeliverySheetFrame::close()
{
    // Does nothing when the sheet stands in no navigator.
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
}

void DeliverySheetFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(m_card->geometry());
    QPainterPath surface;
    // The shape reaches 22 below the card and the clip cuts that part off, so only the top corners
    // appear rounded.
    surface.addRoundedRect(card.adjusted(0, 0, 0, kTopRadius), kTopRadius, kTopRadius);
    painter.setClipRect(card);
    painter.fillPath(surface, m_theme(colours::kSurface));
}

void DeliverySheetFrame::mousePressEvent(QMouseEvent *event)
{
    if (!m_card->geometry().contains(event->position().toPoint())) {
        close();
        // Skips the base class, which would ignore the press and let it pass on to the parent.
        return;
    }
    QWidget::mousePressEvent(event);
}

void DeliverySheetFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A width of 800 gives 140 on each side; at 520 or less the margin is 0 and the card fills the
    // width.
    const int side = std::max(0, (width() - kMaxWidth) / 2);
    layout()->setContentsMargins(side, 0, side, 0);
}

} // namespace oz
