#pragma once
// The frame around one field of a spec row whose value differs from the saved spec: amber at
// 12 % as fill and 30 % as border, fading in and out over 200 ms. It holds the field and lays
// it out inside a thin margin, so the field's own hover and focus frame stays visible.
#include "components/form_kit/colour_transition.h"
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class ChangeHighlight final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFadeMs = 200;

    ChangeHighlight(QWidget *field, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setChanged(bool changed);
    [[nodiscard]] bool isChanged() const { return m_changed; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    bool m_changed = false;
    ColourTransition m_fill;
    ColourTransition m_border;
};

} // namespace oz
