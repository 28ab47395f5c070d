#pragma once
// What the materials workspace shows in the table's place when there is no row: an icon tile,
// a title, a line of text and one button, centred. The empty views ("No materials yet", "No
// matching materials") and the failed first load ("Couldn't load materials") are made of it,
// and, boxed in light grey with smaller type, the drawer's word on a material's batches.
#include "components/form_kit/form_icon.h"
#include "components/role_button.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace oz {

class MaterialsMessage final : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        const char *icon = nullptr;
        QString title;
        QString text;
        QString buttonLabel;
        ButtonRole buttonRole = ButtonRole::outlined;
        std::optional<KitIcon> buttonIcon;
        std::function<void()> onButton;
        bool boxed = false;
    };

    MaterialsMessage(const QString &objectName, const Look &look, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] RoleButton *button() const { return m_button; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    bool m_boxed;
    RoleButton *m_button;
};

} // namespace oz
