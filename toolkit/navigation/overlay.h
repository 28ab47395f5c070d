#pragma once
// The layer kept above a navigator's pages: toasts, popovers anchored to a widget, modal
// barriers, dialogs, bottom sheets and modal progress are entries inserted into it. Clicks
// outside every entry reach the page below. Owned by its Navigator (Navigator::overlay()).
//
//   tk::Overlay *overlay = navigatorKey.overlay();
//   auto *barrier = new tk::ModalBarrier({.dismissible = false});
//   auto *progress = new ProgressCard(tr("Uploading"));
//   overlay->insert(barrier, tk::placement::fill());
//   overlay->insert(progress, tk::placement::centered());
//   ...
//   overlay->remove(progress);
//   overlay->remove(barrier);
#include "toolkit/navigation/overlay_placement.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace tk {

class Overlay final : public QWidget
{
public:
    explicit Overlay(QWidget *parent);

    // Takes ownership and shows the entry above the ones inserted before it.
    void insert(QWidget *entry, OverlayPlacement placement);
    // Hides the entry at once and deletes it on the next event-loop turn, so that an entry's
    // own slot may remove it. Unknown widgets are ignored. An entry that holds the keyboard
    // focus hands it back to the widget that held it when the entry came, so the keys of the
    // page or panel under a closed menu or dialog go on working.
    void remove(QWidget *entry);
    [[nodiscard]] bool contains(const QWidget *entry) const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QWidget *widget;
        OverlayPlacement placement;
        QPointer<QWidget> focusBefore;
    };

    void relayout();
    void place(const Entry &entry);
    void updateMask();

    std::vector<Entry> m_entries;
};

} // namespace tk
