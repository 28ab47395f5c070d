/*
 * Lays out and paints one toast's card and turns what the pointer does on it into calls on
 * ToastManager. Entering and leaving go to onHover(); a press, its moves and its release feed
 * track(), whose record of the last vertical step lets the release tell a click from a swipe. The
 * card never hides itself: it asks for dismiss() and leaves the rest to the manager.
 */
#include "components/toast/toast_card.h"

#include "components/screen_theme.h"
#include "components/toast/toast_manager.h"
#include "components/toast/two_line_elide.h"
#include "core/theme/theme_tokens.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace oz {

namespace {

// The width of the coloured stripe, also added to the left margin, so that the icon starts 4 + 12
// = 16 from the card's edge.
constexpr int kEdge = 4;
constexpr int kIconSize = 17;
constexpr qint64 kRestAfterMs = 100;

QLabel *textLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Message texts may hold anything, such as an error's description, so markup in them is shown
    // as written and not interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// Averages each channel with 255 to lighten the toast's colour for the dark card: 192, 57, 43
// becomes 223, 156, 149.
QColor iconTint(const QColor &color)
{
    return QColor((color.red() + 255) / 2, (color.green() + 255) / 2, (color.blue() + 255) / 2);
}

} // namespace

ToastCard::ToastCard(const ToastData &toast, ToastManager &manager, QWidget *parent)
    : QWidget(parent), m_toast(toast), m_manager(manager), m_iconBox(new QWidget(this))
{
    setObjectName(QStringLiteral("toastCard"));
    setCursor(Qt::PointingHandCursor);
    m_iconBox->setFixedSize(kIconSize, kIconSize);
    // The icon box only reserves space in the layout, and its geometry is where paintEvent()
    // draws. Like the labels below, it lets the mouse through so that presses reach the card
    // itself.
    m_iconBox->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kEdge + 12, 12, 14, 12);
    row->setSpacing(10);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    // The card is dark in both looks, so its colours are read untoned.
    const QColor ink = QColor::fromRgba(colours::kOnToast);
    auto *message = textLabel(toast.message, type::bodySmall(), ink, this);
    message->setObjectName(QStringLiteral("toastMessage"));
    texts->addWidget(message);
    const bool withSubtitle = !toast.subtitle.isEmpty();
    if (withSubtitle) {
        m_subtitle = textLabel(toast.subtitle, type::caption(), faded(ink, 0.65), this);
        m_subtitle->setObjectName(QStringLiteral("toastSubtitle"));
        // Room for two lines, matching the text that elideSubtitle() puts in.
        m_subtitle->setMaximumHeight(2 * m_subtitle->fontMetrics().lineSpacing());
        texts->addWidget(m_subtitle);
    }
    row->addWidget(m_iconBox, 0, withSubtitle ? Qt::AlignTop : Qt::AlignVCenter);
    row->addLayout(texts, 1);
    for (QLabel *label : findChildren<QLabel *>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ToastCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    const ScreenTheme theme = ScreenTheme::current();
    shape.addRoundedRect(QRectF(rect()), m_toast.look.radius, m_toast.look.radius);
    painter.fillPath(shape, m_toast.look.surface.resolve(theme));
    // Clipping to the rounded shape keeps the square stripe from sticking out at the left corners.
    painter.setClipPath(shape);
    painter.fillRect(QRect(0, 0, kEdge, height()), m_toast.color);
    painter.setClipping(false);
    const QColor iconInk = m_toast.look.iconInk ? m_toast.look.iconInk->resolve(theme) : iconTint(m_toast.color);
    paintToastIcon(painter, m_toast.icon, QRectF(m_iconBox->geometry()), iconInk);
}

void ToastCard::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_manager.onHover(true);
}

void ToastCard::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_manager.onHover(false);
}

// Every press starts a fresh gesture. Without the reset, a click after an unfinished swipe would
// still count as a drag.
void ToastCard::mousePressEvent(QMouseEvent *event)
{
    m_press = event->position().toPoint();
    m_previousY = m_press.y();
    m_lastStep = 0;
    m_dragging = false;
}

void ToastCard::mouseMoveEvent(QMouseEvent *event)
{
    track(event->position().toPoint());
}

void ToastCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The release may lie further on than the last move, so it is tracked as well before the
    // gesture is judged.
    track(event->position().toPoint());
    if (!m_dragging) {
        m_manager.dismiss();
        return;
    }
    // The swipe's velocity at its end decides: only a flick downwards sends the toast away; a
    // swipe that came to rest before the release has none.
    const bool stillMoving = m_sinceLastStep.isValid() && m_sinceLastStep.elapsed() <= kRestAfterMs;
    // y grows downwards, so a last step of +3 within 100 ms dismisses, while -3, or +3 followed by
    // a longer rest, leaves the toast up.
    if (stillMoving && m_lastStep > 0)
        m_manager.dismiss();
}

void ToastCard::track(QPoint position)
{
    // A drag in any direction is not a click, though only its vertical part can dismiss.
    if ((position - m_press).manhattanLength() >= QApplication::startDragDistance())
        m_dragging = true;
    const int y = position.y();
    // Sideways moves and repeats neither replace the last step nor restart its clock, so the time
    // at rest keeps growing until the release.
    if (y == m_previousY)
        return;
    m_lastStep = y - m_previousY;
    m_previousY = y;
    m_sinceLastStep.start();
}

void ToastCard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    elideSubtitle();
}

void ToastCard::elideSubtitle()
{
    // Starts from the full subtitle and not from the label's text, which may already be cut, so
    // that a wider card shows more again.
    if (m_subtitle)
        m_subtitle->setText(twoLineElide(m_toast.subtitle, m_subtitle->font(), m_subtitle->width()));
}

} // namespace oz
