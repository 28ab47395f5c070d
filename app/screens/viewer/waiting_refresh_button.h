#pragma once
// The waiting page's "Check for role update": a full-width blue button with a soft blue shadow
// and a white refresh icon; while a check runs it turns light grey without a shadow, reads
// "Checking…" and takes no taps, the change eased over 150 ms. The icon turns about its centre
// by the share of a turn it is given.
#include "components/screen_theme.h"

#include <QAbstractButton>

class QVariantAnimation;

namespace oz {

class WaitingRefreshButton final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kChangeMs = 150;
    static constexpr int kHeight = 50;

    static inline const QString kIdleText = QStringLiteral("Check for role update");
    static inline const QString kCheckingText = QStringLiteral("Checking…");

    explicit WaitingRefreshButton(ScreenTheme theme, QWidget *parent = nullptr);

    void setChecking(bool checking);
    [[nodiscard]] bool isChecking() const { return m_checking; }
    // The icon's turn, 0 to 1 of a full turn.
    void setTurn(double turn);
    [[nodiscard]] double turn() const { return m_turn; }
    // Where the look stands: 0 idle, 1 checking, between while it changes.
    [[nodiscard]] qreal look() const { return m_look; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    bool m_checking = false;
    double m_turn = 0;
    qreal m_look = 0; // 0 idle, 1 checking, eased between
    QVariantAnimation *m_change;
};

} // namespace oz
