/*
 * Moves the module to another section after asking about unsaved work in the pages the move would
 * drop. Both public functions go through requestMove, which finds those pages and either moves at
 * once or leaves the move to tk::leaveThen. The move itself sets the section first and puts off
 * work on a desktop stack to the next event-loop turn.
 */
#include "accounting/src/ui/kit/go_to_section.h"

#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/ui/kit/ac_phone_stack.h"
#include "accounting/src/ui/kit/ac_routes.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/unsaved_work.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>

namespace oz::accounting {

const tk::NavigatorKey &acSectionKey(AcSection section)
{
    // A key is made when its section is first asked for. Map nodes don't move when others are
    // added, so the returned references stay valid.
    static std::map<AcSection, tk::NavigatorKey> keys;
    return keys[section];
}

namespace {

void moveToSection(const tk::Ref &ref, AcSection section, QWidget *page, const std::function<void(QWidget *)> &open)
{
    ref.notifier(sectionProvider).set(section);
    if (phoneShellActive()) {
        phoneGoToSection(section, page);
    } else if (page) {
        // The application is the timer's context, so the push doesn't depend on the calling view,
        // which the move may destroy.
        QTimer::singleShot(0, QCoreApplication::instance(), [section, page = QPointer<QWidget>(page)] {
            if (!page)
                return;
            if (tk::Navigator *stack = acSectionKey(section).navigator())
                stack->push(acPageRoute(page));
            else
                delete page.data();
        });
    }
    if (!open)
        return;
    // The layout is looked up again on that turn, so the stack used is the one for the layout
    // shown by then.
    QTimer::singleShot(0, QCoreApplication::instance(), [section, open] {
        tk::Navigator *stack = phoneShellActive() ? acPhoneStackKey().navigator() : acSectionKey(section).navigator();
        if (QWidget *top = stack ? stack->currentPage() : nullptr)
            open(top);
    });
}

// The pages a move to `section` drops: on the phone every page over the hub; on the desktop the
// stack of the section left, none when the section stays.
QWidget *droppedByMove(const tk::Ref &ref, AcSection section)
{
    if (phoneShellActive())
        return acPhoneStackKey().navigator();
    // Must be read before moveToSection sets the new section. Going from sales to contacts gives
    // the sales stack; sales to sales gives null.
    const AcSection current = ref.read(sectionProvider);
    return current == section ? nullptr : acSectionKey(current).navigator();
}

void requestMove(const tk::Ref &ref, AcSection section, QWidget *page, std::function<void(QWidget *)> open)
{
    QWidget *dropped = droppedByMove(ref, section);
    if (!dropped) {
        moveToSection(ref, section, page, open);
        return;
    }
    // When the user stays, the page that was to be shown goes with the way out.
    auto waiting = std::make_shared<std::unique_ptr<QWidget>>(page);
    // std::function needs a copyable closure, so the unique_ptr sits in a shared one. Running the
    // move releases the page to it; if it never runs, the last copy of the closure deletes the
    // page.
    tk::leaveThen(dropped, [ref, section, waiting, open = std::move(open)] { moveToSection(ref, section, waiting->release(), open); });
}

} // namespace

void goToSection(const tk::Ref &ref, AcSection section, QWidget *page)
{
    requestMove(ref, section, page, {});
}

void goToSectionThen(const tk::Ref &ref, AcSection section, std::function<void(QWidget *sectionTop)> open)
{
    requestMove(ref, section, nullptr, std::move(open));
}

} // namespace oz::accounting
