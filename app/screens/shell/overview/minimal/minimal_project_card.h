#pragma once
// One project of the minimal dashboard on a 210-point card: its name, its status as the server
// writes it, a slate progress bar and "N% complete". Painted.
#include "components/screen_theme.h"
#include "core/models/dashboard/minimal_overview.h"

#include <QWidget>

namespace oz {

class MinimalProjectCard final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 210;
    static constexpr int kHeight = 100;

    explicit MinimalProjectCard(MinimalProject project, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] const MinimalProject &project() const { return m_project; }
    // The bar's filled share, held within 0 to 1, and the text under it.
    [[nodiscard]] qreal fraction() const;
    [[nodiscard]] QString progressText() const { return QString::number(m_project.progressPct) + QStringLiteral("% complete"); }
    [[nodiscard]] QSize sizeHint() const override { return {kWidth, kHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MinimalProject m_project;
    ScreenTheme m_theme;
};

} // namespace oz
