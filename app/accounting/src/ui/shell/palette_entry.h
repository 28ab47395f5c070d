#pragma once
// What the command palette offers, as plain values: one entry for each section ("Go to") and for
// each record the module's lists held when the palette opened (documents of both sides, quotes,
// purchase orders, contacts, sale products, stock items, accounts, projects), in that order of
// kinds and within a kind in the list's order. An entry names where choosing it leads; the
// palette takes it there. The search keeps, in entry order, at most six matches of each kind.
//
//   const std::vector<PaletteEntry> entries = paletteEntries(sources, money);
//   for (const int at : paletteResults(entries, QStringLiteral("cash"))) ...
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/project.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/purchase_order.h"
#include "accounting/src/domain/quote.h"
#include "accounting/src/domain/sale_product.h"
#include "accounting/src/providers/ac_section.h"
#include "accounting/src/ui/kit/ac_icon.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// At most this many matches of one kind are listed.
inline constexpr int kPaletteMatchesPerKind = 6;

enum class PaletteRecordKind { document, quote, purchaseOrder, contact, saleProduct, item, account, project };

struct PaletteRecord {
    PaletteRecordKind kind{};
    QString id;

    friend bool operator==(const PaletteRecord &, const PaletteRecord &) = default;
};

// The section an entry moves to and, for a record, the page opened on top of its root.
struct PaletteTarget {
    AcSection section{};
    std::optional<PaletteRecord> record;

    friend bool operator==(const PaletteTarget &, const PaletteTarget &) = default;
};

struct PaletteEntry {
    QString kind; // also the heading of its matches
    AcIcon icon{};
    QString title;
    QString subtitle; // may be empty
    PaletteTarget target;
    QString searched; // the title, a space and the subtitle, lower-cased
};

// The lists the palette reads once as it opens; a list still loading stays empty.
struct PaletteSources {
    std::vector<TradeDocument> salesDocuments;
    std::vector<TradeDocument> purchaseDocuments;
    std::vector<Quote> quotes;
    std::vector<PurchaseOrder> purchaseOrders;
    std::vector<Contact> contacts;
    std::vector<SaleProduct> saleProducts;
    std::vector<Product> items;
    std::vector<Account> accounts;
    std::vector<Project> projects;
};

[[nodiscard]] std::vector<PaletteEntry> paletteEntries(const PaletteSources &sources, const Money &money);

// The positions in `entries` of what `query` finds: for an empty query (after trimming) the
// "Go to" entries; else every entry whose title and subtitle contain the query in any case,
// at most six of each kind.
[[nodiscard]] std::vector<int> paletteResults(const std::vector<PaletteEntry> &entries, const QString &query);

} // namespace oz::accounting
