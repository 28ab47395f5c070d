#pragma once
// The secondary button of dialogs ("Cancel"): a muted label in a thin outline that fills
// lightly while hovered. It takes the width its row gives it. The materials dialogs use it
// with its colours as they are; a toned theme makes it follow dark mode.
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

#include <functional>

namespace oz {

class DialogGhostButton final : public QAbstractButton
{
    Q_OBJECT
public:
    DialogGhostButton(const QString &label, std::function<void()> onTap, ScreenTheme theme = {},
                      QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    HoverFlag m_hover;
    ColourTransition m_fill;
};

} // namespace oz
