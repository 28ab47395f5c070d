#pragma once
// The waiting page's account sheet, raised from the bottom of the window by the top bar's
// avatar: the user's avatar, name, e-mail and "VIEWER" pill, the organization with "Member ·
// Role pending", and "Sign out", which first closes the sheet and then runs the page's
// sign-out. At a desktop's width the sheet keeps a phone sheet's width, centred; a press
// beside it closes it as a press on the barrier does.
#include "components/screen_theme.h"
#include "core/models/user.h"

#include <toolkit/async/future.h>

#include <QWidget>

#include <any>
#include <functional>

namespace oz {

class WaitingUserSheet final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 640;
    static constexpr int kTopRadius = 20;

    WaitingUserSheet(const User &user, const QString &organizationName, std::function<void()> signOut, ScreenTheme theme,
                     QWidget *parent = nullptr);

    // Shows the sheet on the navigator `context` is in; completes when it closes.
    static tk::Future<std::any> show(const QWidget *context, const User &user, const QString &organizationName,
                                     std::function<void()> signOut);

    [[nodiscard]] QWidget *card() const { return m_card; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void close();
    void signOut();

    std::function<void()> m_signOut;
    ScreenTheme m_theme;
    QWidget *m_card;
};

} // namespace oz
