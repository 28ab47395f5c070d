/*
 * Lays a row of pages out around a fractional position and moves it by drag, wheel, keys or
 * program. Every change of position ends in `place`, which builds, moves, shows and hides pages.
 * The mouse arrives through an event filter on the pages and their children; letting go of a drag
 * runs `settle`, which like the wheel and keys hands over to `animateTo`. The animation feeds
 * `setPosition`, and its end reports the page to `m_landed`; `jumpTo` sets the position without
 * either.
 */
#include "screens/tasks/stage_pager.h"

#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"

#include <QEasingCurve>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace oz {
namespace {

// A flick this fast goes on to the next page, however short it was.
constexpr qreal kFlickSpeed = 400;
// How far past either end the row follows a drag, in pages.
constexpr qreal kOverdrag = 0.15;
constexpr int kWheelNotch = 120;

} // namespace

StagePager::StagePager(int pageCount, PageBuilder build, int page, Landed landed, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_pages(std::size_t(std::max(0, pageCount)), nullptr)
    , m_build(std::move(build))
    , m_landed(std::move(landed))
    , m_theme(std::move(theme))
    , m_motion(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("stagePager"));
    setFocusPolicy(Qt::StrongFocus);
    m_target = clampPage(page);
    m_position = m_target;
    connect(m_motion, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { setPosition(value.toReal()); });
    connect(m_motion, &QVariantAnimation::finished, this, [this] {
        setPosition(m_target);
        if (m_landed)
            m_landed(m_target);
    });
    // This already calls `build` for the pages in view, before the caller has the new pager in
    // hand.
    place();
}

// Mouse events go to the child under the pointer, so each needs the filter; children added to a
// page later do not get it.
void StagePager::watch(QWidget *widget)
{
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(this);
}

QWidget *StagePager::pageAt(int page) const
{
    return page >= 0 && page < pageCount() ? m_pages[std::size_t(page)] : nullptr;
}

bool StagePager::isMoving() const
{
    return m_dragging || m_motion->state() == QAbstractAnimation::Running;
}

int StagePager::clampPage(int page) const
{
    // The inner max keeps the range valid with no pages, when the result is 0.
    return std::clamp(page, 0, std::max(0, pageCount() - 1));
}

void StagePager::jumpTo(int page)
{
    m_motion->stop();
    m_dragging = false;
    m_target = clampPage(page);
    setPosition(m_target);
}

void StagePager::animateTo(int page, int durationMs)
{
    m_motion->stop();
    m_target = clampPage(page);
    m_motion->setDuration(durationMs);
    m_motion->setEasingCurve(QEasingCurve::OutCubic);
    // Starting from where the row stands lets a new move take over a running one without a jump.
    m_motion->setStartValue(m_position);
    m_motion->setEndValue(qreal(m_target));
    m_motion->start();
}

void StagePager::setPosition(qreal position)
{
    if (position == m_position)
        return;
    m_position = position;
    place();
}

void StagePager::place()
{
    const qreal pageWidth = this->pageWidth();
    const qreal first = (width() - pageWidth) / 2;
    for (int page = 0; page < pageCount(); ++page) {
        QWidget *each = m_pages[std::size_t(page)];
        // At width 400 a page is 360 wide and `first` is 20: with position 1, page 1 starts at 20,
        // page 0 at -340 and page 2 at 380, so both neighbours show an edge.
        const qreal left = first + (page - m_position) * pageWidth;
        const QRect box = QRectF(left + kPageInsetX, kPageInsetTop, pageWidth - 2 * kPageInsetX, height() - kPageInsetTop).toAlignedRect();
        // Only the pages in view are made and shown, and so only they paint and load.
        const bool inView = box.right() >= 0 && box.left() < width();
        if (!each) {
            if (!inView || !m_build)
                continue;
            each = m_pages[std::size_t(page)] = m_build(page);
            each->setParent(this);
            each->hide();
            watch(each);
        }
        if (inView)
            each->setGeometry(box);
        // isHidden tells the page's own flag, which holds even while the row itself is not on
        // screen.
        if (each->isHidden() == inView)
            each->setVisible(inView);
    }
    update();
}

