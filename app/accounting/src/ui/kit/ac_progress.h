#pragma once
// A thin bar of how far something has come: the fraction clamped to 0..1 fills the track from
// the left (nothing for a fraction that is not a number), red above 1, amber above 0.85, else
// blue, unless the page gives a colour of its own.
#include <QColor>
#include <QWidget>

#include <optional>

namespace oz::accounting {

struct AcProgressFill {
    qreal share = 0; // of the track, 0 to 1
    QColor color;
};

[[nodiscard]] AcProgressFill acProgressFill(qreal fraction, std::optional<QColor> color = std::nullopt);

class AcProgress final : public QWidget
{
public:
    explicit AcProgress(qreal fraction, std::optional<QColor> color = std::nullopt, QWidget *parent = nullptr);

    [[nodiscard]] AcProgressFill fill() const { return acProgressFill(m_fraction, m_color); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_fraction;
    std::optional<QColor> m_color;
};

} // namespace oz::accounting
