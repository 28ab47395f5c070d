#pragma once
// "YOU" after the name on the signed-in user's own entry.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz::people {

class YouTag final : public QWidget
{
    Q_OBJECT
public:
    explicit YouTag(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

} // namespace oz::people
