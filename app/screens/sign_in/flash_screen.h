#pragma once
// The first page of a process, "/": shows the brand while the session's splash holder
// (splashNotifierProvider) checks whether the stored session is still valid, then follows where
// it sends the user: home, the organization choice, or sign-in; a designer sees the
// unsupported-platform dialog first. The join flows put it back on an empty stack to check the
// session again.
#include "notifiers/splash_notifier.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

namespace oz {

class FlashScreenView;

class FlashScreen final : public QWidget
{
    Q_OBJECT
public:
    // The check starts on the next event-loop turn, once the page is in its navigator.
    explicit FlashScreen(tk::Ref ref, QWidget *parent = nullptr);

    [[nodiscard]] FlashScreenView *view() const { return m_view; }

private:
    void follow(const SplashState &state);
    // The dialog, whose only way out is signing out, then `then`.
    [[nodiscard]] QCoro::Task<> showUnsupportedPlatform(QString then);

    tk::Ref m_ref;
    FlashScreenView *m_view;
};

} // namespace oz
