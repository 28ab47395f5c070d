#pragma once
// What a tile of one file does, whatever it looks like: it keeps the file and what to do with
// it, loads the file's picture, spins a ring while the file is on its way, shows its delete
// button under the pointer unless the file is on its way, and opens the file on a click. The
// Files tab's cards and the print spec editor's sheets are two looks over it.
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

class AttachmentTile : public QAbstractButton
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> open;
        std::function<void()> remove;
        // The bytes of the file's picture; a failure leaves the tile without one.
        std::function<QCoro::Task<QByteArray>(QString url)> loadImage;
    };

    [[nodiscard]] const TaskAttachment &attachment() const { return m_attachment; }
    [[nodiscard]] bool isUploading() const { return m_attachment.uploadProgress.has_value() && !m_attachment.failed; }
    [[nodiscard]] bool showsPicture() const { return m_picture.has_value(); }
    [[nodiscard]] QAbstractButton *deleteButton() const { return m_delete; }
    [[nodiscard]] QSize sizeHint() const override { return m_size; }

protected:
    // How one look of tile differs in what it does.
    struct Setup {
        QSize size;
        // Made by the look without a parent; the tile takes it.
        QAbstractButton *deleteButton = nullptr;
        QRgb ringColour = 0;
        qreal ringWidth = 2;
        int ringSide = 18;
        QString ringName;
        // Every file with an address has a picture to load, or only images.
        bool picturesOfEveryKind = false;
        // A file without an address does not open.
        bool opensOnlyWithAddress = false;
    };

    AttachmentTile(TaskAttachment attachment, Actions actions, ScreenTheme theme, Setup setup, QWidget *parent);

    // Moves the delete button and, while the file is on its way, the ring for the tile's size.
    virtual void placeParts(QAbstractButton &deleteButton, ProgressRing *ring) = 0;

    [[nodiscard]] const ScreenTheme &theme() const { return m_theme; }
    [[nodiscard]] bool isHovered() const { return m_hover.isOn(); }
    // The picture scaled until it covers `box`, centred; nothing without one.
    void paintPictureCovering(QPainter &painter, const QRectF &box) const;

    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> loadPicture(QString url);

    TaskAttachment m_attachment;
    Actions m_actions;
    ScreenTheme m_theme;
    QSize m_size;
    HoverFlag m_hover;
    QAbstractButton *m_delete;
    ProgressRing *m_ring = nullptr;
    std::optional<QImage> m_picture;
};

} // namespace oz
