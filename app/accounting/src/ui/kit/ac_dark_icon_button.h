#pragma once
// A small icon button on the module's dark surfaces (the setup bar, the sidebar's hint): the
// icon in white at a given strength, a faint white ground under the pointer.
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_tap_target.h"

namespace oz::accounting {

struct AcDarkIconLook {
    int iconSide = 16;
    qreal iconOpacity = 0.85;
};

class AcDarkIconButton final : public AcTapTarget
{
public:
    AcDarkIconButton(AcIcon icon, const QString &tooltip, AcDarkIconLook look, std::function<void()> onTap, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AcIcon m_icon;
    AcDarkIconLook m_look;
};

} // namespace oz::accounting
