#pragma once
// The bar under a material form: "Cancel" and, twice as wide, the form's save button. While
// the form saves both are disabled and the save button turns a small spinner beside its busy
// label ("Saving…").
#include "components/form_kit/form_icon.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace oz {

class RoleButton;

class MaterialFormFooter final : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        QString saveLabel;
        QString busyLabel;
        KitIcon saveIcon;
        std::function<void()> onCancel;
        std::function<void()> onSave;
    };

    MaterialFormFooter(Look look, ScreenTheme theme, QWidget *parent = nullptr);

    void setBusy(bool busy);

    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
    ScreenTheme m_theme;
    RoleButton *m_cancel;
    RoleButton *m_save;
    QVariantAnimation *m_spin;
};

} // namespace oz
