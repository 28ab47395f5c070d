#pragma once
// The filled action button of the kit's dialogs and panels: a label (and an optional leading
// icon) in white on the primary blue. Without an action it turns grey and does nothing, the
// colour change eased over 140 ms.
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/form_icon.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

#include <functional>
#include <optional>

namespace oz {

class PrimaryButton final : public QAbstractButton
{
    Q_OBJECT
public:
    PrimaryButton(const QString &objectName, const QString &label, std::optional<FormIcon> icon, ScreenTheme theme,
                  QWidget *parent = nullptr);

    // What a click runs; an empty function makes the button inert.
    void setAction(std::function<void()> action);
    [[nodiscard]] bool hasAction() const { return bool(m_action); }
    [[nodiscard]] QColor fillColour() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<FormIcon> m_icon;
    ScreenTheme m_theme;
    std::function<void()> m_action;
    ColourTransition m_fill;
};

} // namespace oz
