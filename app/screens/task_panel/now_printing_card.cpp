/*
 * Paints a card for a job in print and keeps its texts current. render and showPrinters store what
 * they are given, and refresh turns that into the title, detail, elapsed and since strings that
 * paintEvent draws; a repeating timer calls refresh too, so the times move on without new data.
 * The body is painted by hand in the top kBodyHeight points, while the footer is made of child
 * widgets below it. A second timer, when motion is allowed, just repaints the tile and its dot.
 */
#include "screens/task_panel/now_printing_card.h"

#include "components/hairline.h"
#include "components/motion_curves.h"
#include "components/reduced_motion.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/card_footer_action.h"
#include "screens/task_panel/panel_icons.h"
#include "screens/task_panel/print_card_fonts.h"
#include "screens/task_panel/print_job_rules.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/timer.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {
namespace {

constexpr int kNowPrintingRadius = radius::k12;
constexpr int kNowPrintingTile = 40;
constexpr int kNowPrintingDot = 9;
constexpr std::chrono::milliseconds kNowPrintingPulseTick{16};

// Qt 6.4 cannot ask a font for tabular figures; the column is right-aligned, so the figures
// keep their right edge as they change.
QFont nowPrintingElapsedFont()
{
    return AppFonts::ui(15, 700);
}

} // namespace

