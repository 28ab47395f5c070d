#include "screens/task_panel/delete_button.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {
namespace {

constexpr int kDeleteIconSide = 18;

} // namespace

DeleteButton::DeleteButton(ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(std::move(theme))
    , m_hover(this)
{
    setObjectName(QStringLiteral("deleteTaskButton"));
    setAccessibleName(QStringLiteral("Delete task"));
    setToolTip(QStringLiteral("Delete task"));
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void DeleteButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hovered = m_hover.isOn();
    if (hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kDangerSoft));
        painter.drawRoundedRect(QRectF(rect()), radius::k6, radius::k6);
    }
    const qreal inset = (kSide - kDeleteIconSide) / 2.0;
    paintAppIcon(painter, AppIcon::Delete, QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                 m_theme(hovered ? colours::kDanger : colours::kInkMuted));
}

} // namespace oz
