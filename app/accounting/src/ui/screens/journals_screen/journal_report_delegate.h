#pragma once
// Paints one row of a journal report table across the whole width of its list: a group row as
// a tinted band with its label, a data, subtotal or total row as its cells on the column plan,
// each cell cut with an ellipsis to one line (two in the widest columns); a row's label runs on
// over the empty cells after its first column. All rows are one
// height, so the list lays out 100,000 rows without measuring any.
#include <QStyledItemDelegate>

#include <vector>

class QListView;

namespace oz::accounting {

class JournalReportModel;
struct ReportRow;

inline constexpr int kJournalReportRowHeight = 36;

class JournalReportDelegate final : public QStyledItemDelegate
{
public:
    JournalReportDelegate(const JournalReportModel &model, const QListView &view);

    // The row under the pointer, lit when it opens an entry; -1 for none.
    void setHovered(int row) { m_hovered = row; }
    [[nodiscard]] int hovered() const { return m_hovered; }

    // The background `row` is painted on.
    [[nodiscard]] QColor background(int row) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // Where each cell's text goes across `content`.
    [[nodiscard]] std::vector<QRectF> cellRooms(const ReportRow &row, const QRect &content) const;
    [[nodiscard]] QString fittedCell(const ReportRow &row, int column, qreal room) const;
    [[nodiscard]] QString fittedLabel(const ReportRow &row, qreal rowWidth) const;
    [[nodiscard]] const QFont &cellFont(const ReportRow &row, int column) const;
    void paintGroup(QPainter &painter, const QRect &bounds, const ReportRow &row) const;
    void paintLine(QPainter &painter, const QRect &bounds, const ReportRow &row, int index) const;

    const JournalReportModel &m_model;
    const QListView &m_view;
    QFont m_dataFont;
    QFont m_linkFont;
    QFont m_strongFont;
    QFont m_groupFont;
    int m_hovered = -1;
};

} // namespace oz::accounting
