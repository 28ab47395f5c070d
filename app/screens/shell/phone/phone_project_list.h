#pragma once
// The phone Projects tab's body: the organization's projects in the list's order as painted
// rows over a model (colour, name, tasks done of all with a bar, and a pin at the end), each
// project's row kept from one list to the next so the list keeps its scroll place. A tap
// on a row opens the project; a tap on its pin pins or unpins it.
#include "components/screen_theme.h"
#include "components/row_list_model.h"
#include "core/models/project_row.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;

namespace oz {

class PhoneListView;

// One project of the list and whether it is pinned.
struct PhoneProjectListRow {
    ProjectRow project;
    bool pinned = false;

    friend bool operator==(const PhoneProjectListRow &, const PhoneProjectListRow &) = default;
};

// The projects as rows, each matched by its id from one list to the next.
class PhoneProjectListModel final : public RowListModel<PhoneProjectListRow, QString>
{
public:
    enum Role { ProjectIdRole = Qt::UserRole + 1, ColourRole, DoneRole, TotalRole, PinnedRole };

    explicit PhoneProjectListModel(QObject *parent = nullptr);

    void setProjects(const std::vector<ProjectRow> &projects, const QStringList &pinnedIds);
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
};

class PhoneProjectList final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPinWidth = 48; // the tap area of a row's pin, at its end

    struct Actions {
        std::function<void(const QString &projectId)> open;
        std::function<void(const QString &projectId)> togglePin;
    };

    explicit PhoneProjectList(Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const std::vector<ProjectRow> &projects, const QStringList &pinnedIds);
    [[nodiscard]] PhoneProjectListModel *model() const { return m_model; }
    [[nodiscard]] PhoneListView *view() const { return m_view; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Actions m_actions;
    QPoint m_pressAt; // where the last press on the list fell, to tell a pin from its row
    ScreenTheme m_theme;
    PhoneProjectListModel *m_model;
    PhoneListView *m_view;
    QLabel *m_empty;
};

} // namespace oz
