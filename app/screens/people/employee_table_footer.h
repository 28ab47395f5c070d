#pragma once
// Under the employees table, 36 high: how many employees show of all ("Showing 5 of 12", "1
// employee") and, while a filter narrows the list, a "Clear filters" link.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace oz {
class RoleButton;
}

namespace oz::people {

class EmployeeTableFooter final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 36;

    EmployeeTableFooter(std::function<void()> clearFilters, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(int shown, int total, bool filtered);
    [[nodiscard]] RoleButton *clearButton() const { return m_clear; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QLabel *m_text;
    RoleButton *m_clear;
};

} // namespace oz::people
