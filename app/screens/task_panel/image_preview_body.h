#pragma once
// The body of an image's preview: a spinner in a 200-point strip while the preview holder loads
// the picture, the picture scaled to fit whole and centred with a margin once it has, or
// "Couldn't load image" in the strip when it cannot be loaded or is no picture.
#include "components/screen_theme.h"
#include "screens/task_panel/follow_preview.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <optional>

class QLabel;

namespace oz {

class ProgressRing;

class ImagePreviewBody final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPlaceholderHeight = 200;

    ImagePreviewBody(QString url, const FollowPreview<QByteArray> &follow, ScreenTheme theme = ScreenTheme::current(),
                     QWidget *parent = nullptr);

    [[nodiscard]] bool isLoading() const { return m_answer.isLoading(); }
    [[nodiscard]] bool showsPicture() const { return m_picture.has_value(); }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void render(const tk::AsyncValue<QByteArray> &answer);

    ScreenTheme m_theme;
    ProgressRing *m_ring;
    QLabel *m_failure;
    tk::AsyncValue<QByteArray> m_answer = tk::AsyncValue<QByteArray>::loading();
    std::optional<QImage> m_picture; // the answer's bytes drawn, once they came
};

} // namespace oz
