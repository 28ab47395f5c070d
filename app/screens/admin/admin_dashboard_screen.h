#pragma once
// The administrator's one-page dashboard: the header with today's date and the search box, and
// below it either the overview sections or the search across tasks, projects, printers and
// people. It starts the six loads on opening without waiting for them and redraws whenever a
// holder publishes; a holder whose load fails keeps its lists, so the sections show their empty
// states. The shortcut button floats over the page; a click on the background clears the focus
// and closes it.
#include "components/screen_theme.h"
#include "screens/admin/new_project_sheet.h"
#include "core/models/member.h"
#include "core/models/printer.h"
#include "core/models/project_row.h"
#include "core/models/task_row.h"
#include "core/models/user.h"

#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QGraphicsOpacityEffect;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace oz {

class AdminSearchView;
class DashboardActionsFabHelper;
class DashboardFabMount;

class AdminDashboardScreen final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFadeMs = 220;
    static constexpr int kFocusLookMs = 200;

    explicit AdminDashboardScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~AdminDashboardScreen() override;

    [[nodiscard]] QLineEdit *searchBox() const { return m_search; }
    [[nodiscard]] QToolButton *clearButton() const { return m_clear; }
    // Whether the main area shows the search rather than the overview.
    [[nodiscard]] bool showsSearch() const;
    // Whether the main area is still fading in after a switch.
    [[nodiscard]] bool isFading() const;
    [[nodiscard]] DashboardActionsFabHelper &fabHelper() const { return *m_fabHelper; }
    [[nodiscard]] NewProjectSheet *newProjectSheet() const { return m_sheet; }
    // The search side while it is shown, else nullptr.
    [[nodiscard]] AdminSearchView *searchView() const;
    void showNewProjectSheet();
    void clearSearch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void startLoads();
    void render();
    void setSearchFocused(bool focused);
    void styleSearchBox();
    void openRoute(const QString &name, const std::any &arguments = {});

    tk::Ref m_ref;
    ScreenTheme m_theme;
    std::vector<TaskRow> m_tasks;
    std::vector<TaskRow> m_todaysSchedule;
    std::vector<ProjectRow> m_projects;
    std::vector<Printer> m_printers;
    std::vector<Member> m_members;
    bool m_searchFocused = false;
    QString m_query;
    std::optional<bool> m_shownSearch; // what the main area last showed, for the cross-fade
    QLineEdit *m_search;
    QToolButton *m_clear;
    QLabel *m_searchIcon;
    QWidget *m_searchFrame;
    QScrollArea *m_scroll;
    QVBoxLayout *m_mainColumn;
    QWidget *m_main = nullptr;
    QPointer<AdminSearchView> m_searchView; // m_main while it shows the search
    std::unique_ptr<DashboardActionsFabHelper> m_fabHelper;
    // Goes before the helper, whose animation its button drives.
    std::unique_ptr<DashboardFabMount> m_fabMount;
    QPointer<NewProjectSheet> m_sheet;
};

} // namespace oz
