#pragma once
// The back button of a pushed phone page: Apple, a chevron and the label of the page below in
// the accent; Material, an arrow in slate with the label as its tooltip. A press closes the
// page in its navigator.
#include "components/phone_kit/phone_look.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class MobileBackButton final : public QAbstractButton
{
    Q_OBJECT
public:
    MobileBackButton(const QString &previousPageTitle, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QString label() const { return m_label; }
    [[nodiscard]] QColor inkColour() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
    ScreenTheme m_theme;
    PhoneLook m_look;
};

} // namespace oz
