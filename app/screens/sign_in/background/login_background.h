#pragma once
// The decorative backdrop of the sign-in screen. Wider than 745 points it shows, in its right
// half, a slowly moving preview of the application with a caption; narrower, only the plain
// backdrop. It holds no data, takes no input and animates while it is visible: every frame
// during the entrance, then only as often as its slow motions need, repainting only the parts
// that moved. Hidden or minimised, it does no work at all.
#include "components/screen_theme.h"
#include "screens/sign_in/background/login_background_scene.h"
#include "screens/sign_in/background/showcase_card_pictures.h"

#include <toolkit/async/timer.h>

#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

namespace oz {

class LoginBackground final : public QWidget
{
    Q_OBJECT
public:
    // Milliseconds on a monotonic clock; tests pass their own to freeze or advance time.
    using Clock = std::function<qint64()>;

    explicit LoginBackground(ScreenTheme theme = {}, Clock clock = {}, QWidget *parent = nullptr);

    // Frames follow each other this far apart during the entrance, and then.
    static constexpr std::chrono::milliseconds kEntranceFrame{16};
    static constexpr std::chrono::milliseconds kSteadyFrame{40};

    // The frame as it would be painted now.
    [[nodiscard]] LoginBackgroundScene scene() const;
    [[nodiscard]] bool isAnimating() const { return m_ticker.isActive(); }
    [[nodiscard]] std::chrono::milliseconds frameInterval() const { return m_ticker.interval(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onFrame();
    void paintBase(QPainter &painter) const;
    void paintBlobs(QPainter &painter, const LoginBackgroundScene &scene, const QRegion &region) const;
    void paintDotGrid(QPainter &painter, const LoginBackgroundScene &scene, const QRegion &region) const;
    void paintShowcase(QPainter &painter, const LoginBackgroundScene &scene, const QRegion &region);
    void paintCaption(QPainter &painter, const LoginBackgroundScene &scene) const;

    ScreenTheme m_theme;
    Clock m_clock;
    qint64 m_createdAt;
    mutable std::optional<qint64> m_loopsStartedAt;
    tk::Timer m_ticker;
    // The frame on screen while animating: repaints draw this one, so that what a partial
    // repaint adds matches what is already there.
    LoginBackgroundScene m_frame;
    ShowcaseCardPictures m_cardPictures;
    bool m_painted = false;
};

} // namespace oz
