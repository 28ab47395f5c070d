#pragma once
// The white rounded card every dashboard block sits on; its content is laid out inside the
// given inner space.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class DashCard final : public QWidget
{
    Q_OBJECT
public:
    DashCard(QWidget *child, int padding, ScreenTheme theme = {}, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

} // namespace oz
