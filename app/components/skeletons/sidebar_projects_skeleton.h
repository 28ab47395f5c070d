#pragma once
// What the sidebar's pinned-projects area shows while the shell or its pins load: four rows of
// a dot, a name bar and a count, on the navy sidebar.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class SidebarProjectsSkeleton final : public QWidget
{
    Q_OBJECT
public:
    explicit SidebarProjectsSkeleton(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
};

} // namespace oz
