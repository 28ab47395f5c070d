#include "accounting/src/ui/kit/ac_stack_watch.h"

#include "accounting/src/ui/kit/ac_phone.h"

#include <QEvent>
#include <QWidget>

namespace oz::accounting {

AcStackWatch::AcStackWatch(QWidget *row, int least, std::function<void(bool stacked)> arrange)
    : QObject(row), m_row(row), m_least(least), m_arrange(std::move(arrange))
{
    m_phone = new AcPhoneWatch(row, [this](bool) {
        if (m_phone)
            check();
    });
    row->installEventFilter(this);
    m_stacked = wantsStacked();
    m_arrange(m_stacked);
}

bool AcStackWatch::eventFilter(QObject *watched, QEvent *event)
{
    // The width a row is given does not hang on how it arranges its parts, so the arrangement
    // follows the width without going back and forth.
    if (watched == m_row && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        check();
    return QObject::eventFilter(watched, event);
}

bool AcStackWatch::wantsStacked() const
{
    // Before it is shown a row has no width of its own yet.
    return (m_phone && m_phone->isPhone()) || (m_row->isVisible() && m_row->width() < m_least);
}

void AcStackWatch::check()
{
    const bool stacked = wantsStacked();
    if (stacked == m_stacked)
        return;
    m_stacked = stacked;
    m_arrange(stacked);
}

} // namespace oz::accounting
