#pragma once
// The compose bar's 38-point send button: a white paper plane on the primary blue (darker
// under the pointer) when there is something to send, a grey plane on a light grey with the
// forbidden cursor otherwise, and a small white spinner in place of the plane while a post is
// out. Only an enabled button that is not sending reports a click.
#include "components/screen_theme.h"

#include <QAbstractButton>

class QVariantAnimation;

namespace oz {

class SendButton final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kSide = 38;

    explicit SendButton(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // `hasText`: the field holds more than blanks; `sending`: a post is in flight.
    void render(bool hasText, bool sending);
    [[nodiscard]] bool isSending() const { return m_sending; }

    [[nodiscard]] QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    ScreenTheme m_theme;
    QVariantAnimation *m_spin;
    bool m_sending = false;
    bool m_hovered = false;
    qreal m_turn = 0;
};

} // namespace oz
