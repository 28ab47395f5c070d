#pragma once
// A phone page pushed above the tabs, in the look it was built in: a bar with the title, a
// back button that closes the page (labelled with the page below in the Apple look) and the
// actions at its end, over the body on the page's plain ground. Material raises the bar while
// a body that scrolls itself is scrolled.
#include "components/phone_kit/mobile_page_parts.h"
#include "components/phone_kit/phone_look.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <vector>

namespace oz {

class MobilePageBar;

class MobilePushedPage final : public QWidget
{
    Q_OBJECT
public:
    struct Params {
        QString title;
        QWidget *body = nullptr;
        std::vector<MobileBarIcon> actions;
        // The back button's label in the Apple look ("More", "Clients").
        QString previousPageTitle;
    };

    MobilePushedPage(Params params, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] PhoneLook look() const { return m_look; }
    [[nodiscard]] MobilePageBar *bar() const { return m_bar; }
    [[nodiscard]] QWidget *body() const { return m_body; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    PhoneLook m_look;
    MobilePageBar *m_bar;
    QWidget *m_body;
};

} // namespace oz
