/*
 * Flattens the module's lists into one vector of searchable entries and finds the positions in it
 * that match a typed query. paletteEntries() passes each list through a PaletteEntryMaker, which
 * resolves contact names, formats amounts and prepares the lower-cased search text once, so that
 * paletteResults() only compares strings. The order of the add calls is part of the contract
 * between the two: the section entries come first and entries of one kind stand together. The
 * results are plain indexes, so they fit only the vector they were computed from.
 */
#include "accounting/src/ui/shell/palette_entry.h"

#include "accounting/src/data/enums.h"
#include "accounting/src/domain/contact_rules.h"
#include "accounting/src/ui/kit/ac_section_icon.h"

#include <QHash>
#include <QStringList>

namespace oz::accounting {
namespace {

// Written by paletteEntries() and compared by paletteResults() when the query is empty, so both
// must use this one text.
const QString kGoToKind = QStringLiteral("Go to");

QString projectStatusLabel(ProjectStatus status)
{
    switch (status) {
    case ProjectStatus::active:
        return QStringLiteral("Active");
    case ProjectStatus::onHold:
        return QStringLiteral("On hold");
    case ProjectStatus::completed:
        return QStringLiteral("Completed");
    case ProjectStatus::cancelled:
        return QStringLiteral("Cancelled");
    }
    // A value that matches no case gives an empty text, and the project's entry then has an empty
    // subtitle.
    return {};
}

// Tells the side from the kind alone, not from the list a document came in; addDocuments() treats
// a kind not named here as a purchase.
bool isSalesKind(DocumentKind kind)
{
    return kind == DocumentKind::invoice || kind == DocumentKind::creditNote || kind == DocumentKind::receipt;
}

// The present parts, joined by " · ".
QString joinedParts(std::initializer_list<std::optional<QString>> parts)
{
    // An absent part and an empty one are skipped alike, so no separator is left dangling: "Acme",
    // nothing and "R-7" give "Acme · R-7".
    QStringList present;
    for (const std::optional<QString> &part : parts) {
        if (part && !part->isEmpty())
            present.append(*part);
    }
    return present.join(QStringLiteral(" · "));
}

QString codeAndName(const QString &code, const QString &name)
{
    return code + QStringLiteral(" · ") + name;
}

class PaletteEntryMaker
{
public:
    // Indexes the contact names by id up front, so a subtitle costs one hash lookup instead of a
    // walk through the contacts. If two contacts share an id, the later name wins. `money` is kept
    // as a reference and must outlive the maker.
    PaletteEntryMaker(const PaletteSources &sources, const Money &money) : m_money(money)
    {
        m_contactNames.reserve(qsizetype(sources.contacts.size()));
        for (const Contact &contact : sources.contacts)
            m_contactNames.insert(contact.id, contact.name);
    }

    void add(const QString &kind, AcIcon icon, QString title, QString subtitle, PaletteTarget target)
    {
        // Has to be built before the next line moves the title and subtitle away. Because the two
        // are joined by a space, a query may run across them: "Quote 12" and "Acme" become "quote
        // 12 acme", which "12 acme" finds.
        QString searched = (title + QLatin1Char(' ') + subtitle).toLower();
        m_entries.push_back({kind, icon, std::move(title), std::move(subtitle), std::move(target), std::move(searched)});
    }

    // An id that none of the loaded contacts has gives the same result as no id, so the subtitle
    // simply goes without a name.
    [[nodiscard]] std::optional<QString> contactName(const std::optional<QString> &contactId) const
    {
        if (!contactId)
            return std::nullopt;
        const auto found = m_contactNames.constFind(*contactId);
        return found == m_contactNames.cend() ? std::nullopt : std::optional(*found);
    }

    [[nodiscard]] QString amount(qint64 minor) const { return m_money.format(minor); }

    // The subtitle of a document, a quote or an order.
    [[nodiscard]] QString tradeSubtitle(const std::optional<QString> &contactId, qint64 totalMinor, const std::optional<QString> &reference) const
    {
        return joinedParts({contactName(contactId), amount(totalMinor), reference});
    }

    // Moves the vector out of the maker, so this has to be the last call on it.
    [[nodiscard]] std::vector<PaletteEntry> take() { return std::move(m_entries); }

