#pragma once
// What the overview page asks of the role dashboard it shows: to render each new answer in
// place, and to take the narrow layout (a window at most 700 points wide) or the wide one.
#include "core/models/dashboard/overview_response.h"

#include <QWidget>

namespace oz {

class OverviewRoleView : public QWidget
{
public:
    using QWidget::QWidget;

    // Called only with an answer that carries the view's own section.
    virtual void render(const OverviewResponse &response) = 0;
    virtual void setNarrow(bool narrow) = 0;
};

} // namespace oz
