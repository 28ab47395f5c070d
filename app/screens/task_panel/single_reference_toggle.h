#pragma once
// The line "Use a single reference for all sizes" of the print spec editor: a filled blue check
// circle while the mode is on, an empty grey circle while it is off, cross-fading over 150 ms.
// A click reports the wish to flip; the editor sets the new state.
#include "components/screen_theme.h"

#include <QAbstractButton>

class QVariantAnimation;

namespace oz {

class SingleReferenceToggle final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kFadeMs = 150;

    explicit SingleReferenceToggle(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setOn(bool on);
    [[nodiscard]] bool isOn() const { return m_on; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    bool m_on = true;
    QVariantAnimation *m_fade;
};

} // namespace oz
