#pragma once
// One spec sheet in the print spec editor's strip: the sheet's picture cropped to fill (a grey
// tile with a picture mark without one), its badge "S" and number in the sheet's colour, the
// count of sizes the server holds for it and its file name on a dark strip. A sheet on its way
// is veiled with a spinning ring and "Uploading…", a failed one with "Upload failed" and a red
// border. Under the pointer, unless it is uploading, it lifts and shows a small delete button;
// a click opens its preview.
#include "screens/task_panel/attachment_tile.h"

namespace oz {

class SpecSheetThumb final : public AttachmentTile
{
    Q_OBJECT
public:
    static constexpr QSize kSize{104, 96};

    SpecSheetThumb(TaskAttachment sheet, int position, Actions actions, ScreenTheme theme = ScreenTheme::current(),
                   QWidget *parent = nullptr);

    [[nodiscard]] int position() const { return m_position; }
    [[nodiscard]] QString badgeText() const;
    [[nodiscard]] QColor colour() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void placeParts(QAbstractButton &deleteButton, ProgressRing *ring) override;

private:
    int m_position;
};

} // namespace oz
