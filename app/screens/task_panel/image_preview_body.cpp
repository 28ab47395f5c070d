/*
 * Shows an image that arrives asynchronously, with a ring while it loads and a message when there
 * is no picture. Each answer passes through render(), which decodes the bytes and sets what is
 * visible; sizeHint() and paintEvent() then work from m_picture alone.
 */
#include "screens/task_panel/image_preview_body.h"

#include "components/plain_label.h"
#include "components/progress_ring.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kImagePreviewMargin = space::k16;
const QSize kImagePreviewLargest{868, 620};

} // namespace

ImagePreviewBody::ImagePreviewBody(QString url, const FollowPreview<QByteArray> &follow, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_ring(new ProgressRing(colours::kPrimary, 3, 28, m_theme))
    , m_failure(plainLabel(QStringLiteral("imagePreviewFailure"), QStringLiteral("Couldn't load image"), AppFonts::ui(13, 500), m_theme,
                           colours::kInkMuted))
{
    setObjectName(QStringLiteral("imagePreviewBody"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_ring, 0, Qt::AlignCenter);
    column->addWidget(m_failure, 0, Qt::AlignCenter);
    m_failure->hide();
    // Comes last because the first answer may arrive at once, and render() needs the ring and the
    // label in place.
    follow(std::move(url), this, [this](const tk::AsyncValue<QByteArray> &answer) { render(answer); });
}

void ImagePreviewBody::render(const tk::AsyncValue<QByteArray> &answer)
{
    m_answer = answer;
    // The first picture that decodes is kept, and later answers do not replace it. Bytes that are
    // no image leave m_picture empty, so the failure text shows.
    if (answer.hasValue() && !m_picture) {
        QImage picture = QImage::fromData(*answer.value());
        if (!picture.isNull())
            m_picture = std::move(picture);
    }
    m_ring->setVisible(answer.isLoading() && !m_picture);
    m_failure->setVisible(!answer.isLoading() && !m_picture); // refused, or no picture
    // The size hint jumps from the placeholder to the picture's size, and the layout has to be
    // told.
    updateGeometry();
    update();
}

QSize ImagePreviewBody::sizeHint() const
{
    if (!m_picture)
        return {420, kPlaceholderHeight};
    // Large pictures shrink in proportion, small ones keep their size: 1736 by 1000 becomes 868 by
    // 500.
    QSize fitted = m_picture->size();
    if (fitted.width() > kImagePreviewLargest.width() || fitted.height() > kImagePreviewLargest.height())
        fitted.scale(kImagePreviewLargest, Qt::KeepAspectRatio);
    return fitted + QSize(2 * kImagePreviewMargin, 2 * kImagePreviewMargin);
}

void ImagePreviewBody::paintEvent(QPaintEvent *)
{
    if (!m_picture)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect room = rect().adjusted(kImagePreviewMargin, kImagePreviewMargin, -kImagePreviewMargin, -kImagePreviewMargin);
    const QSize fitted = m_picture->size().scaled(room.size(), Qt::KeepAspectRatio).boundedTo(room.size());
    const QRect target(room.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted);
    painter.drawImage(target, *m_picture);
}

} // namespace oz