void StagePager::settle()
{
    int target = int(std::lround(m_position));
    const int from = int(std::lround(m_dragFrom));
    // A quick drag from page 1 to 1.2 would round back to 1; moving left at 400 or more it goes to
    // 2. At 1.6 rounding has already gone on, and no step is added.
    if (std::abs(m_velocity) >= kFlickSpeed && target == from)
        target = from + (m_velocity < 0 ? 1 : -1);
    animateTo(target, kSettleMs);
}

bool StagePager::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressed = true;
            m_dragging = false;
            m_pressAt = m_lastAt = mouse->globalPosition();
            m_lastMs = qint64(mouse->timestamp());
            m_velocity = 0;
        }
        // The press goes through to the page, so a tap without a drag still reaches it.
        return false;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_pressed || !(mouse->buttons() & Qt::LeftButton))
            return false;
        const QPointF moved = mouse->globalPosition() - m_pressAt;
        if (!m_dragging) {
            // A move of 12 across and 15 down is left to the page.
            if (std::abs(moved.x()) < kDragStart || std::abs(moved.x()) <= std::abs(moved.y()))
                return false;
            m_dragging = true;
            m_motion->stop();
            m_dragFrom = m_position;
        }
        // The pointer's speed from the events' own times.
        const qint64 now = qint64(mouse->timestamp());
        // Events of the same millisecond keep the earlier speed, which also avoids dividing by
        // zero.
        if (now > m_lastMs)
            m_velocity = (mouse->globalPosition().x() - m_lastAt.x()) * 1000.0 / qreal(now - m_lastMs);
        m_lastAt = mouse->globalPosition();
        m_lastMs = now;
        const qreal last = std::max(0, pageCount() - 1);
        // Dragging left moves on: 180 points on a page 360 wide add 0.5.
        setPosition(std::clamp(m_dragFrom - moved.x() / std::max<qreal>(1, pageWidth()), -kOverdrag, last + kOverdrag));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const bool dragged = m_dragging;
        m_pressed = m_dragging = false;
        if (!dragged)
            return false;
        // The pointer left the page it pressed: no tap on what it let go over.
        settle();
        return true;
    }
    case QEvent::Wheel:
        return takeWheel(*static_cast<QWheelEvent *>(event));
    default:
        return false;
    }
}

bool StagePager::takeWheel(const QWheelEvent &wheel)
{
    const QPoint delta = wheel.angleDelta();
    if (std::abs(delta.x()) <= std::abs(delta.y()))
        return false;
    m_wheel += delta.x();
    if (std::abs(m_wheel) >= kWheelNotch) {
        // Small turns add up to a notch: three of 40 make one step, and anything beyond the notch
        // is dropped.
        const int step = m_wheel < 0 ? 1 : -1;
        m_wheel = 0;
        // Counting from the target lets a second notch during a move go one page further.
        animateTo(m_target + step, kSettleMs);
    }
    return true;
}

void StagePager::wheelEvent(QWheelEvent *event)
{
    if (takeWheel(*event))
        event->accept();
    else
        QWidget::wheelEvent(event);
}

void StagePager::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        animateTo(m_target + (event->key() == Qt::Key_Right ? 1 : -1), kSettleMs);
        return;
    }
    QWidget::keyPressEvent(event);
}

void StagePager::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void StagePager::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(0xFFF8FAFC));
    const SoftShadow shadow{faded(m_theme(0xFF0F172A), m_theme.dark() ? 0.3 : 0.06), QPointF(0, 1), 6, 0};
    for (QWidget *each : m_pages)
        if (each && each->isVisibleTo(this))
            paintSoftShadow(painter, QRectF(each->geometry()), radius::k12, shadow);
}

} // namespace oz
