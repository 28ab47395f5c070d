#pragma once
// The phone Projects tab's body: the organization's projects in the list's order as painted
// rows over a model (colour, name, tasks done of all with a bar, and a pin at the end). A tap
// on a row opens the project; a tap on its pin pins or unpins it.
#include "components/screen_theme.h"
#include "core/models/project_row.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;

namespace oz {

class PhoneListView;

class PhoneProjectListModel final : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { ProjectIdRole = Qt::UserRole + 1, ColourRole, DoneRole, TotalRole, PinnedRole };

    using QAbstractListModel::QAbstractListModel;

    void setProjects(std::vector<ProjectRow> projects, QStringList pinnedIds);
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<ProjectRow> m_projects;
    QStringList m_pinnedIds;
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
