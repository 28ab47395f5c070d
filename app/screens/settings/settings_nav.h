#pragma once
// The settings page's navigation column on a wide window, 232 wide: the "Settings" header, the
// Account and Workspace groups of items, and at the bottom the signed-in user (initials, name
// and e-mail, each cut with an ellipsis) over the danger-styled "Sign out". The page keeps the
// selection and tells the column; a click reports the section, or the sign-out.
#include "components/app_icon.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"
#include "core/models/user.h"
#include "screens/settings/settings_section.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class QVBoxLayout;

namespace oz::settings {

// One item of the column: its icon and label; the selected one bolder with an accent icon on
// a tint, a hovered one tinted; the danger item red under the pointer and never selected.
class NavItem final : public QAbstractButton
{
public:
    // `drawing`, when given, is painted in place of `icon`.
    NavItem(AppIcon icon, const char *drawing, const QString &label, bool danger, ScreenTheme theme, QWidget *parent = nullptr);

    void setSelected(bool selected);
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AppIcon m_icon;
    const char *m_drawing;
    bool m_danger;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    bool m_selected = false;
};

class SettingsNav final : public QWidget
{
public:
    static constexpr int kWidth = 232;

    SettingsNav(std::function<void(Section)> onSelect, std::function<void()> onSignOut, ScreenTheme theme, QWidget *parent = nullptr);

    void setSelected(Section section);
    // The footer's user; none (a sign-out on its way) shows no one.
    void setUser(const std::optional<User> &user);
    [[nodiscard]] NavItem *item(Section section) const { return m_items.at(section); }
    [[nodiscard]] NavItem *signOutItem() const { return m_signOut; }
    [[nodiscard]] QWidget *footer() const { return m_footer; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    std::map<Section, NavItem *> m_items;
    QWidget *m_footer;
    QWidget *m_userRow = nullptr;
    QVBoxLayout *m_footerColumn;
    NavItem *m_signOut;
};

} // namespace oz::settings
