/*
 * Keeps at most one calendar for a control. The guarded pointer to the popup is the whole state:
 * null means closed. A pick, a press outside and Escape all end in close(), and both open() and
 * close() do nothing when there is nothing to change, so m_changed runs once per change.
 */
#include "components/form_kit/calendar_anchor.h"

namespace oz {

CalendarAnchor::CalendarAnchor(QWidget *control, ScreenTheme theme, std::function<void()> changed)
    : QObject(control)
    , m_control(control)
    , m_theme(std::move(theme))
    , m_changed(std::move(changed))
{
}

CalendarAnchor::~CalendarAnchor()
{
    // The popup is not a child of this object, so it is removed by hand. m_changed is not run, as
    // the control is going away.
    closeCalendarPopup(m_popup);
}

void CalendarAnchor::open(std::optional<QDate> selected, std::function<void(QDate)> onPicked, std::optional<QDate> firstDay,
                          std::optional<QDate> lastDay)
{
    if (isOpen())
        return;
    m_popup = showCalendarPopup(m_control,
                                {.selected = selected,
                                 .firstDay = firstDay,
                                 .lastDay = lastDay,
                                 .onPicked =
                                     [this, onPicked = std::move(onPicked)](QDate day) {
                                         close();
                                         if (onPicked)
                                             onPicked(day);
                                     },
                                 .onClose = [this] { close(); }},
                                m_theme);
    m_changed();
}

void CalendarAnchor::close()
{
    if (!isOpen())
        return;
    closeCalendarPopup(m_popup);
    // Cleared by hand, since the popup may be deleted only later and m_changed must already find
    // the calendar closed.
    m_popup = nullptr;
    m_changed();
}

bool CalendarAnchor::handleKey(int key)
{
    if (!isOpen())
        return false;
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    return m_popup->handleKey(key);
}

} // namespace oz
