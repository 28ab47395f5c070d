#pragma once
// One spec sheet in the print spec editor's strip: the sheet's picture cropped to fill (a grey
// tile with a picture mark without one), its badge "S" and number in the sheet's colour, the
// count of sizes the server holds for it and its file name on a dark strip. A sheet on its way
// is veiled with a spinning ring and "Uploading…", a failed one with "Upload failed" and a red
// border. Under the pointer, unless it is uploading, it lifts and shows a small delete button;
// a click opens its preview.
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

class SpecSheetThumb final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr QSize kSize{104, 96};

    struct Actions {
        std::function<void()> open;
        std::function<void()> remove;
        std::function<QCoro::Task<QByteArray>(QString url)> loadImage;
    };

    SpecSheetThumb(TaskAttachment sheet, int position, Actions actions, ScreenTheme theme = ScreenTheme::current(),
                   QWidget *parent = nullptr);

    [[nodiscard]] const TaskAttachment &sheet() const { return m_sheet; }
    [[nodiscard]] int position() const { return m_position; }
    [[nodiscard]] QString badgeText() const;
    [[nodiscard]] QColor colour() const;
    [[nodiscard]] bool isUploading() const;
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

    TaskAttachment m_sheet;
    int m_position;
    Actions m_actions;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    QAbstractButton *m_delete;
    ProgressRing *m_ring = nullptr;
    std::optional<QImage> m_picture;
};

} // namespace oz
