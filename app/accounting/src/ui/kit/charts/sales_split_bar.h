#pragma once
// How sales split into cost of sales, other expenses and what was kept, as one bar over the full
// width with the three figures below it; where more was spent than sold, a marker shows where
// sales end. The segments grow over 700 ms when the bar is first shown.
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/charts/chart_colors.h"

#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace oz::accounting {

class ChartGrowth;
class SplitBarStat;

class SalesSplitBar final : public QWidget
{
    Q_OBJECT

public:
    // All three in one unit: period totals, or amounts per a fixed amount of sales.
    SalesSplitBar(qint64 sales, qint64 costOfSales, qint64 otherExpenses, Money money, QWidget *parent = nullptr);

    [[nodiscard]] qreal progress() const;
    // The three figures below the bar, in order.
    [[nodiscard]] const std::vector<SplitBarStat *> &stats() const { return m_stats; }
    // Where the marker of the end of sales stands, when more was spent than sold.
    [[nodiscard]] std::optional<qreal> markerX() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Split {
        qint64 sales = 0;
        qint64 cost = 0;
        qint64 other = 0;

        [[nodiscard]] qint64 spent() const { return cost + other; }
        [[nodiscard]] qint64 kept() const { return sales - spent(); }
        [[nodiscard]] qint64 scale() const { return std::max(sales, spent()); }
    };

    void showStats();
    void paintSegments(QPainter &painter, const QRectF &track) const;

    Split m_split;
    Money m_money;
    ChartGrowth *m_growth;
    std::vector<SplitBarStat *> m_stats;
};

// One figure under the split bar: a swatch beside its label, its amount and its share of sales.
class SplitBarStat final : public QWidget
{
    Q_OBJECT

public:
    explicit SplitBarStat(QWidget *parent = nullptr);

    struct Figure {
        QString label;
        ChartColor swatch = nullptr;
        QString amount;
        QString share;
        // The amount's own colour, when it is not the ordinary one.
        ChartColor valueColor = nullptr;

        friend bool operator==(const Figure &, const Figure &) = default;
    };

    [[nodiscard]] const Figure &figure() const { return m_figure; }
    void setFigure(Figure figure);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Figure m_figure;
};

} // namespace oz::accounting
