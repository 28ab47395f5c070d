#pragma once
// Paints the projects table's items: the section headers ("Pinned", "All projects", 40 points)
// and the project rows (52 points), whose cells follow the table's kept columns. The geometry
// is one function, so that painting, hit-testing and tooltips agree on where the buttons are.
#include "components/screen_theme.h"
#include "screens/projects/project_columns.h"

#include <QStyledItemDelegate>

#include <vector>

namespace oz {

class ProjectRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 52;
    static constexpr int kSectionHeight = 40;
    static constexpr int kSidePadding = 16;

    struct Geometry {
        QRectF project;  // the name over the client names
        std::vector<std::pair<ColDef, QRectF>> cells;
        QRect pin;       // the actions cell's buttons; empty without that cell
        QRect more;
    };

    explicit ProjectRowDelegate(ScreenTheme theme, QObject *parent = nullptr);

    void setColumns(std::vector<ColDef> columns) { m_columns = std::move(columns); }
    [[nodiscard]] const std::vector<ColDef> &columns() const { return m_columns; }
    [[nodiscard]] static Geometry geometry(const QRect &row, const std::vector<ColDef> &columns);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    ScreenTheme m_theme;
    std::vector<ColDef> m_columns;
};

} // namespace oz
