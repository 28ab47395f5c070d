#pragma once
// The projects table: a header that stays in place ("PROJECT" and the kept columns' labels)
// over a list of painted rows and section headers. The columns are chosen again whenever the
// table's width changes, and the header and every row use the same choice. Rows are painted
// only as they come into view.
#include "components/screen_theme.h"
#include "screens/projects/project_columns.h"
#include "screens/projects/project_items_view.h"

#include <QWidget>

#include <vector>

namespace oz {

class ProjectRowDelegate;

class ProjectTable final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 36;

    ProjectTable(ProjectListModel *model, ProjectItemActions actions, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] const std::vector<ColDef> &columns() const { return m_columns; }
    [[nodiscard]] ProjectItemsView *view() const { return m_view; }
    [[nodiscard]] QWidget *header() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    class Header;
    class RowsView;

    ScreenTheme m_theme;
    std::vector<ColDef> m_columns;
    ProjectRowDelegate *m_delegate;
    Header *m_header;
    ProjectItemsView *m_view;
};

} // namespace oz
