#pragma once
// The action bar's main button: 38 points high, its icon (or, while busy, a spinner) then its
// label on one line, centred. Enabled, it is filled in its colour with white text and a soft
// shadow of that colour, darker under the pointer and darker still while pressed; busy, very
// light grey with a wait cursor; disabled, light grey with a not-allowed cursor.
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"
#include "screens/task_panel/action_bar_content.h"

#include <QAbstractButton>

namespace oz {

class ProgressRing;

class ActionPrimaryButton final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kHeight = 38;

    explicit ActionPrimaryButton(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Enabled only when the content says so.
    void render(const PrimaryActionContent &content);
    [[nodiscard]] const PrimaryActionContent &content() const { return m_content; }
    [[nodiscard]] bool isBusy() const { return m_content.busy; }
    [[nodiscard]] bool isHovered() const { return m_hover.isOn(); }
    // What the button paints now, for a test to read without comparing pixels.
    [[nodiscard]] QColor fillColour() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeSpinner();

    ScreenTheme m_theme;
    PrimaryActionContent m_content{};
    ColourTransition m_fill;
    ProgressRing *m_spinner;
    HoverFlag m_hover;
};

} // namespace oz
