#pragma once
// The printer workspace's top bar: the printer tile, "Printers" (with its subtitle unless
// compact), the board or floor-plan toggle and the add button, which is a square plus when
// compact.
#include "components/role_button.h"
#include "components/screen_theme.h"
#include "screens/printers/printer_view_toggle.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace oz {

class PrinterTopBar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 58;

    struct Actions {
        std::function<void(PrinterViewMode)> chooseView;
        std::function<void()> add;
    };

    PrinterTopBar(Actions actions, ScreenTheme theme, QWidget *parent = nullptr);

    void render(PrinterViewMode mode, bool compact);
    [[nodiscard]] PrinterViewToggle *toggle() const { return m_toggle; }
    [[nodiscard]] RoleButton *addButton() const { return m_add; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QLabel *m_subtitle;
    PrinterViewToggle *m_toggle;
    RoleButton *m_add;
    bool m_compact = false;
};

} // namespace oz
