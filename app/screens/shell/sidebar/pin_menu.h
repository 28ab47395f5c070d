#pragma once
// The sidebar's pin menus: a popup that behaves as a desktop menu (arrows, Home, End, Enter,
// Escape, the pointer; a choice or a press outside closes it) over a list view of the projects
// not yet pinned, so that thousands of projects make no more widgets than one. It opens as wide
// as the widest entry of its first screenful: the entries below are measured by no one, and an
// entry too long for the menu is cut with an ellipsis.
//
//   auto *menu = new PinMenu({.objectName = "pinAnotherMenu", .emptyText = "All projects pinned",
//                             .dotDiameter = 6, .maximumSize = {220, 300}}, unpinned, this);
//   connect(menu, &PinMenu::chosen, this, [this](const QString &projectId) { ... });
//   menu->popup(button->mapToGlobal(QPoint(0, 12)));
#include "components/app_icon.h"
#include "components/row_list_model.h"
#include "core/models/project_row.h"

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

enum class PinMenuKind { heading, project, divider, footer, empty };

// One entry of the menu: the heading, a project, the divider, the footer or the empty note.
struct PinMenuEntry {
    PinMenuKind kind = PinMenuKind::project;
    ProjectRow project; // a project's entry only
    friend bool operator==(const PinMenuEntry &, const PinMenuEntry &) = default;
};

// An entry's identity: a project's by its id, the others by their kind.
struct PinMenuKey {
    PinMenuKind kind = PinMenuKind::project;
    QString projectId;
    friend bool operator==(const PinMenuKey &, const PinMenuKey &) = default;
};

} // namespace oz

template<>
struct std::hash<oz::PinMenuKey> {
    std::size_t operator()(const oz::PinMenuKey &key) const noexcept { return qHash(key.projectId, std::size_t(key.kind)); }
};

namespace oz {

// The menu's entries: the heading, one row per project, the divider and the footer.
class PinMenuModel final : public RowListModel<PinMenuEntry, PinMenuKey>
{
public:
    using Kind = PinMenuKind;
    enum Role { KindRole = Qt::UserRole + 1, ValueRole, ColourRole };

    PinMenuModel(PinMenuLook look, const std::vector<ProjectRow> &projects, QObject *parent = nullptr);

    // The entries for `projects`, changed in place: only the projects that came or went are
    // rows inserted or removed.
    void setProjects(const std::vector<ProjectRow> &projects);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;

    [[nodiscard]] Kind kindAt(int row) const;
    // The text an entry shows.
    [[nodiscard]] QString textAt(int row) const;
    [[nodiscard]] const PinMenuLook &look() const { return m_look; }

private:
    PinMenuLook m_look;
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
    // would leave it; closing deletes it, unless it is kept.
    void popup(const QPoint &globalTopLeft);
    // Closing only hides the menu, for its owner to open it again: thousands of projects are
    // then not made into a new list, nor a new window, at every opening.
    void keepWhenClosed() { m_kept = true; }
    // Offers `projects` instead, sized to them, with no entry lit and the list at its top.
    void setProjects(const std::vector<ProjectRow> &projects);

    [[nodiscard]] QListView *view() const { return m_view; }
    // The size it is fitted to its entries with, not the list's own guess.
    [[nodiscard]] QSize sizeHint() const override { return m_fitted; }
    [[nodiscard]] PinMenuModel *model() const { return m_model; }

signals:
    // A project's id, or the footer's value; the menu has closed.
    void chosen(const QString &value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void choose(const QModelIndex &index);
    // As tall as all its entries and as wide as the widest of those on screen, within the limit.
    void fitToEntries();

    PinMenuModel *m_model;
    QListView *m_view;
    QSize m_limit;
    QSize m_fitted;
    bool m_kept = false;
};

} // namespace oz
