#pragma once
// The employees page's department choice: "All departments" (value "all"), then each department
// with a dot in its colour, valued by its name in lower case. It shows the filter when some
// department matches it and "All departments" otherwise, and is tinted blue while a department
// is chosen.
#include "components/screen_theme.h"

#include <QComboBox>
#include <QStringList>

#include <functional>

namespace oz::people {

class EmployeeDepartmentPicker final : public QComboBox
{
    Q_OBJECT
public:
    EmployeeDepartmentPicker(std::function<void(const QString &value)> onChoose, ScreenTheme theme = ScreenTheme::current(),
                             QWidget *parent = nullptr);

    void render(const QStringList &departments, const QString &filter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void(const QString &)> m_onChoose;
    ScreenTheme m_theme;
    QStringList m_departments;
    bool m_rendering = false;
};

} // namespace oz::people
