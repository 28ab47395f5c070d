/*
 * Keeps the hover, selection and edit-button state of a view's records and works out what a mouse
 * event means for them. Pointer events reach hover and click through the event filter, while
 * follow brings in the selected id and the edit rule. Both hover and follow end in retarget, which
 * sets the targets of three KeyedFades; their changes repaint the viewport, and lookOf gives the
 * current shares for one record. Positions and ids are matched only through the Hits functions.
 */
#include "screens/people/row_highlights.h"

#include "screens/people/keyed_fades.h"

#include <QAbstractItemView>
#include <QMouseEvent>

namespace oz::people {

RowHighlights::RowHighlights(QAbstractItemView *view, Hits hits, Actions actions, std::chrono::milliseconds fill,
                             std::chrono::milliseconds edit)
    : QObject(view)
    , m_view(view)
    , m_viewport(view->viewport())
    , m_hits(std::move(hits))
    , m_actions(std::move(actions))
    , m_hover(new KeyedFades(fill, this))
    , m_selected(new KeyedFades(fill, this))
    , m_edit(new KeyedFades(edit, this))
{
    for (KeyedFades *fades : {m_hover, m_selected, m_edit})
        connect(fades, &KeyedFades::changed, m_viewport, qOverload<>(&QWidget::update));
    // Without tracking, move events would come only while a button is held down.
    m_viewport->setMouseTracking(true);
    m_viewport->installEventFilter(this);
}

void RowHighlights::follow(const std::optional<QString> &selectedId, std::function<bool(const QString &)> mayEdit)
{
    m_selectedId = selectedId;
    m_mayEdit = std::move(mayEdit);
    // retarget reads both fields, so they are set first.
    retarget();
}

RowHighlights::Look RowHighlights::lookOf(const QString &id) const
{
    // onEditButton is asked last, and only for the hovered record while the pointer is inside.
    return {.hover = m_hover->value(id),
            .selected = m_selected->value(id),
            .edit = m_edit->value(id),
            .editUnderPointer = m_pointer && m_hovered == id && m_hits.onEditButton(id, *m_pointer)};
}

bool RowHighlights::editShown(const QString &id) const
{
    return m_edit->isOn(id);
}

// The hovered and the selected record while they are shown; the edit button on those of them
// that may be edited.
void RowHighlights::retarget()
{
    QSet<QString> hovered;
    QSet<QString> selected;
    QSet<QString> editable;
    // With "a" hovered, "b" selected and only "b" editable, the sets become {a}, {b} and {b}. A
    // record both hovered and selected is in editable once.
    for (const auto &[id, set] : {std::pair{m_hovered, &hovered}, std::pair{m_selectedId, &selected}}) {
        if (id && m_hits.shown(*id)) {
            set->insert(*id);
            if (m_mayEdit && m_mayEdit(*id))
                editable.insert(*id);
        }
    }
    m_hover->setOn(hovered);
    m_selected->setOn(selected);
    m_edit->setOn(editable);
}

void RowHighlights::hover(std::optional<QPoint> point)
{
    std::optional<QString> hovered = point ? m_hits.idAt(*point) : std::nullopt;
    m_pointer = point;
    if (hovered != m_hovered) {
        m_hovered = std::move(hovered);
        retarget();
    }
    // Repaints even when the record is unchanged, since the pointer may have moved on or off its
    // edit button.
    m_viewport->update();
}

void RowHighlights::click(const QPoint &point)
{
    const std::optional<QString> id = m_hits.idAt(point);
    if (!id)
        return;
    // A point on an edit button that is not shown counts as a tap on the record.
    const bool edit = editShown(*id) && m_hits.onEditButton(*id, point);
    const auto &action = edit ? m_actions.edit : m_actions.tap;
    if (action)
        action(*id);
}

bool RowHighlights::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport as it was given: while the view is destroyed its viewport still sends events
    // (a leave among them) after the view has stopped being a scroll area.
    if (watched != m_viewport)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        hover(static_cast<QMouseEvent *>(event)->position().toPoint());
        return false;
    case QEvent::Leave:
        hover(std::nullopt);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The views select nothing themselves: the directory decides from the tap.
        m_view->setFocus(Qt::MouseFocusReason);
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            click(mouse->position().toPoint());
        // Consumed for the other buttons too. A double click brings two releases, so click runs
        // twice.
        return true;
    }
    default:
        return false;
    }
}

} // namespace oz::people
