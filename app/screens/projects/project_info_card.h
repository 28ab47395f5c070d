#pragma once
// The project page's "Basic Information" card: its title over label-and-value rows, the label
// on the left and the value on the right in its own colour, cut with an ellipsis where the
// width runs out. It shows the rows the page hands it.
#include "components/surface_card.h"
#include "screens/projects/project_screen_rules.h"

#include <vector>

namespace oz {

class ProjectInfoCard final : public SurfaceCard
{
    Q_OBJECT
public:
    explicit ProjectInfoCard(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setRows(std::vector<ProjectInfoRow> rows);
    [[nodiscard]] const std::vector<ProjectInfoRow> &rows() const { return m_rows; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<ProjectInfoRow> m_rows;
};

} // namespace oz
