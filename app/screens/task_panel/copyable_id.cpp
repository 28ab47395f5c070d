/*
 * Draws a task reference as a button that widens under the pointer to reveal a copy icon. Hover
 * events set the direction of one animation, and its value feeds both sizeHint and the paint, so
 * the room asked for and the icon drawn stay in step.
 */
#include "screens/task_panel/copyable_id.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/panel_icons.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr int kCopyIconSide = 12;
constexpr int kIdPadding = space::k6;
constexpr int kIdHeight = 22;

QFont idFont()
{
    return AppFonts::ui(11.5, 700);
}

} // namespace

CopyableId::CopyableId(const QString &text, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_text(text)
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_slide(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("copyableId"));
    setAccessibleName(text);
    setToolTip(QStringLiteral("Copy task ID"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    m_slide->setDuration(kSlideMs);
    m_slide->setStartValue(0.0);
    m_slide->setEndValue(1.0);
    // Each step changes the wanted width, so the layout has to be told as well as the painter.
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this] { updateGeometry(); update(); });
}

void CopyableId::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QSize CopyableId::sizeHint() const
{
    const qreal slid = m_slide->currentValue().isValid() ? m_slide->currentValue().toReal() : 0.0;
    const int text = QFontMetrics(idFont()).horizontalAdvance(m_text);
    // With k6 as 6 and k4 as 4, a text 50 wide asks for 62 at rest and 78 once the icon is fully
    // out.
    return {text + 2 * kIdPadding + qRound(slid * (kCopyIconSide + space::k4)), kIdHeight};
}

bool CopyableId::event(QEvent *event)
{
    // The copy icon slides in as the pointer arrives and out as it leaves.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        // Turning a running slide sends it back from where it is: a pointer that leaves after 40
        // of the 120 ms sees it close in 40. A finished slide has to be started again and then
        // runs back from its end.
        m_slide->setDirection(event->type() == QEvent::HoverEnter ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
        if (m_slide->state() != QAbstractAnimation::Running)
            m_slide->start();
    }
    return QAbstractButton::event(event);
}

void CopyableId::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hovered = m_hover.isOn();
    if (hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(QRectF(rect()), radius::k6, radius::k6);
    }
    painter.setFont(idFont());
    painter.setPen(hovered ? m_theme(colours::kInk) : m_theme(colours::kInkMuted));
    const int textWidth = painter.fontMetrics().horizontalAdvance(m_text);
    // The spare point allows for the measured width being a rounded whole number, since drawText
    // clips to its rectangle.
    painter.drawText(QRect(kIdPadding, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    const qreal slid = m_slide->currentValue().isValid() ? m_slide->currentValue().toReal() : 0.0;
    const qreal room = slid * (kCopyIconSide + space::k4);
    if (room > 0) {
        // The icon keeps its final place while the clip widens over it. Halfway through, room is
        // 8, so the left 8 of its 12 points show.
        painter.setClipRect(QRectF(kIdPadding + textWidth + space::k4, 0, room, height()));
        paintPanelIcon(painter, PanelIcon::Copy, QRectF(kIdPadding + textWidth + space::k4, (height() - kCopyIconSide) / 2.0, kCopyIconSide, kCopyIconSide),
                       m_theme(colours::kInkMuted));
    }
}


} // namespace oz
