/*
 * Paints pulsing card outlines in place of the printer board. The repeating timer only asks for
 * repaints; each paint works out its greys from the time passed since construction, so a late tick
 * costs smoothness and not speed. Card positions come from cardGridFor at the current width, so a
 * resize needs no stored layout.
 */
#include "screens/printers/printer_grid_skeleton.h"

#include "components/motion_curves.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/printer_board_rules.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/timer.h>

#include <QPainter>

namespace oz {
namespace {

QColor between(const QColor &from, const QColor &to, qreal t)
{
    // Mixes each channel in a straight line, t = 0 giving the first colour and 1 the second; alpha
    // is not carried over, so the result is opaque.
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t);
}

} // namespace

PrinterGridSkeleton::PrinterGridSkeleton(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_started(tk::Clock::current().now())
    , m_tick(new tk::Timer(this))
{
    setObjectName(QStringLiteral("printerGridSkeleton"));
    m_tick->setSingleShot(false);
    m_tick->setInterval(std::chrono::milliseconds(33));
    // update has several overloads, so the one without arguments is named; it schedules a paint
    // and does not paint at once.
    connect(m_tick, &tk::Timer::timeout, this, qOverload<>(&QWidget::update));
    m_tick->start();
}

qreal PrinterGridSkeleton::swing() const
{
    const qint64 period = 2 * kHalfPeriod.count();
    const qint64 at = m_started.msecsTo(tk::Clock::current().now()) % period;
    // A triangle wave over 2,200 ms: 550 ms in gives 0.5, 1,100 gives 1, and 1,650 gives (2200 -
    // 1650) / 1100 = 0.5 again. The cast to qreal keeps the division from being cut to a whole
    // number.
    const qreal linear = at < kHalfPeriod.count() ? qreal(at) / kHalfPeriod.count() : qreal(period - at) / kHalfPeriod.count();
    return motion::easeInOutCubic(linear);
}

void PrinterGridSkeleton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_theme(colours::kPage));
    const qreal t = swing();
    const QColor soft = between(m_theme(0xFFF1F5F9), m_theme(0xFFE2E8F0), t);
    const QColor strong = between(m_theme(0xFFE2E8F0), m_theme(0xFFCBD5E1), t);
    // 48 is the 24 left free on each side; the card's x below starts from the same 24, so the two
    // change together.
    const CardGrid grid = cardGridFor(width() - 48);
    for (int i = 0; i < kCards; ++i) {
        // Needs at least one column, or this divides by zero. With 3 columns, card 4 lands in
        // column 1 of row 1.
        const int column = i % grid.columns;
        const int row = i / grid.columns;
        const QRectF card(24 + column * (grid.cardWidth + CardGrid::kGap), 52 + row * (CardGrid::kCardHeight + CardGrid::kGap),
                          grid.cardWidth, CardGrid::kCardHeight);
        // Cards are laid out row by row, so once one starts below the widget the later ones do
        // too.
        if (card.top() > height())
            break;
        painter.setPen(QPen(m_theme(colours::kBorder), 1));
        painter.setBrush(m_theme(colours::kSurface));
        // The half-unit inset centres the 1-wide pen inside the edge, so the border stays sharp
        // and within the card.
        painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
        painter.setPen(Qt::NoPen);
        const qreal left = card.left() + 14;
        painter.setBrush(strong);
        painter.drawRoundedRect(QRectF(left, card.top() + 15, 34, 34), 9.5, 9.5); // the badge
        // 44 is the 34 wide badge plus a gap of 10; the two bars beside it share this left edge.
        painter.drawRoundedRect(QRectF(left + 44, card.top() + 18, card.width() * 0.4, 12), 6, 6);
        painter.setBrush(soft);
        painter.drawRoundedRect(QRectF(left + 44, card.top() + 36, card.width() * 0.25, 9), 4.5, 4.5);
        painter.drawRoundedRect(QRectF(left, card.top() + 63, card.width() - 28, 70), radius::k10, radius::k10); // the summary
        painter.drawRoundedRect(QRectF(left, card.bottom() - 23, card.width() * 0.3, 10), 5, 5);                  // the footer
        painter.drawRoundedRect(QRectF(card.right() - 14 - 70, card.bottom() - 23, 70, 10), 5, 5);
    }
}

} // namespace oz
