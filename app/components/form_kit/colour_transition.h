#pragma once
// A painted colour that eases to each new target over a fixed time, for the hover, focus and
// state changes of the form controls. A view asks for its target on every paint; the first
// target is taken at once, later ones animate and repaint the owner while they run.
//
//   painter.setBrush(m_fill.follow(hovered ? m_theme(colours::kSurfaceMuted) : m_theme(colours::kSurface)));
#include <QColor>
#include <QEasingCurve>
#include <QObject>

#include <chrono>

class QVariantAnimation;
class QWidget;

namespace oz {

class ColourTransition final : public QObject
{
public:
    ColourTransition(QWidget *owner, std::chrono::milliseconds duration,
                     QEasingCurve curve = QEasingCurve::Linear);

    void setDuration(std::chrono::milliseconds duration);
    // The colour to paint now on the way to `target`.
    [[nodiscard]] QColor follow(const QColor &target);
    [[nodiscard]] bool running() const;

private:
    QVariantAnimation *m_animation;
    QColor m_target;
    QColor m_current;
    bool m_started = false;
};

// `from` mixed with `to`: 0 gives `from`, 1 gives `to`, alpha included.
[[nodiscard]] QColor mixedColour(const QColor &from, const QColor &to, qreal amount);

} // namespace oz
