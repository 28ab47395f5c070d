#pragma once
// Paints the clients table's rows, 52 high: the avatar, name and e-mail; the contact name and
// phone ("–" when neither is there); the industry ("–" when none); the status badge; the date
// added; and the edit button at the right of its slot, at the opacity its fade has reached. The
// row's frame eases as the people tables' rows do (painted_frames); a company that is not
// active is drawn at 60 %. The columns follow the table's layout (ClientRowLayout).
#include "components/screen_theme.h"
#include "core/models/company.h"
#include "screens/people/row_highlights.h"
#include "screens/people/client_table_layout.h"

#include <QStyledItemDelegate>

#include <functional>

namespace oz::people {

// How it looks now, as the highlights have eased it.
using ClientRowLook = RowHighlights::Look;

class ClientRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 52;
    static constexpr qreal kInactiveOpacity = 0.6;

    using LookOf = std::function<ClientRowLook(const Company &)>;
    using ColumnsNow = std::function<ClientTableColumns()>;

    ClientRowDelegate(LookOf lookOf, ColumnsNow columns, ScreenTheme theme, QObject *parent = nullptr);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    void paintRow(QPainter &painter, const QRect &row, const Company &company, const ClientRowLook &look) const;

private:
    LookOf m_lookOf;
    ColumnsNow m_columns;
    ScreenTheme m_theme;
};

} // namespace oz::people
