#pragma once
// The title bar of the stock pages pushed from the materials lists: an optional back button,
// the title with an optional line under it, and the page's icon actions at the end, on a white
// band over a hairline.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;

namespace oz {

class StockPageBar final : public QWidget
{
    Q_OBJECT
public:
    struct Action {
        QString objectName;
        const char *drawing;
        QString toolTip;
        std::function<void()> onTap;
        QRgb ink = 0; // the ink when 0
    };
    struct Params {
        QString title;
        QString line; // none when empty
        std::function<void()> onBack; // no back button when empty
        std::vector<Action> actions;
        QWidget *trailing = nullptr; // after the actions, when given
    };

    StockPageBar(Params params, ScreenTheme theme, QWidget *parent = nullptr);


protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QLabel *m_title;
    QLabel *m_line = nullptr;
};

} // namespace oz
