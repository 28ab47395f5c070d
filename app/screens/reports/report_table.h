#pragma once
// A table of the material reports: an optional caption row (small bold grey upper-case captions
// with widened spacing), a divider, then the rows, a list view over a model painted by a
// delegate, as tall as its rows so the report's column scrolls them. The columns share the
// width by their weights after a fixed margin at both ends; `columnRects` places header and
// cells alike.
#include "components/screen_theme.h"

#include <QListView>
#include <QStringList>
#include <QWidget>

#include <vector>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QStyleOptionViewItem;

namespace oz {

class ClockTween;

inline constexpr int kReportTableMargin = 12;

[[nodiscard]] std::vector<QRect> columnRects(const QRect &row, const std::vector<int> &weights);

class ReportRowsView final : public QListView
{
    Q_OBJECT
public:
    static constexpr int kFillMs = 700;

    ReportRowsView(QAbstractItemModel *model, QAbstractItemDelegate *delegate, int rowHeight, int spacing, QWidget *parent = nullptr);

    // Grows the rows' bars from nothing over 700 ms on the toolkit clock.
    void growFills();
    // How far the bars have grown, 0..1; 1 for rows whose bars do not grow.
    [[nodiscard]] double fillProgress() const;

private:
    void fitRows();

    int m_rowHeight;
    int m_spacing;
    ClockTween *m_fill = nullptr;
};

// The fill progress of the rows view a delegate paints into.
[[nodiscard]] double reportFillProgress(const QStyleOptionViewItem &option);

class ReportTable final : public QWidget
{
    Q_OBJECT
public:
    // No captions: the rows alone.
    ReportTable(QStringList captions, std::vector<int> weights, ReportRowsView *rows, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] ReportRowsView *rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_captions;
    std::vector<int> m_weights;
    ReportRowsView *m_rows;
    ScreenTheme m_theme;
};

} // namespace oz
