/*
 * Follows the bytes of one image address, decodes them at preview size and paints the result.
 * display() starts or replaces the subscription, renderLogo() receives its answers, and
 * paintEvent() draws whatever shows() derives from the busy flag, the address, the bytes and the
 * image. The appearance is not stored separately, so changing any of these four needs an update()
 * afterwards.
 */
#include "screens/settings/logo_preview.h"

#include "components/app_icon.h"
#include "components/progress_ring.h"
#include "core/theme/theme_tokens.h"
#include "screens/settings/settings_icons.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPainter>

namespace oz::settings {
namespace {

constexpr int kLogoIconSide = 28;
constexpr int kLogoInset = 6;

// Decoded no larger than the preview needs, so a huge picture never fills memory.
QImage logoImageFrom(QByteArray bytes, qreal pixelRatio)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The size is asked for before decoding, because setScaledSize() has an effect only if set
    // before read().
    const QSize natural = reader.size();
    // The room is (76 - 2 * 6) = 64 across, times the pixel ratio: 128 pixels at ratio 2. A 1000
    // by 500 picture is then decoded as 128 by 64, while a smaller one keeps its size.
    const int room = int((LogoPreview::kSide - 2 * kLogoInset) * pixelRatio);
    if (natural.isValid() && (natural.width() > room || natural.height() > room))
        reader.setScaledSize(natural.scaled(room, room, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

LogoPreview::LogoPreview(FollowLogo follow, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_follow(std::move(follow)), m_theme(std::move(theme)), m_spinner(new ProgressRing(colours::kPrimary, 2, 22, m_theme))
{
    setObjectName(QStringLiteral("logoPreview"));
    setFixedSize(kSide, kSide);
    auto *centre = new QHBoxLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_spinner->hide();
}

void LogoPreview::display(bool busy, const std::optional<QString> &address)
{
    m_busy = busy;
    m_spinner->setVisible(busy);
    // A change of the busy flag alone leaves the image as it is, so it reappears without a fetch
    // when the spinner goes.
    if (address != m_address) {
        m_address = address;
        m_logo.close();
        // The state is reset before m_follow is called, so an answer delivered during that call is
        // not wiped.
        m_bytes = tk::AsyncValue<QByteArray>::loading();
        m_image = {};
        if (m_address && m_follow)
            m_logo = m_follow(*m_address, this, [this](const tk::AsyncValue<QByteArray> &bytes) { renderLogo(bytes); });
    }
    update();
}

void LogoPreview::renderLogo(const tk::AsyncValue<QByteArray> &bytes)
{
    // A failed read shows as the torn picture; the section works on without it.
    m_bytes = bytes;
    // A value can come along with a loading or error state, so only a settled one is decoded.
    // Otherwise the image is null, which shows() reads as broken once loading is over.
    m_image = bytes.value() && !bytes.isLoading() && !bytes.hasError() ? logoImageFrom(*bytes.value(), devicePixelRatioF()) : QImage();
    update();
}

// The order of the checks matters: busy hides whatever is there, and a missing address must be
// tested before the bytes, which stay in the loading state when nothing is followed.
LogoPreview::Shows LogoPreview::shows() const
{
    if (m_busy)
        return Shows::spinner;
    if (!m_address)
        return Shows::placeholder;
    if (m_bytes.isLoading())
        return Shows::fetching;
    return m_image.isNull() ? Shows::broken : Shows::image;
}

void LogoPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel is taken off each side because the pen is centred on the line; the one-wide
    // border then lies wholly inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kPage));
    painter.drawRoundedRect(box, radius::k10, radius::k10);
    const QRectF icon(QPointF(0, 0), QSizeF(kLogoIconSide, kLogoIconSide));
    switch (shows()) {
    case Shows::spinner:
    case Shows::fetching:
        return;
    case Shows::placeholder:
        paintLineDrawing(painter, icons::kImage, icon.translated(rect().center() - icon.center()), m_theme(colours::kInkFaint));
        return;
    case Shows::broken:
        paintLineDrawing(painter, icons::kBrokenImage, icon.translated(rect().center() - icon.center()), m_theme(colours::kInkFaint));
        return;
    case Shows::image: {
        const QRectF room = QRectF(rect()).adjusted(kLogoInset, kLogoInset, -kLogoInset, -kLogoInset);
        // Only the proportions count here, since the next step scales to the room: 128 by 64
        // becomes 64 by 32, centred with its top at 22.
        QSizeF fitted = QSizeF(m_image.size()) / m_image.devicePixelRatio();
        fitted.scale(room.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(0, 0), fitted);
        target.moveCenter(room.center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_image);
        return;
    }
    }
}

} // namespace oz::settings
