/*
 * Builds one row of a task list and reports left clicks on it through a callback. A click does not
 * change the tick here: it calls the callback, and the tick moves when setTicked is called, so the
 * selection can be kept in one place outside the row.
 */
#include "accounting/src/ui/screens/quotes/quote_task_row.h"

#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/ac_tick_box.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace oz::accounting {
namespace {

AcTextStyle taskNameStyle(bool ready)
{
    return ready ? AcTextStyle{type::ac::body(), AcColors::ink()} : AcText::muted();
}

} // namespace

QuoteTaskRow::QuoteTaskRow(const UncoveredTask &task, bool selected, std::function<void()> toggled, QWidget *parent)
    : QWidget(parent), m_taskId(task.taskId), m_ready(task.ready), m_ticked(task.ready && selected), m_toggled(std::move(toggled)),
      m_box(new AcTickBox(m_ticked))
{
    // Reads the member, since the parameter was moved from in the initializer list.
    m_box->setEnabled(bool(m_toggled));
    setObjectName(QStringLiteral("quoteTaskRow"));
    if (m_toggled)
        setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 7, 12, 7);
    row->setSpacing(space::k10);
    row->addWidget(m_box);
    const bool ready = task.ready;
    auto *name = new AcClampedLabel(task.name, [ready] { return taskNameStyle(ready); }, 1);
    name->setObjectName(QStringLiteral("quoteTaskName"));
    row->addWidget(name, 1);
    if (task.reason) {
        auto *reason = new AcBadge(*task.reason, AcTone::warning);
        reason->setObjectName(QStringLiteral("quoteTaskReason"));
        row->addWidget(reason);
    }
}

void QuoteTaskRow::setTicked(bool ticked)
{
    // A task that is not ready ends up clear even for setTicked(true), so a caller may tick a
    // whole list without checking each row.
    m_ticked = m_ready && ticked;
    m_box->setTicked(m_ticked);
}

void QuoteTaskRow::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed, so dragging off the row before letting
    // go cancels the click.
    if (m_toggled && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_toggled();
}

} // namespace oz::accounting
