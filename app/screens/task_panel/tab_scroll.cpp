/*
 * Builds a frameless vertical scroller whose column ends in a stretch, so added views pile up at
 * the top and spare height falls below them. The constructor puts that stretch in, and every later
 * insertion relies on it staying last.
 */
#include "screens/task_panel/tab_scroll.h"

#include "components/slim_scroll_area.h"
#include "core/theme/theme_tokens.h"

#include <QVBoxLayout>

namespace oz {

TabScroll::TabScroll(ScreenTheme theme, QWidget *parent) : QScrollArea(parent), m_column(nullptr)
{
    setObjectName(QStringLiteral("tabScroll"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("tabColumn"));
    m_column = new QVBoxLayout(column);
    m_column->setContentsMargins(0, 0, 0, space::k40);
    m_column->setSpacing(0);
    m_column->addStretch(1);
    setWidget(column);
    // The panel's ground shows through: white beside the desktop page, the page's own on a phone.
    viewport()->setAutoFillBackground(false);
    column->setAutoFillBackground(false);
    keepSlimScrollBar(this, std::move(theme));
}

void TabScroll::add(QWidget *view)
{
    // Index count() - 1 is the stretch's own place: the first view goes in at 0, the next at 1.
    m_column->insertWidget(m_column->count() - 1, view);
}

} // namespace oz
