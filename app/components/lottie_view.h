#pragma once
// Plays a Lottie animation file (rendered with rlottie) in a fixed-size box, in a loop, for as
// long as the view is visible. A file that cannot be read leaves the box empty.
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace rlottie {
class Animation;
}

namespace oz {

class LottieView final : public QWidget
{
    Q_OBJECT
public:
    LottieView(const QString &file, QSize size, QWidget *parent = nullptr);
    ~LottieView() override;

    [[nodiscard]] bool isLoaded() const { return m_animation != nullptr; }
    [[nodiscard]] bool isPlaying() const { return m_ticker.isActive(); }
    // The frame the next paint shows.
    [[nodiscard]] int currentFrame() const;
    [[nodiscard]] QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::unique_ptr<rlottie::Animation> m_animation;
    QSize m_size;
    QTimer m_ticker;
    QElapsedTimer m_clock;
    QImage m_frameImage;
    int m_renderedFrame = -1;
};

} // namespace oz
