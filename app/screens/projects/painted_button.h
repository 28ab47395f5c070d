#pragma once
// What the workspace's painted buttons share (its tabs, the empty state's links, the priority
// picker): the label as text and accessible name, a hand and keyboard focus, the hover flag
// and the theme they paint in. Enter or Return presses a focused one as Space does.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class PaintedButton : public QAbstractButton
{
    Q_OBJECT
public:
    PaintedButton(const QString &objectName, const QString &label, ScreenTheme theme, QWidget *parent = nullptr);

protected:
    [[nodiscard]] bool isHovered() const { return m_hover.isOn(); }
    void keyPressEvent(QKeyEvent *event) override;

    ScreenTheme m_theme;

private:
    HoverFlag m_hover;
};

} // namespace oz
