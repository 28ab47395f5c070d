#pragma once
// The terms of claiming a private e-mail domain, with the box to agree to them and the button
// that claims. It keeps no flag of its own: the claim screen holds whether the box is ticked,
// so closing and opening the dialog again shows it as it was left.
#include "components/screen_theme.h"

#include <QWidget>

class QCheckBox;

namespace oz {

class RoleButton;

class DomainGuidelineDialog final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 460;

    explicit DomainGuidelineDialog(bool agreed, ScreenTheme theme = {}, QWidget *parent = nullptr);

    // Shows the box ticked or not, and the button enabled only when ticked.
    void setAgreed(bool agreed);

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void agreeToggled(bool agreed);
    void acceptRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QCheckBox *m_agree;
    RoleButton *m_accept;
};

} // namespace oz
