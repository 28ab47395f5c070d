#pragma once
// The head of the employees page, 56 high: the people icon, "Employees", a count pill of all
// employees when there are any, and at the right "Export" and "Add employee": labelled buttons
// on a window wider than 700, icon buttons with those tooltips otherwise.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz::people {

class EmployeesHeader final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    struct Params {
        int total = 0;
        bool narrow = false;
        friend bool operator==(const Params &, const Params &) = default;
    };
    struct Actions {
        std::function<void()> exportList;
        std::function<void()> add;
    };

    EmployeesHeader(Params params, Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const Params &params() const { return m_params; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Params m_params;
    ScreenTheme m_theme;
};

} // namespace oz::people