NowPrintingCard::NowPrintingCard(std::function<void()> changePrinter, std::function<void()> fetchPrinters, ScreenTheme theme,
                                 QWidget *parent)
    : QWidget(parent)
    , m_fetchPrinters(std::move(fetchPrinters))
    , m_theme(std::move(theme))
    , m_footer(new QWidget)
    , m_action(cardFooterAction(PanelIcon::Swap, QStringLiteral("Change printer"), m_theme))
    , m_refresh(new tk::Timer(this))
{
    setObjectName(QStringLiteral("nowPrintingCard"));
    setAccessibleDescription(QStringLiteral("Printing now"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *footer = new QVBoxLayout(m_footer);
    footer->setContentsMargins(1, 0, 1, 1);
    footer->setSpacing(0);
    footer->addWidget(hairline(colours::kBorder, m_theme));
    footer->addWidget(m_action);
    auto *column = new QVBoxLayout(this);
    // The top margin keeps the layout out of the painted body, so the footer starts at 72.
    column->setContentsMargins(0, kBodyHeight, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_footer);
    connect(m_action, &QAbstractButton::clicked, this, [changePrinter = std::move(changePrinter)] {
        if (changePrinter)
            changePrinter();
    });

    // The elapsed and since texts move on in steps of up to 30 s.
    m_refresh->setSingleShot(false);
    m_refresh->setInterval(kRefresh);
    connect(m_refresh, &tk::Timer::timeout, this, &NowPrintingCard::refresh);
    m_refresh->start();
    if (!prefersReducedMotion()) {
        m_pulse = new tk::Timer(this);
        m_pulse->setSingleShot(false);
        m_pulse->setInterval(kNowPrintingPulseTick);
        // The tick just asks for a repaint of the tile's end of the body. dotOpacity works its
        // value out from the clock, so late or dropped ticks cost smoothness but do not change the
        // pace.
        connect(m_pulse, &tk::Timer::timeout, this, [this] { update(QRect(0, 0, kNowPrintingTile + 2 * space::k16, kBodyHeight)); });
        m_pulseStarted = tk::Clock::current().now();
        m_pulse->start();
    }
}

void NowPrintingCard::render(const TaskRow &task, const std::vector<Printer> &printers, bool mayChangePrinter)
{
    m_task = task;
    m_printers = printers;
    m_footer->setVisible(mayChangePrinter);
    m_action->setLabel(task->printerId ? QStringLiteral("Change printer") : QStringLiteral("Choose printer"));
    refresh();
}

void NowPrintingCard::showPrinters(const std::vector<Printer> &printers)
{
    m_printers = printers;
    if (m_task)
        refresh();
}

void NowPrintingCard::refresh()
{
    // The timer runs from the constructor on, so a tick can come before the first render.
    if (!m_task)
        return;
    const Task &task = *m_task;
    const Printer *printer = nullptr;
    if (task.printerId) {
        // `printer` points into m_printers, so it holds only until that list is next assigned and
        // is not kept past this call.
        const auto found = std::ranges::find(m_printers, *task.printerId, &Printer::id);
        printer = found == m_printers.end() ? nullptr : &*found;
    }
    m_matched = printer != nullptr;
    m_title = nowPrintingTitle(task.printerId, printer);
    m_detail = printer ? printerDetailLine(*printer) : QString();
    if (task.printerId && !printer && !m_requested) {
        // Once, after this render: the holder's new list renders the card again.
        m_requested = true;
        // Queued for the event loop, so the holder's answer cannot re-enter refresh halfway; with
        // `this` as context the call is dropped if the card is deleted first. m_requested is never
        // reset, so a printer that is absent from the new list too does not start a loop of
        // requests.
        QTimer::singleShot(0, this, [this] {
            if (m_fetchPrinters)
                m_fetchPrinters();
        });
    }
    if (task.actualProductionStartTime) {
        // One `now` serves both texts, so they cannot disagree about the moment.
        const DateTime now = DateTime::now();
        m_elapsed = elapsedText(now - *task.actualProductionStartTime);
        m_since = sinceText(*task.actualProductionStartTime, now);
    } else {
        m_elapsed.clear();
        m_since.clear();
    }
    setAccessibleName(QStringLiteral("Printing now on ") + m_title + (m_elapsed.isEmpty() ? QString() : QStringLiteral(", for ") + m_elapsed));
    updateGeometry();
    update();
}

qreal NowPrintingCard::dotOpacity() const
{
    if (!m_pulse)
        return 1.0;
    const qint64 half = kPulseHalf.count();
    // A triangle wave with a period of 2800 ms: progress climbs to 1 at 1400 ms and falls back
    // after it, so 2100 ms gives (2800 - 2100) / 1400 = 0.5. The eased value is then spread over
    // the range from kDotLow to 1.
    const qint64 at = m_pulseStarted.msecsTo(tk::Clock::current().now()) % (2 * half);
    const qreal progress = qreal(at <= half ? at : 2 * half - at) / qreal(half);
    return kDotLow + (1.0 - kDotLow) * motion::easeInOut(progress);
}

QSize NowPrintingCard::sizeHint() const
{
    // isHidden tells whether the footer itself was hidden; isVisible would also be false before
    // the card is on screen and give too small a height.
    return {360, kBodyHeight + (m_footer->isHidden() ? 0 : kCardFooterActionHeight + 1)};
}

void NowPrintingCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    // The half-point inset keeps the whole 1-wide pen inside the widget; on the bare rect its
    // outer half would be cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kNowPrintingRadius, kNowPrintingRadius);

    const QRectF tile(space::k16, (kBodyHeight - kNowPrintingTile) / 2.0, kNowPrintingTile, kNowPrintingTile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSuccessSoft));
    painter.drawRoundedRect(tile, radius::k10, radius::k10);
    paintPanelIcon(painter, PanelIcon::Printer, tile.adjusted(10, 10, -10, -10), m_theme(kPrintJobGreen));
    // The live dot on the tile's top-right corner, ringed in the card's white.
    const QRectF dot(tile.right() - kNowPrintingDot + 2, tile.top() - 2, kNowPrintingDot, kNowPrintingDot);
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawEllipse(dot.adjusted(-2, -2, 2, 2));
    // Just the green dot fades. The ring under it is already painted opaque, so the card's surface
    // shows through rather than the tile, and the opacity goes back to 1 for the texts.
    painter.setOpacity(dotOpacity());
    painter.setBrush(m_theme(colours::kSuccess));
    painter.drawEllipse(dot);
    painter.setOpacity(1.0);

    qreal right = width() - space::k16;
    if (!m_elapsed.isEmpty()) {
        const QFontMetricsF big(nowPrintingElapsedFont());
        const QFontMetricsF small(printCardLineFont());
        // The column is as wide as the longer of its two lines, and `right` then moves in so that
        // the title on the left stops short of it.
        const qreal columnWidth = std::max(big.horizontalAdvance(m_elapsed), small.horizontalAdvance(m_since)) + 1;
        const qreal top = (kBodyHeight - (big.height() + small.height())) / 2.0;
        painter.setFont(nowPrintingElapsedFont());
        painter.setPen(m_theme(colours::kInk));
        painter.drawText(QRectF(right - columnWidth, top, columnWidth, big.height()), Qt::AlignRight | Qt::AlignVCenter, m_elapsed);
        painter.setFont(printCardLineFont());
        painter.setPen(m_theme(colours::kInkMuted));
        painter.drawText(QRectF(right - columnWidth, top + big.height(), columnWidth, small.height()), Qt::AlignRight | Qt::AlignVCenter,
                         m_since);
        right -= columnWidth + space::k12;
    }

    const qreal left = tile.right() + space::k12;
    const qreal room = std::max(0.0, right - left);
    const QFontMetricsF kicker(printCardKickerFont());
    const QFontMetricsF title(printCardTitleFont());
    const QFontMetricsF line(printCardLineFont());
    // The block is measured first so that it is centred with two lines or three; the detail adds
    // its height and a 1-point gap only when there is one.
    const qreal linesHeight = kicker.height() + 1 + title.height() + (m_detail.isEmpty() ? 0 : 1 + line.height());
    qreal top = (kBodyHeight - linesHeight) / 2.0;
    painter.setFont(printCardKickerFont());
    painter.setPen(m_theme(kPrintJobGreen));
    painter.drawText(QRectF(left, top, room, kicker.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     kicker.elidedText(QStringLiteral("PRINTING NOW"), Qt::ElideRight, room));
    top += kicker.height() + 1;
    painter.setFont(printCardTitleFont());
    painter.setPen(m_theme(m_matched ? colours::kInk : colours::kInkMuted));
    painter.drawText(QRectF(left, top, room, title.height()), Qt::AlignLeft | Qt::AlignVCenter, title.elidedText(m_title, Qt::ElideRight, room));
    if (!m_detail.isEmpty()) {
        top += title.height() + 1;
        painter.setFont(printCardLineFont());
        painter.setPen(m_theme(colours::kInkMuted));
        painter.drawText(QRectF(left, top, room, line.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         line.elidedText(m_detail, Qt::ElideRight, room));
    }
}

} // namespace oz
