#pragma once
// The pages an accounting section opens that another section builds: a contact's page from a
// document, a journal entry from a ledger, a project from a report. Sections are built apart and
// never include one another, so the module's shell puts the real openers in its container
// (acLinksProvider); a view finds them through the module it is shown in. A link the module does
// not have, or a view outside any module, as in a section's own tests, pushes a placeholder page
// under the link's title.
//
//   (void)openAcLink(this, AcLink::contact, document.contactId);
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/journal_entry.h"
#include "accounting/src/data/schema/journal_line.h"

#include <toolkit/async/future.h>
#include <toolkit/state/provider.h>

#include <QString>

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <vector>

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
// A new document: its kind and what it starts with.
struct AcNewDocument {
    DocumentKind kind{};
    std::optional<QString> contactId;
    std::optional<QString> paymentAccountId;
    std::optional<QString> projectId;
};

// Opens the editor of a new document over `context`.
using AcNewDocumentOpener = std::function<void(QWidget *context, const AcNewDocument &document)>;

// The manual journal pages made of a loaded entry and its lines.
enum class AcJournalPage { edit, clone, cloneReversed };
// Pushes such a page over `context`.
using AcJournalPageOpener = std::function<void(QWidget *context, const JournalEntry &entry, std::vector<JournalLine> lines, AcJournalPage page)>;

struct AcLinks {
    std::map<AcLink, AcOpener> pages;
    AcNewDocumentOpener newDocument;
    AcJournalPageOpener journalPage;
};

// None unless the module overrides it with its sections' links.
extern const tk::Provider<AcLinks> acLinksProvider;

// The title of the placeholder page an uninstalled link opens: "Contact", "Journal entry"...
[[nodiscard]] QString acLinkTitle(AcLink link);

tk::Future<std::any> openAcLink(QWidget *context, AcLink link, const QString &id);
void openNewDocumentLink(QWidget *context, const AcNewDocument &document);
// Without the module's opener, a placeholder page under "Journal entry".
void openJournalPageLink(QWidget *context, const JournalEntry &entry, std::vector<JournalLine> lines, AcJournalPage page);

} // namespace oz::accounting
