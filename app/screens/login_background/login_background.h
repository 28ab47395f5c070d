#pragma once
// The decorative backdrop of the sign-in screen. Wider than 745 points it shows, in its right
// half, a slowly moving preview of the application with a caption; narrower, only the plain
// backdrop. It holds no data, takes no input and animates while it is visible.
#include "components/screen_theme.h"
#include "screens/login_background/login_background_scene.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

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

    // The frame as it would be painted now.
    [[nodiscard]] LoginBackgroundScene scene() const;
    [[nodiscard]] bool isAnimating() const { return m_ticker.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void paintBase(QPainter &painter) const;
    void paintBlobs(QPainter &painter, const LoginBackgroundScene &scene) const;
    void paintDotGrid(QPainter &painter, const LoginBackgroundScene &scene);
    void paintShowcase(QPainter &painter, const LoginBackgroundScene &scene) const;
    void paintCaption(QPainter &painter, const LoginBackgroundScene &scene) const;

    ScreenTheme m_theme;
    Clock m_clock;
    qint64 m_createdAt;
    mutable std::optional<qint64> m_loopsStartedAt;
    QTimer m_ticker;
    QPixmap m_dotGrid;
    QString m_dotGridKey;
};

} // namespace oz
