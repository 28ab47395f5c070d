/*
 * Turns pointer events on a view's viewport into hover, selection and edit-button fades, and left
 * clicks into actions. Moves and leaves set the hovered id, follow sets the selected id and the
 * permission check, and both end in retarget, which rebuilds the three sets of ids the fades work
 * towards. The fades repaint the viewport as they change, and lookOf reads their values back by
 * id. Members are remembered by id and looked up in the model again each time, so the model needs
 * its new rows before follow is called.
 */
#include "screens/people/member_highlights.h"

#include "screens/people/keyed_fades.h"

#include <QAbstractItemView>
#include <QMouseEvent>

namespace oz::people {

MemberHighlights::MemberHighlights(QAbstractItemView *view, const RowListModel<Member, QString> *model, Hits hits,
                                   Actions actions, std::chrono::milliseconds fill, std::chrono::milliseconds edit)
    : QObject(view)
    , m_view(view)
    , m_viewport(view->viewport())
    , m_model(model)
    , m_hits(std::move(hits))
    , m_actions(std::move(actions))
    , m_hover(new KeyedFades(fill, this))
    , m_selected(new KeyedFades(fill, this))
    , m_edit(new KeyedFades(edit, this))
{
    // A fade goes on without pointer events, so each change has to ask for the repaint itself.
    for (KeyedFades *fades : {m_hover, m_selected, m_edit})
        connect(fades, &KeyedFades::changed, m_viewport, qOverload<>(&QWidget::update));
    // Without tracking, Qt sends moves only while a button is held down, and plain hovering would
    // go unnoticed.
    m_viewport->setMouseTracking(true);
    m_viewport->installEventFilter(this);
}

void MemberHighlights::follow(const std::optional<Member> &selected, std::function<bool(const Member &)> mayEdit)
{
    m_selectedId = selected ? std::optional<QString>(selected->id) : std::nullopt;
    m_mayEdit = std::move(mayEdit);
    retarget();
}

MemberHighlights::Look MemberHighlights::lookOf(const QString &id) const
{
    return {.hover = m_hover->value(id), .selected = m_selected->value(id), .edit = m_edit->value(id)};
}

bool MemberHighlights::editShown(const QString &id) const
{
    return m_edit->isOn(id);
}

bool MemberHighlights::running() const
{
    return m_hover->running() || m_selected->running() || m_edit->running();
}

// The hovered and the selected member while they are shown; the edit button on those of them
// whose role may be changed.
void MemberHighlights::retarget()
{
    QSet<QString> hovered;
    QSet<QString> selected;
    QSet<QString> editable;
    // An id the model no longer has gives null and drops out of the sets, while m_hovered and
    // m_selectedId keep it; if its row returns, the next retarget lights it again.
    const auto shown = [this](const std::optional<QString> &id) -> const Member * {
        const std::optional<int> row = id ? m_model->rowOf(*id) : std::nullopt;
        return row ? m_model->rowAt(*row) : nullptr;
    };
    // With "a" hovered, "b" selected and only "b" changeable, the sets become {a}, {b} and {b}. A
    // member both hovered and selected is in the edit set once.
    for (const auto &[id, set] : {std::pair{m_hovered, &hovered}, std::pair{m_selectedId, &selected}}) {
        if (const Member *member = shown(id)) {
            set->insert(member->id);
            // The check is empty until the first follow, and calling an empty std::function
            // throws.
            if (m_mayEdit && m_mayEdit(*member))
                editable.insert(member->id);
        }
    }
    m_hover->setOn(hovered);
    m_selected->setOn(selected);
    m_edit->setOn(editable);
}

void MemberHighlights::hover(std::optional<QPoint> point)
{
    // No point means the pointer has left the viewport.
    const Member *member = point ? m_hits.memberAt(*point) : nullptr;
    std::optional<QString> hovered = member ? std::optional<QString>(member->id) : std::nullopt;
    m_pointer = point;
    if (hovered != m_hovered) {
        m_hovered = std::move(hovered);
        retarget();
    }
    // Repainted even when the member is the same, because the pointer may have moved onto or off
    // something within its row.
    m_viewport->update();
}

void MemberHighlights::click(const QPoint &point)
{
    const Member *member = m_hits.memberAt(point);
    if (!member)
        return;
    const Member clicked = *member; // the actions may render a new list
    // A hidden button takes no clicks: its place then counts as the member itself and gives a tap.
    const bool edit = editShown(clicked.id) && m_hits.onEditButton(clicked, point);
    const auto &action = edit ? m_actions.editRole : m_actions.tap;
    if (action)
        action(clicked);
}

bool MemberHighlights::eventFilter(QObject *watched, QEvent *event)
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
    // The action runs on release, on the member under the pointer at that moment. Other buttons'
    // releases are swallowed too, but do nothing.
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            click(mouse->position().toPoint());
        return true;
    }
    default:
        return false;
    }
}

} // namespace oz::people
