#pragma once
// A people page's confirmation card, 380 wide, over a black scrim at 20 %: a red delete icon,
// the title, the message, "Cancel" and the red confirming button. Either button or a click
// outside closes it; it closes with true only by the confirming button.
#include "components/screen_theme.h"

#include <toolkit/async/future.h>

#include <QWidget>

#include <any>

namespace oz {
class RoleButton;
}

namespace oz::people {

class ConfirmPanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 380;

    struct Texts {
        QString title;
        QString message;
        QString confirmLabel;
    };

    ConfirmPanel(const Texts &texts, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Shows the card over `context`'s navigator; a std::any holding true when confirmed.
    static tk::Future<std::any> open(QWidget *context, const Texts &texts, ScreenTheme theme = ScreenTheme::current());

    [[nodiscard]] RoleButton *confirmButton() const { return m_confirm; }
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void close(bool confirmed);

    ScreenTheme m_theme;
    RoleButton *m_cancel;
    RoleButton *m_confirm;
};

} // namespace oz::people
