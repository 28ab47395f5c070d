#pragma once
// The segmented control of the phone kit over labels, in the look it was built in. Apple: a
// sliding control whose white thumb glides to the selected segment; picking a segment gives a
// selection click and then reports it. Material: a compact segmented button whose selected
// segment is tinted with the light accent; picking another segment reports it, with no haptic.
// The control keeps no selection of its own: it shows what its owner last set.
// MobileSegmented<T> (mobile_segmented.h) is the form over values that pages use.
#include "components/phone_kit/phone_look.h"
#include "components/screen_theme.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace oz {

class SegmentedControl : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 32;
    static constexpr int kSlideMs = 200;

    SegmentedControl(QStringList labels, std::optional<int> selected, std::function<void(int)> onPicked, ScreenTheme theme,
                     QWidget *parent = nullptr);

    [[nodiscard]] PhoneLook look() const { return m_look; }
    [[nodiscard]] const QStringList &labels() const { return m_labels; }
    [[nodiscard]] std::optional<int> selected() const { return m_selected; }
    // The owner's new selection (none: no segment is selected).
    void setSelected(std::optional<int> index);
    // What a click on the segment does.
    void pick(int index);
    [[nodiscard]] QRect segmentRect(int index) const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void paintApple(QPainter &painter);
    void paintMaterial(QPainter &painter);
    [[nodiscard]] QRectF thumbRect() const;

    QStringList m_labels;
    std::optional<int> m_selected;
    std::function<void(int)> m_onPicked;
    ScreenTheme m_theme;
    PhoneLook m_look;
    // The Apple thumb's place in segments (0 at the first), gliding between them.
    qreal m_thumb = 0;
    QVariantAnimation *m_slide;
};

} // namespace oz
