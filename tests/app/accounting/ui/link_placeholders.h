#pragma once
// Links for a section's own tests, which show the section without the module's other sections:
// every link pushes a placeholder page under the link's title, so that a test sees which link
// a click followed.
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "components/screen_placeholder.h"

#include <QString>

namespace oz::accounting {

// The title of the placeholder a link opens: "Contact", "Journal entry"...
inline QString acLinkTitle(AcLink link)
{
    switch (link) {
    case AcLink::contact:
        return QStringLiteral("Contact");
    case AcLink::document:
        return QStringLiteral("Document");
    case AcLink::journalEntry:
        return QStringLiteral("Journal entry");
    case AcLink::accountLedger:
        return QStringLiteral("Account ledger");
    case AcLink::project:
        return QStringLiteral("Project");
    case AcLink::purchaseOrder:
        return QStringLiteral("Purchase order");
    case AcLink::quote:
        return QStringLiteral("Quote");
    case AcLink::product:
        return QStringLiteral("Product");
    }
    return {};
}

inline tk::Future<std::any> pushLinkPlaceholder(const QWidget *context, const QString &title)
{
    return pushAcPage(context, new ScreenPlaceholder(title, ScreenTheme::current()));
}

inline AcLinks placeholderLinks()
{
    AcLinks links;
    for (const AcLink link : {AcLink::contact, AcLink::document, AcLink::journalEntry, AcLink::accountLedger, AcLink::project,
                              AcLink::purchaseOrder, AcLink::quote, AcLink::product})
        links.pages[link] = [link](QWidget *context, const QString &) { return pushLinkPlaceholder(context, acLinkTitle(link)); };
    links.newDocument = [](QWidget *context, const AcNewDocument &) {
        (void)pushLinkPlaceholder(context, QStringLiteral("New document"));
    };
    links.journalPage = [](QWidget *context, const JournalEntry &, std::vector<JournalLine>, AcJournalPage) {
        (void)pushLinkPlaceholder(context, acLinkTitle(AcLink::journalEntry));
    };
    return links;
}

} // namespace oz::accounting
