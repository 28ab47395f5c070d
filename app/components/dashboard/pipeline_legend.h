#pragma once
// The key under the pipeline bar: a dot and "Status · count" for every status with tasks,
// wrapping onto further lines.
#include "core/models/dashboard/admin_overview.h"
#include "components/screen_theme.h"

#include <QStringList>
#include <QWidget>

namespace oz {

class PipelineLegend final : public QWidget
{
    Q_OBJECT
public:
    explicit PipelineLegend(const std::vector<TaskStatusCount> &counts, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] const QStringList &entries() const { return m_entries; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override { return {400, heightForWidth(400)}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the entries out in `width`, painting them when given a painter; returns the height.
    int layOut(int width, QPainter *painter) const;

    QStringList m_entries;
    std::vector<QString> m_statuses;
    ScreenTheme m_theme;
};

} // namespace oz
