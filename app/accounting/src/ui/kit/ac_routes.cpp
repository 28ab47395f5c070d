/*
 * Picks the route for a page by the width of the view that opens it, and pushes it on the nearest
 * stack. On a phone the page is first wrapped in a ground widget that paints the background and
 * carries the section label. The other two functions look past the nearest stack to the outermost
 * one, which is where the whole module is left.
 */
#include "accounting/src/ui/kit/ac_routes.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_section_scope.h"
#include "components/motion_curves.h"

#include <QPainter>
#include <QVBoxLayout>

#include <stdexcept>

namespace oz::accounting {
namespace {

// A pushed phone page stands on the module's page colour.
class PhonePageGround final : public QWidget
{
public:
    explicit PhonePageGround(QWidget *page)
    {
        setObjectName(QStringLiteral("acPhonePage"));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(page);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), AcColors::slate50()); }
};

} // namespace

tk::PageRoute acPageRoute(QWidget *page)
{
    return {.page = page,
            .name = page->objectName(),
            .transition = {.enter = kAcPageEnter, .exit = kAcPageExit, .curve = [](double t) { return motion::easeOut(t); }}};
}

tk::PageRoute acPhoneRoute(QWidget *page, const std::optional<QString> &sectionLabel)
{
    // Taken from the page itself, because the ground that becomes the route's page has an object
    // name of its own.
    const QString name = page->objectName();
    auto *ground = new PhonePageGround(page);
    if (sectionLabel)
        setAcSectionScope(ground, *sectionLabel);
    return {.page = ground, .name = name, .transition = {}};
}

tk::Future<std::any> pushAcPage(const QWidget *context, QWidget *page)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator) {
        // The page is taken over even on failure: it is deleted before the throw, so the caller
        // must not touch it afterwards.
        delete page;
        throw std::logic_error("pushAcPage: the view is in no page stack");
    }
    // The label is looked up from the opening view, so a page opened from another phone page
    // inherits its section.
    return navigator->push(isAcPhone(context) ? acPhoneRoute(page, acSectionScopeOf(context)) : acPageRoute(page));
}

tk::Navigator *acRootNavigatorOf(const QWidget *context)
{
    tk::Navigator *outermost = tk::Navigator::of(context);
    while (tk::Navigator *outer = outermost ? tk::Navigator::of(outermost) : nullptr)
        outermost = outer;
    return outermost;
}

void leaveAcModule(QWidget *inside)
{
    tk::Navigator *root = acRootNavigatorOf(inside);
    QWidget *page = inside;
    // Climbs to the ancestor that is a direct child of the root stack, the page to leave. Without
    // a root stack nothing happens.
    while (root && page && page->parentWidget() != root)
        page = page->parentWidget();
    // Once the drafts the module holds are saved or discarded.
    if (root && page)
        root->leave(page);
}

} // namespace oz::accounting