    void reserve(std::size_t count) { m_entries.reserve(count); }

private:
    const Money &m_money;
    QHash<QString, QString> m_contactNames;
    std::vector<PaletteEntry> m_entries;
};

void addDocuments(PaletteEntryMaker &maker, const std::vector<TradeDocument> &documents)
{
    // Sales and purchase documents share this kind. As they are added one list after the other
    // they form a single run, with one heading and one limit of matches for both.
    static const QString kind = QStringLiteral("Documents");
    for (const TradeDocument &document : documents) {
        const QString name = label(document.kind);
        const QString number = document.number ? *document.number : QStringLiteral("Draft ") + name.toLower();
        const bool sales = isSalesKind(document.kind);
        maker.add(kind, sales ? AcIcon::quoteRequest : AcIcon::receipt, name + QLatin1Char(' ') + number,
                  maker.tradeSubtitle(document.contactId, document.totalMinor, document.reference),
                  {sales ? AcSection::sales : AcSection::purchases, PaletteRecord{PaletteRecordKind::document, document.id}});
    }
}

} // namespace

std::vector<PaletteEntry> paletteEntries(const PaletteSources &sources, const Money &money)
{
    PaletteEntryMaker maker(sources, money);
    // One entry is added for each element of each list, so this sum is the exact final size and
    // the vector grows without reallocating. A list added below belongs in the sum too.
    maker.reserve(kAcSections.size() + sources.salesDocuments.size() + sources.purchaseDocuments.size() + sources.quotes.size()
                  + sources.purchaseOrders.size() + sources.contacts.size() + sources.saleProducts.size() + sources.items.size()
                  + sources.accounts.size() + sources.projects.size());
    // These must stay first, since the empty query stops at the first entry of another kind. The
    // group is the subtitle, so typing a group's name finds its sections.
    for (const AcSection section : kAcSections)
        maker.add(kGoToKind, sectionIcon(section), sectionLabel(section), sectionGroup(section), {section, std::nullopt});
    addDocuments(maker, sources.salesDocuments);
    addDocuments(maker, sources.purchaseDocuments);
    for (const Quote &quote : sources.quotes)
        maker.add(QStringLiteral("Quotes"), AcIcon::document, QStringLiteral("Quote ") + quote.number,
                  maker.tradeSubtitle(quote.contactId, quote.totalMinor, quote.reference),
                  {AcSection::quotes, PaletteRecord{PaletteRecordKind::quote, quote.id}});
    for (const PurchaseOrder &order : sources.purchaseOrders)
        maker.add(QStringLiteral("Purchase orders"), AcIcon::clipboard, QStringLiteral("Purchase order ") + order.number,
                  maker.tradeSubtitle(order.contactId, order.totalMinor, order.reference),
                  {AcSection::purchaseOrders, PaletteRecord{PaletteRecordKind::purchaseOrder, order.id}});
    // The subtitle is searched as well, so a contact can be found by its tax number or e-mail.
    for (const Contact &contact : sources.contacts)
        maker.add(QStringLiteral("Contacts"), AcIcon::users, contact.name,
                  joinedParts({contactKindLabel(contact.kind), contact.taxNumber, contact.email}),
                  {AcSection::contacts, PaletteRecord{PaletteRecordKind::contact, contact.id}});
    for (const SaleProduct &product : sources.saleProducts)
        maker.add(QStringLiteral("Products"), AcIcon::tag, codeAndName(product.code, product.name), maker.amount(product.salePriceMinor),
                  {AcSection::products, PaletteRecord{PaletteRecordKind::saleProduct, product.id}});
    for (const Product &item : sources.items)
        maker.add(QStringLiteral("Items"), AcIcon::package, codeAndName(item.sku, item.name), label(item.kind),
                  {AcSection::inventory, PaletteRecord{PaletteRecordKind::item, item.id}});
    for (const Account &account : sources.accounts)
        maker.add(QStringLiteral("Accounts"), AcIcon::accountTree, codeAndName(account.code, account.name),
                  label(account.type) + QStringLiteral(" · ") + label(account.subtype),
                  {AcSection::accounts, PaletteRecord{PaletteRecordKind::account, account.id}});
    for (const Project &project : sources.projects)
        maker.add(QStringLiteral("Projects"), AcIcon::briefcase, codeAndName(project.code, project.name),
                  projectStatusLabel(project.status), {AcSection::projects, PaletteRecord{PaletteRecordKind::project, project.id}});
    return maker.take();
}

std::vector<int> paletteResults(const std::vector<PaletteEntry> &entries, const QString &query)
{
    // Lower-cased to match `searched`, which add() stored in lower case.
    const QString wanted = query.trimmed().toLower();
    std::vector<int> results;
    if (wanted.isEmpty()) {
        for (int at = 0; at < int(entries.size()) && entries[std::size_t(at)].kind == kGoToKind; ++at)
            results.push_back(at);
        return results;
    }
    // Kinds come in runs, so counting the current run is counting the kind.
    const QString *runKind = nullptr;
    int inRun = 0;
    for (int at = 0; at < int(entries.size()); ++at) {
        const PaletteEntry &entry = entries[std::size_t(at)];
        // The pointer refers to a string inside `entries`, which does not change during the loop,
        // so no kind is copied. It is null at the start, which makes the first entry open a run.
        if (!runKind || *runKind != entry.kind) {
            runKind = &entry.kind;
            inRun = 0;
        }
        // Once a run has its six matches the text test is skipped, but the loop goes on because
        // later kinds may still match. With nine matching documents and two matching quotes, the
        // result holds the first six documents and both quotes.
        if (inRun < kPaletteMatchesPerKind && entry.searched.contains(wanted)) {
            results.push_back(at);
            ++inRun;
        }
    }
    return results;
}

} // namespace oz::accounting
