#include "accounting/src/ui/kit/ac_links.h"

#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "components/screen_placeholder.h"

#include <QString>

namespace oz::accounting {
namespace {

tk::Future<std::any> pushLinkPlaceholder(const QWidget *context, const QString &title)
{
    return pushAcPage(context, new ScreenPlaceholder(title, ScreenTheme::current()));
}

AcLinks linksOf(const QWidget *context)
{
    const std::optional<tk::Ref> module = acScopeOf(context);
    return module ? module->read(acLinksProvider) : AcLinks{};
}

} // namespace

const tk::Provider<AcLinks> acLinksProvider{[](tk::Ref) { return AcLinks{}; }, {.name = "acLinksProvider"}};

QString acLinkTitle(AcLink link)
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

tk::Future<std::any> openAcLink(QWidget *context, AcLink link, const QString &id)
{
    const AcLinks links = linksOf(context);
    const auto opener = links.pages.find(link);
    return opener != links.pages.end() && opener->second ? opener->second(context, id)
                                                         : pushLinkPlaceholder(context, acLinkTitle(link));
}

void openNewDocumentLink(QWidget *context, const AcNewDocument &document)
{
    if (const AcNewDocumentOpener opener = linksOf(context).newDocument)
        opener(context, document);
    else
        (void)pushLinkPlaceholder(context, QStringLiteral("New document"));
}

void openJournalPageLink(QWidget *context, const JournalEntry &entry, std::vector<JournalLine> lines, AcJournalPage page)
{
    if (const AcJournalPageOpener opener = linksOf(context).journalPage)
        opener(context, entry, std::move(lines), page);
    else
        (void)pushLinkPlaceholder(context, acLinkTitle(AcLink::journalEntry));
}

} // namespace oz::accounting
