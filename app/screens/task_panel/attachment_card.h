#pragma once
// One file of the Files tab: a card with a preview strip (an image's picture, cropped to fill,
// or the tile of its kind while the picture loads, when it cannot load and for every other
// kind), the file's name and size. A file on its way is veiled in white with a spinning ring,
// a failed one in light red with an error mark. Under the pointer the card lifts and, unless it
// is uploading, shows a small delete button at its corner; a click opens the file.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"
#include "core/models/task_attachment.h"

#include <QAbstractButton>
#include <QCoro/QCoroTask>
#include <QImage>

#include <functional>
#include <optional>

namespace oz {

class ProgressRing;

class AttachmentCard final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr QSize kSize{128, 120};

    struct Actions {
        std::function<void()> open;
        std::function<void()> remove;
        // The bytes of an image's picture; a failure leaves the kind's tile.
        std::function<QCoro::Task<QByteArray>(QString url)> loadImage;
    };

    AttachmentCard(TaskAttachment attachment, Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const TaskAttachment &attachment() const { return m_attachment; }
    [[nodiscard]] bool isUploading() const { return m_attachment.uploadProgress.has_value() && !m_attachment.failed; }
    [[nodiscard]] bool showsPicture() const { return m_picture.has_value(); }
    [[nodiscard]] QAbstractButton *deleteButton() const { return m_delete; }
    [[nodiscard]] QSize sizeHint() const override { return kSize; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> loadPicture(QString url);
    void paintPreview(QPainter &painter, const QRectF &strip) const;
    void showDeleteButton(bool hovered);

    TaskAttachment m_attachment;
    Actions m_actions;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    QAbstractButton *m_delete;
    ProgressRing *m_ring = nullptr;
    std::optional<QImage> m_picture;
};

} // namespace oz
