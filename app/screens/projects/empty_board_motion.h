#pragma once
// The empty task board's decoration as functions of time on the toolkit clock, so that a fake
// clock drives it: the entrance (600 ms from the view's first showing: a fade and a slide up from
// a tenth of the height over its first 60 %, a scale from 0.92 that overshoots a little from 20 %
// to 80 %), the illustration's float (6 points up in 3 s and down again, without end) and the
// particles' pulse (30 % to 80 % opacity in 2 s and back, each after its own delay).
#include <QDateTime>

#include <chrono>

namespace oz {

class EmptyBoardMotion
{
public:
    static constexpr std::chrono::milliseconds kEntrance{600};
    static constexpr std::chrono::milliseconds kFloat{3000};
    static constexpr std::chrono::milliseconds kPulse{2000};
    static constexpr qreal kFloatHeight = 6;

    explicit EmptyBoardMotion(QDateTime shownAt) : m_shownAt(std::move(shownAt)) {}

    [[nodiscard]] bool isEntering(const QDateTime &now) const { return since(now) < kEntrance.count(); }
    // 0 to 1.
    [[nodiscard]] qreal opacity(const QDateTime &now) const;
    // The share of the content's height it still lies below its place: 0.1 to 0.
    [[nodiscard]] qreal slide(const QDateTime &now) const;
    // 0.92 to 1, a little past 1 on the way.
    [[nodiscard]] qreal scale(const QDateTime &now) const;
    // Points above the illustration's place: 0 to kFloatHeight and back.
    [[nodiscard]] qreal floatLift(const QDateTime &now) const;
    // A particle's opacity: 0.3 until its delay has passed, then between 0.3 and 0.8.
    [[nodiscard]] qreal particleOpacity(const QDateTime &now, std::chrono::milliseconds delay) const;

private:
    [[nodiscard]] qint64 since(const QDateTime &now) const { return std::max<qint64>(0, m_shownAt.msecsTo(now)); }

    QDateTime m_shownAt;
};

} // namespace oz
