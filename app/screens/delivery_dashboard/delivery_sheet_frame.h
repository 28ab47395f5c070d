#pragma once
// The frame both sheets of the delivery dashboard stand in: a white card with rounded top
// corners along the bottom of the window, as wide as a phone's window and centred in a wider
// one, with a drag handle at its top. A press beside the card closes the sheet as a press on
// the barrier does. The sheet's own rows go into `body()`.
#include "components/screen_theme.h"

#include <QWidget>

class QVBoxLayout;

namespace oz {

class DeliverySheetFrame : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 520;
    static constexpr int kTopRadius = 22;

    [[nodiscard]] QWidget *card() const { return m_card; }
    // Closes the sheet when it is the top of its navigator.
    void close();

protected:
    DeliverySheetFrame(QMargins padding, ScreenTheme theme, QWidget *parent);

    [[nodiscard]] QVBoxLayout *body() const { return m_body; }
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    const ScreenTheme m_theme;

private:
    QWidget *m_card;
    QVBoxLayout *m_body;
};

} // namespace oz
