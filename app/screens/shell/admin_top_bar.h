#pragma once
// The 60-point bar above the admin shell's workspace: on the overview a greeting with today's
// date, elsewhere where the user is ("Management" / "Projects"); then "New Project" and
// "New Task", and the signed-in user's menu. The greeting and the date are read on the
// toolkit clock when the bar is rendered; the user is the one the shell watched.
#include "components/screen_theme.h"
#include "components/user_menu_chip.h"
#include "core/models/user.h"
#include "screens/shell/admin_view.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QLabel;

namespace oz {

// Where a view sits: (section, title); the overview has none.
[[nodiscard]] std::pair<QString, QString> sectionMeta(AdminView view);

class AdminTopBar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 60;

    // What the bar asks of the shell: the task creation panel, and the sign-out (after which the
    // sign-in screen takes the whole navigation stack).
    struct Actions {
        std::function<void()> newTask;
        std::function<void()> newProject;
        UserMenuChip::SignOut signOut;
    };

    explicit AdminTopBar(Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Draws the bar for `currentView` and `user`, with the greeting of the time now.
    void render(AdminView currentView, const std::optional<User> &user);
    [[nodiscard]] AdminView currentView() const { return m_view; }
    // How often the bar was drawn for a view other than the last.
    [[nodiscard]] int renders() const { return m_renders; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitGreeting();
    Actions m_actions;
    ScreenTheme m_theme;
    AdminView m_view = AdminView::overview;
    int m_renders = 0;
    QWidget *m_greeting;
    QLabel *m_word;
    QLabel *m_name;
    QLabel *m_date;
    QWidget *m_breadcrumb;
    QLabel *m_section;
    QLabel *m_separator;
    QLabel *m_title;
    UserMenuChip *m_chip = nullptr;
};

} // namespace oz
