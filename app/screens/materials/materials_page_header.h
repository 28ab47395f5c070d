#pragma once
// The materials workspace's header: the cube, "Materials" and the count of loaded materials
// (none while there are none), and the actions "Reports", "Import CSV" and "Add material".
// Compact, each action is a 32-point square with its icon and its label as the tooltip.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace oz {

class RoleButton;

class MaterialsPageHeader final : public QWidget
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> reports;
        std::function<void()> importCsv;
        std::function<void()> add;
    };

    MaterialsPageHeader(Actions actions, ScreenTheme theme, QWidget *parent = nullptr);

    void render(int total, bool compact);

    [[nodiscard]] QLabel *countPill() const { return m_count; }
    [[nodiscard]] RoleButton *reportsButton() const { return m_reports; }
    [[nodiscard]] RoleButton *importButton() const { return m_import; }
    [[nodiscard]] RoleButton *addButton() const { return m_add; }

private:
    QLabel *m_count;
    RoleButton *m_reports;
    RoleButton *m_import;
    RoleButton *m_add;
};

} // namespace oz
