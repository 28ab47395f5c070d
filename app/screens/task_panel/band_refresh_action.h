#pragma once
// The small refresh square at the trailing end of a section header: its label is the tooltip,
// a tap runs the asynchronous refresh unless one is running, and the icon turns once per
// accepted tap (over 500 ms, not for as long as the refresh runs). Blue while busy or hovered.
// Whether the refresh succeeds or fails, it is idle again afterwards; it shows no message.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QCoro/QCoroTask>
#include <QAbstractButton>

#include <functional>

class QVariantAnimation;

namespace oz {

class BandRefreshAction final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kSide = 26;
    static constexpr int kTurnMs = 500;

    BandRefreshAction(const QString &label, std::function<QCoro::Task<>()> refresh, ScreenTheme theme = ScreenTheme::current(),
                      QWidget *parent = nullptr);

    [[nodiscard]] bool isBusy() const { return m_busy; }
    // The turns asked of the icon so far, one per accepted tap.
    [[nodiscard]] int turns() const { return m_turns; }
    void tap();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> runRefresh();

    std::function<QCoro::Task<>()> m_refresh;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    QVariantAnimation *m_turn;
    bool m_busy = false;
    int m_turns = 0;
};

} // namespace oz
