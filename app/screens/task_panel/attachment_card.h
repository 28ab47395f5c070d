#pragma once
// One file of the Files tab: a card with a preview strip (an image's picture, cropped to fill,
// or the tile of its kind while the picture loads, when it cannot load and for every other
// kind), the file's name and size. A file on its way is veiled in white with a spinning ring,
// a failed one in light red with an error mark. Under the pointer the card lifts and, unless it
// is uploading, shows a small delete button at its corner; a click opens the file.
#include "screens/task_panel/attachment_tile.h"

namespace oz {

class AttachmentCard final : public AttachmentTile
{
    Q_OBJECT
public:
    static constexpr QSize kSize{128, 120};

    AttachmentCard(TaskAttachment attachment, Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void placeParts(QAbstractButton &deleteButton, ProgressRing *ring) override;

private:
    void paintPreview(QPainter &painter, const QRectF &strip) const;
};

} // namespace oz
