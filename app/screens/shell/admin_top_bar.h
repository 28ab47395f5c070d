#pragma once
// The 60-point bar above the admin shell's workspace: on the overview a greeting with today's
// date, elsewhere where the user is ("Management" / "Projects"); then "New Project" and
// "New Task", and the signed-in user's menu. The greeting and the date are read on the
// toolkit clock when the bar is rendered.
#include "components/screen_theme.h"
#include "screens/shell/admin_view.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QWidget>

#include <functional>
#include <utility>

class QLabel;
class QPushButton;

namespace oz {

// Where a view sits: (section, title); the overview has none.
[[nodiscard]] std::pair<QString, QString> sectionMeta(AdminView view);

class AdminTopBar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 60;

    AdminTopBar(std::function<void()> newTask, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Draws the bar for `currentView`, with the greeting of the time now.
    void render(AdminView currentView);
    [[nodiscard]] AdminView currentView() const { return m_view; }
    [[nodiscard]] int renders() const { return m_renders; }
    // What the bar reads on its left: the greeting line, or "section / title".
    [[nodiscard]] QString leftText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Signs out; the sign-in screen then takes the whole navigation stack.
    QCoro::Task<> signOut();

    std::function<void()> m_newTask;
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
};

} // namespace oz
