#pragma once
// A drop shadow under a widget that eases to each new target over a fixed time, as the kit's
// colours do (ColourTransition): a shadow that comes or goes fades from or to its own colour at
// no opacity. A hidden widget takes its target at once, so it is shown with it. A member of the
// widget it shades.
#include <QColor>
#include <QObject>
#include <QPointF>

#include <chrono>
#include <optional>

class QGraphicsDropShadowEffect;
class QVariantAnimation;
class QWidget;

namespace oz {

struct DropShadow {
    QColor colour;
    qreal blur = 0;
    QPointF offset;

    friend bool operator==(const DropShadow &, const DropShadow &) = default;
};

class ShadowTransition final : public QObject
{
public:
    ShadowTransition(QWidget *owner, std::chrono::milliseconds duration);

    void setDuration(std::chrono::milliseconds duration);
    void follow(const std::optional<DropShadow> &target);

private:
    void show(const DropShadow &shadow);

    QWidget *m_owner;
    QGraphicsDropShadowEffect *m_effect = nullptr; // made with the first shadow
    QVariantAnimation *m_motion;
    std::optional<DropShadow> m_target;
    DropShadow m_shown;
};

} // namespace oz
