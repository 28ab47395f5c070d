#pragma once
// A link of the projects workspace's empty state: accent text followed by an arrow, a hand
// under the pointer, underlined while hovered or focused.
#include "screens/projects/painted_button.h"

namespace oz {

class TextLink final : public PaintedButton
{
    Q_OBJECT
public:
    TextLink(const QString &objectName, const QString &label, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace oz
