#pragma once
// The pages an accounting section opens that another section builds: a contact's page from a
// document, a journal entry from a ledger, a project from a report. Sections are built apart and
// never include one another, so the module's shell puts the real openers in its container
// (acLinksProvider); a view finds them through the module it is shown in. The module has a page
// for every kind of link; following one from a view outside any module is a fault of the caller
// and throws std::logic_error (a section's own tests give their module links of their own).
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

tk::Future<std::any> openAcLink(QWidget *context, AcLink link, const QString &id);
void openNewDocumentLink(QWidget *context, const AcNewDocument &document);
void openJournalPageLink(QWidget *context, const JournalEntry &entry, std::vector<JournalLine> lines, AcJournalPage page);

} // namespace oz::accounting
