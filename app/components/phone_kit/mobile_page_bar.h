#pragma once
// The bar across the top of a phone page, in the look it was built in. Apple: 44 points on a
// white ground at 94 % over the hairline, the title centred, the back button at the start and
// the actions at the end, with no trailing part when there are none. Material: a 64-point
// toolbar, the title at the start, the actions then a 4-point gap, and a shadow line while
// content scrolls under it. Tab pages and pushed pages both stand under one.
#include "components/phone_kit/mobile_page_parts.h"
#include "components/phone_kit/phone_look.h"
#include "components/screen_theme.h"
#include "core/theme/theme_tokens.h"

#include <QWidget>

#include <optional>
#include <vector>

class QHBoxLayout;

namespace oz {

class RoleButton;

class MobilePageBar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kAppleHeight = 44;
    static constexpr int kMaterialHeight = 64;
    static constexpr int kMaterialTrailingGap = 4;

    struct Params {
        QString title;
        std::vector<MobileBarIcon> actions;
        // A pushed page's back button and the label of the page below (shown in the Apple look).
        std::optional<QString> backLabel;
        // The bar's ground, read through the theme.
        QRgb background = colours::kSurface;
    };

    MobilePageBar(Params params, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] PhoneLook look() const { return m_look; }
    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString &title);
    // A tab page shows the bar's title only once its large title has scrolled away.
    void setTitleOpacity(qreal opacity);
    [[nodiscard]] qreal titleOpacity() const { return m_titleOpacity; }
    void setActions(std::vector<MobileBarIcon> actions);
    // Material: content scrolls under the bar (elevation 1).
    void setScrolledUnder(bool scrolledUnder);
    [[nodiscard]] bool scrolledUnder() const { return m_scrolledUnder; }
    // The actions' part at the bar's end, nullptr when the bar has none.
    [[nodiscard]] QWidget *trailing() const { return m_trailing; }
    [[nodiscard]] RoleButton *backButton() const { return m_back; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QRectF titleBox() const;

    ScreenTheme m_theme;
    PhoneLook m_look;
    QString m_title;
    QRgb m_background;
    qreal m_titleOpacity = 1.0;
    bool m_scrolledUnder = false;
    QHBoxLayout *m_row;
    RoleButton *m_back = nullptr;
    QWidget *m_trailing = nullptr;
};

} // namespace oz
