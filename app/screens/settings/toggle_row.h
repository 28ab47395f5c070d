#pragma once
// A title and a description with a switch at the end. When enabled, a click on the switch or
// anywhere on the row asks for the opposite value; when not, nothing reacts.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz::settings {

class ToggleRow final : public QWidget
{
public:
    struct Params {
        QString title;
        QString description;
        bool value = false;
        bool enabled = true;
        bool last = false;
        std::function<void(bool)> onChanged;
    };

    ToggleRow(Params params, ScreenTheme theme, QWidget *parent = nullptr);

    void setValue(bool value);
    // Whether the row reacts; an inactive one keeps a plain pointer.
    void setInteractive(bool interactive);
    [[nodiscard]] bool value() const { return m_params.value; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Params m_params;
    ScreenTheme m_theme;
};

} // namespace oz::settings
