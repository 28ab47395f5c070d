#pragma once
// The body of an image's preview: a spinner in a 200-point strip while the picture loads, the
// picture scaled to fit whole and centred with a margin once it has, or "Couldn't load image"
// in the strip when it cannot be loaded.
#include "components/screen_theme.h"

#include <QCoro/QCoroTask>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace oz {

class ProgressRing;

class ImagePreviewBody final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPlaceholderHeight = 200;

    using LoadImage = std::function<QCoro::Task<QByteArray>(QString url)>;
    ImagePreviewBody(QString url, LoadImage load, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool isLoading() const { return !m_picture && !m_failed; }
    [[nodiscard]] bool showsPicture() const { return m_picture.has_value(); }
    [[nodiscard]] QString failureText() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> loadPicture(QString url);
    void showFailure();

    LoadImage m_load;
    ScreenTheme m_theme;
    ProgressRing *m_ring;
    QLabel *m_failure;
    std::optional<QImage> m_picture;
    bool m_failed = false;
};

} // namespace oz
