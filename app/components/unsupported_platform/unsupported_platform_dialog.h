#pragma once
// Tells a user whose role this desktop application does not serve that their workspace lives
// on the other platform, shows it as a small diagram and lets them only sign out. Both buttons
// first close the dialog (closeRequested) and then run the sign-out callback.
#include "components/ozmira_platform.h"
#include "components/screen_theme.h"

#include <toolkit/async/future.h>

#include <QWidget>

#include <any>

#include <array>
#include <functional>

class QVariantAnimation;

namespace oz {

class StaggerPart;

class UnsupportedPlatformDialog final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxCardWidth = 420;
    // Room around the card for its shadow: the wide one falls 24 below the card and fades out
    // about 80 below it in the dark look. The same room on every side keeps the card centred.
    static constexpr int kShadowMargin = 84;

    UnsupportedPlatformDialog(QString role, OzmiraPlatform current, std::function<void()> onSignOut,
                              ScreenTheme theme = {}, QWidget *parent = nullptr);

    // Opens the dialog for a designer on this desktop application over the navigator that
    // `context` is shown in; completes when the dialog has been closed.
    static tk::Future<std::any> show(const QWidget *context, std::function<void()> onSignOut);

    [[nodiscard]] OzmiraPlatform requiredPlatform() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString bodyText() const;
    [[nodiscard]] QString instructionText() const;
    [[nodiscard]] bool entranceStarted() const { return m_entranceStarted; }
    [[nodiscard]] QSize sizeHint() const override;

signals:
    // Asks whoever shows the dialog to close it; emitted once, before the sign-out runs.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildInstructionCard();
    QWidget *buildButtons();
    void startEntrance();
    void onButtonPressed();

    QString m_role;
    OzmiraPlatform m_current;
    std::function<void()> m_onSignOut;
    ScreenTheme m_theme;
    QVariantAnimation *m_stagger = nullptr;
    std::array<StaggerPart *, 7> m_parts{};
    bool m_closing = false;
    bool m_entranceStarted = false;
};

} // namespace oz
