#pragma once
// What the board area shows in place of cards, centred: an icon, a title, a line under it and
// one button. The empty board (no printers yet, or none matching) and the failed first load
// are each one of these.
#include "components/role_button.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz {

class PrinterBoardMessage final : public QWidget
{
    Q_OBJECT
public:
    struct Params {
        const char *icon;
        QString title;
        QString text; // may be empty
        QString buttonLabel;
        ButtonRole buttonRole = ButtonRole::outlined;
        std::optional<KitIcon> buttonIcon;
        std::function<void()> onButton;
    };

    PrinterBoardMessage(const QString &objectName, Params params, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] RoleButton *button() const { return m_button; }

private:
    RoleButton *m_button;
};

} // namespace oz
