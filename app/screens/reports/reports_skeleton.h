#pragma once
// What the material reports show below their top bar until the first report is computed:
// grey bones laid out like the report body (four figure cards; a line chart beside a ring; two
// bar lists of 6 and 5 bars; a table of 5 rows; a stock list of 6 lines; a table of 8 rows with
// a caption row), all swept by the light band of one ShimmerScope.
#include "components/screen_theme.h"

#include <QScrollArea>

namespace oz {

class ShimmerScope;

class ReportsSkeleton final : public QScrollArea
{
    Q_OBJECT
public:
    explicit ReportsSkeleton(ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] ShimmerScope *scope() const { return m_scope; }

private:
    ShimmerScope *m_scope;
};

} // namespace oz
