#pragma once
// The company logo's square preview, 76 across: a spinner while the logo changes, a picture
// placeholder when there is none, else the image found at its address fitted inside (read by
// QImageReader, WebP included where Qt's image plug-ins are installed), or a torn picture when
// it cannot be fetched or read. The bytes come from the holder the page hands it to follow.
#include "components/screen_theme.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/provider_subscription.h>

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

namespace oz {
class ProgressRing;
}

namespace oz::settings {

class LogoPreview final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSide = 76;
    enum class Shows { spinner, placeholder, fetching, image, broken };
    using FollowLogo = std::function<tk::ProviderSubscription(const QString &url, QObject *context,
                                                              std::function<void(const tk::AsyncValue<QByteArray> &)> render)>;

    LogoPreview(FollowLogo follow, ScreenTheme theme, QWidget *parent = nullptr);

    // Busy: the spinner; otherwise the logo at `address`, or the placeholder when there is none.
    // An address already shown is not fetched again.
    void display(bool busy, const std::optional<QString> &address);
    [[nodiscard]] Shows shows() const;
    [[nodiscard]] const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void renderLogo(const tk::AsyncValue<QByteArray> &bytes);

    FollowLogo m_follow;
    ScreenTheme m_theme;
    ProgressRing *m_spinner;
    bool m_busy = false;
    std::optional<QString> m_address;
    tk::ProviderSubscription m_logo;
    // The holder's answer for the address shown, and the picture read from it.
    tk::AsyncValue<QByteArray> m_bytes = tk::AsyncValue<QByteArray>::loading();
    QImage m_image;
};

} // namespace oz::settings
