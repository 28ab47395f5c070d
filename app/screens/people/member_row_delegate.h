#pragma once
// Paints the members table's rows, 52 high: the avatar, name ("YOU" on the user's own row) and
// e-mail; the role badge; the open tasks ("–" when none); the join date; and the edit button at
// the right of the action column, at the opacity its fade has reached. A row's fill and lines
// ease between white, hovered (pale with lines above and below) and selected (pale blue with a
// blue edge at its left). The columns follow the table's layout (MemberRowLayout).
#include "components/screen_theme.h"
#include "core/models/member.h"
#include "screens/people/member_table_layout.h"

#include <QStyledItemDelegate>

#include <functional>

namespace oz::people {

// How one row looks now: each eased from 0 to 1.
struct MemberRowLook {
    qreal hover = 0;
    qreal selected = 0;
    qreal edit = 0; // the edit button's opacity; 0 hides it
    bool editUnderPointer = false;
    bool own = false; // the signed-in user's own row
};

class MemberRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 52;

    using LookOf = std::function<MemberRowLook(const Member &)>;
    using ColumnsNow = std::function<MemberTableColumns()>;

    MemberRowDelegate(LookOf lookOf, ColumnsNow columns, ScreenTheme theme, QObject *parent = nullptr);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Paints `member` into `row` as `look` says: for the delegate, and for a picture of one row.
    void paintRow(QPainter &painter, const QRect &row, const Member &member, const MemberRowLook &look) const;

private:
    LookOf m_lookOf;
    ColumnsNow m_columns;
    ScreenTheme m_theme;
};

} // namespace oz::people
