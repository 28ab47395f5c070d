#include "accounting/src/ui/kit/ac_links.h"

#include "accounting/src/ui/kit/ac_routes.h"
#include "components/screen_placeholder.h"

#include <QString>

#include <array>

namespace oz::accounting {
namespace {

constexpr std::size_t kLinkCount = static_cast<std::size_t>(AcLink::product) + 1;

std::array<AcOpener, kLinkCount> &installedLinks()
{
    static std::array<AcOpener, kLinkCount> links;
    return links;
}

AcNewDocumentOpener &installedNewDocumentLink()
{
    static AcNewDocumentOpener opener;
    return opener;
}

tk::Future<std::any> pushLinkPlaceholder(const QWidget *context, const QString &title)
{
    return pushAcPage(context, new ScreenPlaceholder(title, ScreenTheme::current()));
}

} // namespace

void installAcLink(AcLink link, AcOpener opener)
{
    installedLinks()[static_cast<std::size_t>(link)] = std::move(opener);
}

void installNewDocumentLink(AcNewDocumentOpener opener)
{
    installedNewDocumentLink() = std::move(opener);
}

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
    const AcOpener &opener = installedLinks()[static_cast<std::size_t>(link)];
    return opener ? opener(context, id) : pushLinkPlaceholder(context, acLinkTitle(link));
}

void openNewDocumentLink(QWidget *context, DocumentKind kind)
{
    if (const AcNewDocumentOpener &opener = installedNewDocumentLink())
        opener(context, kind);
    else
        (void)pushLinkPlaceholder(context, QStringLiteral("New document"));
}

} // namespace oz::accounting
