#pragma once
// The key beside a chart: a wrapping row of swatches with their series' labels.
#include "accounting/src/ui/kit/charts/chart_colors.h"

#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

namespace oz::accounting {

class ChartLegend final : public QWidget
{
    Q_OBJECT

public:
    using Item = std::pair<ChartColor, QString>;

    explicit ChartLegend(std::vector<Item> items, QWidget *parent = nullptr);

    [[nodiscard]] const std::vector<Item> &items() const { return m_items; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Each item's box at `width`, in order.
    [[nodiscard]] std::vector<QRectF> arrange(int width) const;

    std::vector<Item> m_items;
};

} // namespace oz::accounting
