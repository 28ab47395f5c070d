/*
 * Sizes and paints the sidebar column from the last inputs it was given. `render` stores them,
 * sets the width, adds or removes the skeleton and asks for a repaint.
 */
#include "screens/admin_desktop/admin_sidebar_slot.h"

#include "components/skeletons/sidebar_projects_skeleton.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QVBoxLayout>

namespace oz {

AdminSidebarSlot::AdminSidebarSlot(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("adminSidebar"));
    setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 72, 0, 0);
    column->addStretch();
}

void AdminSidebarSlot::render(const Inputs &inputs)
{
    // The counter lets the first call through even when its inputs equal the defaults, which
    // already say loading and so need the skeleton built.
    if (m_renders > 0 && inputs == m_inputs)
        return;
    ++m_renders;
    m_inputs = inputs;
    setFixedWidth(inputs.collapsed ? kCollapsedWidth : kWidth);
    if (inputs.loading && !m_projectsSkeleton) {
        m_projectsSkeleton = new SidebarProjectsSkeleton(m_theme);
        // Index 0 puts it above the stretch, which keeps it at the top.
        static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_projectsSkeleton);
    } else if (!inputs.loading && m_projectsSkeleton) {
        // Deleting the widget also removes it from the layout.
        delete m_projectsSkeleton;
        m_projectsSkeleton = nullptr;
    }
    update();
}

void AdminSidebarSlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme.pick(colours::kSidebarLight, colours::kSidebarDark));
    if (m_theme.dark())
        painter.fillRect(QRect(width() - 1, 0, 1, height()), QColor::fromRgba(colours::kSidebarEdgeDark));
}

} // namespace oz
