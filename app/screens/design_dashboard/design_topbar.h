#pragma once
// The design dashboard's top bar, 52 points high on the surface with a line below: the
// breadcrumb ("Design Board", then "›" and the chosen project when the list holds it), the
// 200 × 30 task search, the three quick-filter chips and, when someone is signed in, the user
// chip (initials and short name; it has no action). Each keystroke and chip goes to the page.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "core/models/user.h"
#include "screens/design_dashboard/design_dashboard_rules.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace oz {

class DesignFilterChip;

class DesignTopbar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 52;
    static constexpr QSize kSearchSize{200, 30};

    struct Actions {
        std::function<void(DesignTaskFilter filter)> onFilter;
        std::function<void(const QString &text)> onSearch;
    };

    DesignTopbar(std::optional<User> user, Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // The project found in the list for the selected id, or none.
    void render(const ProjectRow &selectedProject, DesignTaskFilter filter);

    [[nodiscard]] QLineEdit *searchField() const { return m_search; }
    [[nodiscard]] DesignFilterChip *chip(DesignTaskFilter filter) const { return m_chips[size_t(filter)]; }
    // The user chip, null when no one is signed in.
    [[nodiscard]] QWidget *userChip() const { return m_userChip; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QWidget *buildUserChip(const User &user);

    Actions m_actions;
    ScreenTheme m_theme;
    QLabel *m_crumbRoot;
    QLabel *m_crumbProject;
    QLineEdit *m_search;
    std::array<DesignFilterChip *, 3> m_chips{};
    QWidget *m_userChip = nullptr;
    // The first look of the chips is taken at once.
    bool m_rendered = false;
};

} // namespace oz
