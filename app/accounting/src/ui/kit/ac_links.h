#pragma once
// The pages an accounting section opens that another section builds: a contact's page from a
// document, a journal entry from a ledger, a project from a report. Sections are built apart and
// never include one another, so the module's shell installs the real openers once, before its
// first page is made. A link nobody installed, as in a section's own tests, pushes a placeholder
// page under the link's title.
//
//   (void)openAcLink(this, AcLink::contact, document.contactId);
//   installAcLink(AcLink::contact, [](QWidget *context, const QString &id) { ... });
#include "accounting/src/data/enums.h"

#include <toolkit/async/future.h>

#include <any>
#include <functional>

class QString;
class QWidget;

namespace oz::accounting {

enum class AcLink {
    contact,
    document,
    journalEntry,
    accountLedger,
    project,
    purchaseOrder,
    quote,
    product,
};

// Opens record `id` over `context`; completes when its page or dialog closes.
using AcOpener = std::function<tk::Future<std::any>(QWidget *context, const QString &id)>;
// Opens the editor of a new document of a kind over `context`.
using AcNewDocumentOpener = std::function<void(QWidget *context, DocumentKind kind)>;

void installAcLink(AcLink link, AcOpener opener);
void installNewDocumentLink(AcNewDocumentOpener opener);

// The title of the placeholder page an uninstalled link opens: "Contact", "Journal entry"...
[[nodiscard]] QString acLinkTitle(AcLink link);

tk::Future<std::any> openAcLink(QWidget *context, AcLink link, const QString &id);
void openNewDocumentLink(QWidget *context, DocumentKind kind);

} // namespace oz::accounting
