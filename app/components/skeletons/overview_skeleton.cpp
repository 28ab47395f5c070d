/*
 * Builds a scrolling column of placeholder cards: five of equal width in a row, then two rows of
 * two chart cards whose width shares swap.
 */
#include "components/skeletons/overview_skeleton.h"

#include "components/skeletons/skeleton_cards.h"
#include "components/slim_scroll_area.h"

#include <toolkit/layout/layout.h>

#include <QHBoxLayout>
#include <QLayout>

namespace oz {
namespace {

// The row has no parent, so the caller must place it in a layout. Shares 5 and 4 split 900 points,
// left after the gap, into 500 and 400.
QHBoxLayout *chartRow(int height, int leftShare, int rightShare, const ScreenTheme &theme)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new ChartCardSkeleton(height, theme), leftShare);
    row->addWidget(new ChartCardSkeleton(height, theme), rightShare);
    return row;
}

} // namespace

OverviewSkeleton::OverviewSkeleton(ScreenTheme theme, QWidget *parent) : QScrollArea(parent)
{
    using namespace tk::layout;
    setObjectName(QStringLiteral("overviewSkeleton"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    auto *kpis = new QHBoxLayout;
    kpis->setContentsMargins(0, 0, 0, 0);
    kpis->setSpacing(12);
    for (int card = 0; card < 5; ++card)
        kpis->addWidget(new KpiCardSkeleton(theme), 1);
    Column{noMargin, kpis, Space{16}, chartRow(180, 5, 4, theme), Space{16}, chartRow(220, 4, 5, theme), stretch}.attachTo(content);
    // Only after attachTo does the content have a layout to adjust; zero spacing leaves each
    // Space{16} as the whole gap.
    content->layout()->setSpacing(0);
    content->layout()->setContentsMargins(20, 20, 20, 20);
    setWidget(content);
    keepSlimScrollBar(this, theme, QMargins(0, 8, 4, 8));
}

} // namespace oz
