/*
 * Stacks entry widgets over the parent widget and keeps geometry, mask and visibility in step with
 * them. insert() and remove() change m_entries, while event filters on the parent and on the
 * entries lead to relayout(), which places every entry again and then rebuilds the mask. The mask
 * is what lets clicks between the entries through to whatever lies below.
 */
#include "toolkit/navigation/overlay.h"

#include <QApplication>
#include <QEvent>
#include <QRegion>

#include <algorithm>

namespace tk {

Overlay::Overlay(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("overlay"));
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
    hide();
}

void Overlay::insert(QWidget *entry, OverlayPlacement placement)
{
    // Read before the entry is shown, since showing it may move the focus.
    QWidget *focused = QApplication::focusWidget();
    entry->setParent(this);
    entry->installEventFilter(this);
    m_entries.push_back({entry, std::move(placement), focused});
    place(m_entries.back());
    entry->show();
    entry->raise();
    updateMask();
    show();
    raise();
}

void Overlay::remove(QWidget *entry)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [entry](const Entry &each) { return each.widget == entry; });
    if (it == m_entries.end())
        return;
    const QPointer<QWidget> focusBefore = it->focusBefore;
    m_entries.erase(it);
    QWidget *focused = QApplication::focusWidget();
    // Asked before hide(), which would already have taken the focus away from the entry.
    const bool heldFocus = focused && (focused == entry || entry->isAncestorOf(focused));
    entry->removeEventFilter(this);
    entry->hide();
    entry->deleteLater();
    updateMask();
    // Hiding passed the focus on to whatever came next in the window, often outside the panel
    // the entry was opened from.
    if (heldFocus && focusBefore && focusBefore->isVisible() && focusBefore->isEnabled())
        focusBefore->setFocus(Qt::PopupFocusReason);
}

bool Overlay::contains(const QWidget *entry) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [entry](const Entry &each) { return each.widget == entry; });
}

bool Overlay::event(QEvent *event)
{
    if (event->type() == QEvent::ChildRemoved) {
        // An entry deleted by its owner without remove().
        const auto *child = static_cast<QChildEvent *>(event)->child();
        // Compares addresses only, because the child may be partly destroyed by now. The deferred
        // deletion after remove() arrives here too and finds nothing left to erase.
        std::erase_if(m_entries, [child](const Entry &each) { return each.widget == child; });
        updateMask();
    }
    return QWidget::event(event);
}

bool Overlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        relayout();
    } else if (watched != parent() && event->type() == QEvent::LayoutRequest) {
        // A layout request at an entry means its size hint may have changed, so its place is
        // computed again and the mask follows.
        relayout();
    }
    return QWidget::eventFilter(watched, event);
}

void Overlay::relayout()
{
    for (const Entry &entry : m_entries)
        place(entry);
    updateMask();
}

void Overlay::place(const Entry &entry)
{
    entry.widget->setGeometry(entry.placement(*this, *entry.widget));
}

void Overlay::updateMask()
{
    QRegion region;
    for (const Entry &entry : m_entries)
        region += entry.widget->geometry();
    // With no area covered there is nothing to show or click; insert() shows the overlay again.
    if (region.isEmpty()) {
        clearMask();
        hide();
        return;
    }
    setMask(region);
}

} // namespace tk
