#pragma once
// What the shell shows in place of the overview while it starts: a scrolling column of five
// key-figure cards and two rows of chart cards, shaped like the overview, holding no data.
#include "components/screen_theme.h"

#include <QScrollArea>

namespace oz {

class OverviewSkeleton final : public QScrollArea
{
    Q_OBJECT
public:
    explicit OverviewSkeleton(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
};

} // namespace oz
