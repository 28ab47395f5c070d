#include "screens/tasks/card_motion.h"

#include "components/form_kit/colour_transition.h"

#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>

namespace oz {
namespace {

// Long ago: a card first seen shows its look at once.
constexpr qint64 kSettled = -1'000'000;

qreal progress(qint64 since, int duration)
{
    return std::clamp(qreal(since) / duration, 0.0, 1.0);
}

} // namespace

CardMotion::CardMotion(QWidget *viewport) : QObject(viewport), m_ticker(new QVariantAnimation(this))
{
    m_clock.start();
    m_ticker->setStartValue(0.0);
    m_ticker->setEndValue(1.0);
    m_ticker->setDuration(std::max(TaskCard::kStripMs, SelectionPill::kEaseMs));
    connect(m_ticker, &QVariantAnimation::valueChanged, viewport, [viewport] { viewport->update(); });
}

TaskCard::Motion CardMotion::at(const Entry &entry, qint64 now) const
{
    const qreal target = entry.selected ? 1 : 0;
    const qreal pill = progress(now - entry.pillAt, SelectionPill::kEaseMs);
    return {.selected = entry.selectedFrom + (target - entry.selectedFrom) * progress(now - entry.selectedAt, TaskCard::kBorderMs),
            .strip = entry.stripFrom + (target - entry.stripFrom) * progress(now - entry.selectedAt, TaskCard::kStripMs),
            .pillInk = mixedColour(entry.inkFrom, entry.ink, pill),
            .pillFill = mixedColour(entry.fillFrom, entry.fill, pill)};
}

TaskCard::Motion CardMotion::frame(int taskId, bool selected, const QColor &pillInk, const QColor &pillFill)
{
    const qint64 now = m_clock.elapsed();
    const auto found = m_entries.find(taskId);
    if (found == m_entries.end()) {
        const qreal shown = selected ? 1 : 0;
        Entry entry{.selected = selected, .selectedFrom = shown, .stripFrom = shown, .selectedAt = kSettled,
                    .ink = pillInk, .fill = pillFill, .inkFrom = pillInk, .fillFrom = pillFill, .pillAt = kSettled};
        m_entries.emplace(taskId, entry);
        return at(entry, now);
    }
    Entry &entry = found->second;
    const TaskCard::Motion current = at(entry, now);
    bool changed = false;
    if (entry.selected != selected) {
        entry.selectedFrom = current.selected;
        entry.stripFrom = current.strip;
        entry.selected = selected;
        entry.selectedAt = now;
        changed = true;
    }
    if (entry.ink != pillInk || entry.fill != pillFill) {
        entry.inkFrom = current.pillInk;
        entry.fillFrom = current.pillFill;
        entry.ink = pillInk;
        entry.fill = pillFill;
        entry.pillAt = now;
        changed = true;
    }
    if (changed)
        tick();
    return at(entry, now);
}

bool CardMotion::running() const
{
    return m_ticker->state() == QAbstractAnimation::Running;
}

void CardMotion::tick()
{
    if (running())
        m_ticker->setCurrentTime(0);
    else
        m_ticker->start();
}

} // namespace oz
