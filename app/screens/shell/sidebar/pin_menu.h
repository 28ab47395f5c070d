#pragma once
// The sidebar's pin menus: a popup that behaves as a desktop menu (arrows, Home, End, Enter,
// Escape, the pointer; a choice or a press outside closes it) over a list view of the projects
// not yet pinned, so that thousands of projects make no more widgets than one.
//
//   auto *menu = new PinMenu({.objectName = "pinAnotherMenu", .emptyText = "All projects pinned",
//                             .dotDiameter = 6, .maximumSize = {220, 300}}, unpinned, this);
//   connect(menu, &PinMenu::chosen, this, [this](const QString &projectId) { ... });
//   menu->popup(button->mapToGlobal(QPoint(0, 12)));
#include "components/app_icon.h"
#include "core/models/project_row.h"

#include <QAbstractListModel>
#include <QFrame>
#include <QSize>

#include <optional>
#include <vector>

class QListView;

namespace oz {

// The entry below the projects, after a divider, while any project is offered.
struct PinMenuFooter {
    QString text;
    AppIcon icon = AppIcon::Fullscreen;
    QString value; // what `chosen` reports for it
};

struct PinMenuLook {
    QString objectName;
    QString heading;   // a disabled first entry above the projects, or none
    QString emptyText; // the one, disabled, entry when no project is offered
    int dotDiameter = 6;
    QSize maximumSize;
    std::optional<PinMenuFooter> footer;
};

// The menu's entries: the heading, one row per project, the divider and the footer.
class PinMenuModel final : public QAbstractListModel
{
    Q_OBJECT
public:
    enum class Kind { heading, project, divider, footer, empty };
    enum Role { KindRole = Qt::UserRole + 1, ValueRole, ColourRole };

    PinMenuModel(PinMenuLook look, std::vector<ProjectRow> projects, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;

    [[nodiscard]] Kind kindAt(int row) const;
    [[nodiscard]] const PinMenuLook &look() const { return m_look; }

private:
    [[nodiscard]] int firstProjectRow() const { return m_look.heading.isEmpty() ? 0 : 1; }

    PinMenuLook m_look;
    std::vector<ProjectRow> m_projects;
};

class PinMenu final : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 34;
    static constexpr int kDividerHeight = 9;
    static constexpr int kPadding = 4;

    PinMenu(PinMenuLook look, std::vector<ProjectRow> projects, QWidget *parent = nullptr);

    // Shows the menu with its top-left corner at `globalTopLeft`, moved onto the screen if it
    // would leave it; closing deletes it.
    void popup(const QPoint &globalTopLeft);

    [[nodiscard]] QListView *view() const { return m_view; }
    [[nodiscard]] PinMenuModel *model() const { return m_model; }

signals:
    // A project's id, or the footer's value; the menu has closed.
    void chosen(const QString &value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void choose(const QModelIndex &index);

    PinMenuModel *m_model;
    QListView *m_view;
};

} // namespace oz
