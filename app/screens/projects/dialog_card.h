#pragma once
// The card of the project dialogs (customers, delete): at most `width` points wide and narrower
// in a narrow window, asking for that width. Escape or the dialog's own Cancel dismisses it,
// except while its request runs.
#include "components/surface_card.h"

namespace oz {

class DialogCard : public SurfaceCard
{
    Q_OBJECT
public:
    static constexpr int kPadding = 24;

    DialogCard(int width, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    // While a request of the dialog runs, it stays.
    [[nodiscard]] virtual bool isBusy() const = 0;
    // Closes the dialog unless it is busy.
    void dismiss();
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_width;
};

} // namespace oz
