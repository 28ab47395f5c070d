#pragma once
// A financial statement: a heading row of one or two column titles, then its lines, painted
// row by row (only the rows in view), so a statement of thousands of lines opens at once.
// Headings are in capitals and carry no figure; subtotals and the final figure are bold over a
// rule, the final one with a double rule below. A line with an account shows a hand, tints
// while hovered and opens the account's ledger on a click; the others do not react.
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/screens/reports/statement_line.h"

#include <QAbstractScrollArea>
#include <QStringList>

#include <optional>
#include <vector>

namespace oz::accounting {

class StatementView final : public QAbstractScrollArea
{
    Q_OBJECT
public:
    StatementView(std::vector<StatementLine> lines, Money money, QStringList headings, QWidget *parent = nullptr);

    [[nodiscard]] const std::vector<StatementLine> &lines() const { return m_lines; }
    [[nodiscard]] const QStringList &headings() const { return m_headings; }
    [[nodiscard]] int figureColumns() const { return m_headings.size() >= 2 ? 2 : 1; }
    // The line under `point` of the viewport; none over the heading row or below the last.
    [[nodiscard]] std::optional<int> lineAt(QPoint point) const;
    [[nodiscard]] std::optional<int> hoveredLine() const { return m_hovered; }
    [[nodiscard]] int contentHeight() const;
    // The width of a figure cell at the view's width.
    [[nodiscard]] int figureWidth() const;
    // Lines painted by the last paint, for checking that only the visible ones are.
    [[nodiscard]] int paintedLines() const { return m_painted; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void updateScrollRange();
    void setHovered(std::optional<int> line);
    void paintHeadingRow(QPainter &painter, int top) const;
    void paintLine(QPainter &painter, const StatementLine &line, int top, int height, bool hovered) const;
    void paintFigure(QPainter &painter, const StatementLine &line, qint64 amount, int right, int top, int height) const;

    std::vector<StatementLine> m_lines;
    Money m_money;
    QStringList m_headings;
    std::vector<int> m_tops; // cumulative: m_tops[i] is the top of line i, m_tops.back() the end
    std::optional<int> m_hovered;
    int m_painted = 0;
};

} // namespace oz::accounting
