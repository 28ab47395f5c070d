#pragma once
// A navigation row still loading: a circle and, expanded, two bars, whose white pulses between
// 0.1 and 0.25, a second each way.
#include "components/skeletons/pulse.h"

namespace oz {

class SidebarItemRowSkeleton final : public PulseBox
{
    Q_OBJECT
public:
    explicit SidebarItemRowSkeleton(bool collapsed, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_collapsed;
};

} // namespace oz
