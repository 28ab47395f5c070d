#pragma once
// What an accounting table is whatever its row type (AcTable<Row> adds the rows): one bordered
// frame with a header that sorts by a click, the rows as a list view over a model painted by
// one delegate (no widget per row), an optional totals footer and the count line. Rows are
// zebra-striped by shown position, lit under the pointer when a click opens them and while
// their menu is open, faded when dimmed. `shrinkWrap` makes the table exactly as tall as its
// rows for a page that scrolls as a whole; otherwise the rows scroll inside it. At phone width
// a table narrower than its columns need keeps that width and scrolls sideways. Person cells
// paint their initials in the colour of the member the page hands over, and resting the
// pointer on one's disc opens the person's card (closed again when the rows scroll).
#include "accounting/src/domain/member.h"
#include "accounting/src/ui/kit/ac_column.h"
#include "accounting/src/ui/kit/ac_row_action.h"
#include "accounting/src/ui/kit/ac_table_footer.h"
#include "accounting/src/ui/kit/ac_table_sort.h"

#include <toolkit/state/async_value.h>

#include <QCoro/QCoroTask>
#include <QHash>
#include <QWidget>

#include <optional>
#include <vector>

class QAbstractItemModel;
class QListView;
class QScrollArea;
class QStackedLayout;

namespace oz::accounting {

class AcPersonCardHover;
class AcPhoneWatch;

struct AcTableShape {
    std::vector<AcColumnLook> columns;
    bool tappable = false;
    bool hasActions = false;
    bool actionsLater = false; // the menu is fetched first (actionsLaterAt)
    std::optional<AcTableFooter> footer;
    QWidget *empty = nullptr; // taken over; none: "No records"
    bool shrinkWrap = false;
    bool showCount = true;
    QString noun = QStringLiteral("record");
};

// A row menu with nothing in it, ready at once.
[[nodiscard]] QCoro::Task<std::vector<AcRowAction>> acNoRowActions();

inline constexpr int kAcTableRowHeight = 37; // 36 and the line below
inline constexpr int kAcTableHeaderHeight = 32;
// The room a cell keeps at each side of what it paints.
inline constexpr int kAcTableCellPadding = 12;

class AcTableView : public QWidget
{
public:
    [[nodiscard]] const AcSort &sort() const { return m_sort; }
    [[nodiscard]] QString countLine() const;
    [[nodiscard]] bool showsCountLine() const;
    [[nodiscard]] int minimumTableWidth() const { return acTableMinimumWidth(m_shape.columns); }
    // Whether the frame scrolls sideways for the width it is drawn at.
    [[nodiscard]] bool scrollsSideways() const;

    // The shown row's background, as the delegate paints it.
    [[nodiscard]] QColor rowBackground(int shownRow) const;
    [[nodiscard]] bool isHighlighted(int shownRow) const;

    [[nodiscard]] QWidget *header() const { return m_header; }
    [[nodiscard]] QListView *body() const { return m_body; }
    // Where the header cell of `column` is, in the header's coordinates.
    [[nodiscard]] QRect headerCell(int column) const;
    // Where shown row `shownRow` is, in the body's viewport (empty while it is out of view).
    [[nodiscard]] QRect rowRect(int shownRow) const;

    void setFooter(std::optional<AcTableFooter> footer);

    // The organization's members by name, as the page watches them: person cells take their
    // colours from them and their cards the role and e-mail.
    void setMembers(const tk::AsyncValue<QHash<QString, Member>> &members);
    // Where shown row `shownRow` paints the disc of its person cell in `column`, in the body's
    // viewport; empty when that cell names no one or is out of view.
    [[nodiscard]] QRect personDisc(int shownRow, int column) const;

    // Rows painted since the last reset: a scroll step paints only the rows coming into view.
    [[nodiscard]] int paintedRows() const { return m_paintedRows; }
    void resetPaintedRows() { m_paintedRows = 0; }

    // The cells shown row `shownRow` paints; none past the end.
    [[nodiscard]] std::vector<AcCell> shownCells(int shownRow) const { return cellsAt(shownRow); }

    // Paints shown row `shownRow` across `bounds`; the delegate's one job.
    void paintRow(QPainter &painter, const QRect &bounds, int shownRow);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    explicit AcTableView(AcTableShape shape, QWidget *parent = nullptr);

    // Owned by the subclass, which keeps it in shown order.
    void setModel(QAbstractItemModel *model);
    // After the shown rows changed: the count line, the empty view and a wrapped height.
    void rowsShown(int count);

    [[nodiscard]] virtual std::vector<AcCell> cellsAt(int shownRow) const = 0;
    [[nodiscard]] virtual bool dimmedAt(int shownRow) const = 0;
    virtual void tapped(int shownRow) = 0;
    // A click on the cell of a tappable column.
    virtual void tappedCell(int shownRow, int column) = 0;
    [[nodiscard]] virtual std::vector<AcRowAction> actionsAt(int shownRow) = 0;
    [[nodiscard]] virtual QCoro::Task<std::vector<AcRowAction>> actionsLaterAt(int shownRow) = 0;
    // The sort changed: show the rows in its order.
    virtual void resort() = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class AcTableHeader;
    void onHeaderClicked(int column);
    void openMenu(int shownRow, QPoint global);
    QCoro::Task<> openMenuLater(int shownRow, QPoint global, int ask);
    void showMenu(int shownRow, QPoint global, std::vector<AcRowAction> actions);
    // The column under `x` of the body's viewport, or -1.
    [[nodiscard]] int columnAt(int x) const;
    void setHovered(int shownRow);
    // The pointer moved to `pos` of the body's viewport: onto a person's disc or off it.
    void hoverPerson(QPoint pos);
    void repaintRow(int shownRow);
    void fitHeight();
    void arrange(bool phone);

    AcTableShape m_shape;
    AcSort m_sort;
    int m_count = 0;
    int m_hovered = -1;
    int m_menuRow = -1;
    int m_menuAsks = 0; // only the newest right click's menu opens
    int m_paintedRows = 0;
    QScrollArea *m_sideways;
    QWidget *m_frame;
    QWidget *m_header;
    QStackedLayout *m_bodyOrEmpty;
    QListView *m_body;
    QWidget *m_footer;
    QWidget *m_countLine;
    AcPhoneWatch *m_watch;
    AcPersonCardHover *m_personHover;
};

} // namespace oz::accounting
