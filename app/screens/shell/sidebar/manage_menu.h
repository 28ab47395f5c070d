#pragma once
// The sidebar's last row, "Manage": it gathers the administrative views (employees, attendance,
// team, clients, settings) behind one flyout that opens beside the sidebar, and tells which of
// them is shown. The flyout closes on its close button, Escape, a choice, or a click anywhere
// else, which still reaches what was clicked.
#include "components/app_icon.h"
#include "components/menu_panel.h"
#include "screens/shell/admin_view.h"
#include "screens/shell/sidebar/sidebar_row.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QVariantAnimation;

namespace oz {

struct ManageItem {
    AdminView view;
    AppIcon icon;
    QString label;
    QString description;
};

struct ManageGroup {
    QString title;
    std::vector<ManageItem> items;
};

// The groups in order, and the entry of a view (none for the views outside the menu).
[[nodiscard]] const std::vector<ManageGroup> &manageGroups();
[[nodiscard]] std::optional<ManageItem> manageItemFor(AdminView view);

class ManageFlyoutPanel;

class ManageMenu final : public SidebarRow
{
    Q_OBJECT
public:
    static constexpr int kHeight = 33;
    static constexpr int kAnimationMs = 160;
    // Between the row's right edge and the flyout.
    static constexpr int kGap = 10;

    explicit ManageMenu(std::function<void(AdminView)> chooseView, QWidget *parent = nullptr);
    ~ManageMenu() override;

    void render(AdminView currentView, bool collapsed);
    [[nodiscard]] bool isActive() const;
    [[nodiscard]] bool isOpen() const { return m_flyout != nullptr; }
    // The row's text: "Manage", then the open view's entry.
    [[nodiscard]] QString text() const;
    [[nodiscard]] ManageFlyoutPanel *flyout() const { return m_flyout; }

    void toggle();
    void show();
    void close();
    void select(AdminView view);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(AdminView)> m_chooseView;
    AdminView m_view = AdminView::overview;
    bool m_collapsed = false;
    QPointer<ManageFlyoutPanel> m_flyout;
    QVariantAnimation *m_animation;
    bool m_closing = false;
};

// The flyout's card: the groups and their rows, the shown view checked.
class ManageFlyoutPanel final : public MenuPanel
{
    Q_OBJECT
public:
    static constexpr int kWidth = 272;

    ManageFlyoutPanel(AdminView currentView, std::function<void(AdminView)> select, std::function<void()> close,
                      QWidget *parent = nullptr);

    void setProgress(qreal progress);
    [[nodiscard]] qreal progress() const { return m_progress; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_progress = 0;
};

} // namespace oz
