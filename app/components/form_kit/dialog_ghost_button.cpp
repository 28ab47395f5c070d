#include "components/form_kit/dialog_ghost_button.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {
namespace {

QFont labelFont()
{
    return AppFonts::ui(13, 500);
}

} // namespace

DialogGhostButton::DialogGhostButton(const QString &label, std::function<void()> onTap, ScreenTheme theme,
                                     QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_fill(this, std::chrono::milliseconds(120))
{
    setObjectName(QStringLiteral("dialogGhostButton"));
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
}

QSize DialogGhostButton::sizeHint() const
{
    const QFontMetrics metrics(labelFont());
    return {metrics.horizontalAdvance(text()) + 32, metrics.height() + 20};
}

void DialogGhostButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor hover = m_theme(colours::kSurfaceMuted);
    painter.setPen(QPen(hasFocus() ? m_theme(colours::kPrimary) : m_theme(colours::kBorder), hasFocus() ? 1.5 : 1));
    painter.setBrush(m_fill.follow(m_hover.isOn() || isDown() ? hover : faded(hover, 0)));
    painter.drawRoundedRect(frame, 8, 8);
    painter.setFont(labelFont());
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace oz
