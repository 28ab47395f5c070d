#pragma once
// The heading row of a people table (members, clients), 36 high over the rows: the headings the
// table lays out, those that sort in blue with an arrow up or down while current, the others
// muted; the action column's heading is empty. It stands in the table's horizontal header, so
// it scrolls with nothing and lines up with the rows through the table's one layout.
#include "components/screen_theme.h"
#include "screens/people/sort_field.h"

#include <QHeaderView>

#include <functional>
#include <optional>
#include <vector>

namespace oz::people {

class TableHeading final : public QHeaderView
{
    Q_OBJECT
public:
    static constexpr int kHeight = 36;

    struct Heading {
        QString text;
        std::optional<SortField> sorts;
        QRect cell;
    };

    // The headings of a heading row that fills `row`, left to right.
    using HeadingsIn = std::function<std::vector<Heading>(const QRect &row)>;

    TableHeading(HeadingsIn headings, std::function<void(SortField)> onSort, ScreenTheme theme, QWidget *parent = nullptr);

    void setSort(SortField field, bool ascending);
    [[nodiscard]] SortField sortField() const { return m_field; }
    [[nodiscard]] bool ascending() const { return m_ascending; }
    // The headings shown now, left to right, with their cells.
    [[nodiscard]] std::vector<Heading> headings() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] std::optional<SortField> sortAt(const QPoint &point) const;

    HeadingsIn m_headings;
    std::function<void(SortField)> m_onSort;
    ScreenTheme m_theme;
    SortField m_field = SortField::name;
    bool m_ascending = true;
};

} // namespace oz::people
