#include "components/skeletons/overview_skeleton.h"

#include "components/skeletons/skeleton_cards.h"
#include "components/keep_toned.h"
#include "core/theme/scroll_bar_rules.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/layout.h>

#include <QHBoxLayout>
#include <QLayout>
#include <QScrollBar>

namespace oz {
namespace {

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
    content->layout()->setSpacing(0);
    content->layout()->setContentsMargins(20, 20, 20, 20);
    setWidget(content);
    // Transparent by its attributes and slim-barred by a sheet on its bar alone: a sheet on the
    // area would put every card under it through the style-sheet style, the most of the shell's
    // first block.
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    keepStyleSheet(verticalScrollBar(), [theme] { return scrollBarRules(theme(colours::kBorderStrong), QMargins(0, 8, 4, 8)); });
}

} // namespace oz
