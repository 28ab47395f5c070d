/*
 * Stacks rows of pulsing shapes whose name bars differ in width, so that they read as names of
 * different lengths.
 */
#include "components/skeletons/sidebar_projects_skeleton.h"

#include "components/skeletons/pulse.h"

#include <toolkit/layout/layout.h>

#include <QLayout>
#include <QVBoxLayout>

namespace oz {

SidebarProjectsSkeleton::SidebarProjectsSkeleton(ScreenTheme theme, QWidget *parent) : QWidget(parent)
{
    using namespace tk::layout;
    setObjectName(QStringLiteral("sidebarProjectsSkeleton"));
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const int nameWidth : {110, 90, 130, 75}) {
        auto *row = new QWidget(this);
        Row{noMargin, new Pulse(8, 8, true, theme), Space{9}, new Pulse(nameWidth, 11, false, theme), stretch,
            new Pulse(16, 10, false, theme)}
            .attachTo(row);
        // The row has a layout only once attachTo has run, so its margins are set afterwards; with
        // the 11-point bar they make a row at least 25 points high.
        row->layout()->setContentsMargins(10, 7, 10, 7);
        column->addWidget(row);
    }
    setLayout(column);
}

} // namespace oz
