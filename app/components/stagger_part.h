#pragma once
// Holds one part of a view that enters in turn: given the overall progress of the entrance it
// fades the part in over its own interval and, when asked, slides it up from 6 % of its height
// below its place.
#include <QWidget>

class QGraphicsOpacityEffect;

namespace oz {

class StaggerPart final : public QWidget
{
    Q_OBJECT
public:
    // FadeAndSlideEaseOutCubic fades and slides on one ease-out cubic curve.
    enum class Motion { FadeAndSlide, FadeAndSlideEaseOutCubic, FadeEaseOut, FadeEaseOutCubic };

    StaggerPart(QWidget *content, double begin, double end, Motion motion, QWidget *parent = nullptr);

    // `progress` is the overall entrance, 0..1.
    void setProgress(double progress);
    [[nodiscard]] double opacity() const;
    [[nodiscard]] double slide() const { return m_slide; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QWidget *m_content;
    QGraphicsOpacityEffect *m_effect;
    double m_begin;
    double m_end;
    Motion m_motion;
    double m_slide = 0;
};

} // namespace oz
