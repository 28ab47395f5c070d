/*
 * Looks up the openers of the module around a widget and calls the one asked for. The three open
 * functions share linksOf(), which gives empty links outside a module, so that case and a missing
 * opener both end in the same std::logic_error.
 */
#include "accounting/src/ui/kit/ac_links.h"

#include "accounting/src/ui/kit/ac_scope.h"

#include <QString>

#include <stdexcept>

namespace oz::accounting {
namespace {

AcLinks linksOf(const QWidget *context)
{
    const std::optional<tk::Ref> module = acScopeOf(context);
    return module ? module->read(acLinksProvider) : AcLinks{};
}

} // namespace

const tk::Provider<AcLinks> acLinksProvider{[](tk::Ref) { return AcLinks{}; }, {.name = "acLinksProvider"}};

tk::Future<std::any> openAcLink(QWidget *context, AcLink link, const QString &id)
{
    // A copy held until the call returns, so the opener found in its map stays valid while it
    // runs.
    const AcLinks links = linksOf(context);
    const auto opener = links.pages.find(link);
    // An entry with an empty function counts as missing; calling it would throw
    // std::bad_function_call instead of this message.
    if (opener == links.pages.end() || !opener->second)
        throw std::logic_error("openAcLink: the module has no page for this kind of link");
    return opener->second(context, id);
}

void openNewDocumentLink(QWidget *context, const AcNewDocument &document)
{
    const AcNewDocumentOpener opener = linksOf(context).newDocument;
    if (!opener)
        throw std::logic_error("openNewDocumentLink: the module has no document editor");
    opener(context, document);
}

void openJournalPageLink(QWidget *context, const JournalEntry &entry, std::vector<JournalLine> lines, AcJournalPage page)
{
    const AcJournalPageOpener opener = linksOf(context).journalPage;
    if (!opener)
        throw std::logic_error("openJournalPageLink: the module has no journal pages");
    opener(context, entry, std::move(lines), page);
}

} // namespace oz::accounting
