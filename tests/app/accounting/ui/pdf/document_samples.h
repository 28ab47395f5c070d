/*
 * Builds the sample data that the PDF tests share, from single tax codes and lines up to a whole
 * page ready to print. Lines name their tax code by id, and those ids have to match the keys of
 * sampleTaxCodes for a rate to be found. invoiceBundle joins lines, totals and a contact, and
 * pageOf adds the settings and the tax codes to such a bundle. The document's totals are written
 * out by hand rather than summed, so a change to a sample line needs the same change there and in
 * the tests that expect those amounts.
 */
#pragma once
// Books settings, tax codes and documents of the kinds the printed pages tell apart.
#include "accounting/src/ui/pdf/document_page.h"

#include <QDateTime>

namespace oz::accounting::test {

// Only the regime and the currency vary: "sa" gives SAR and every other regime, "gb" included,
// gives AED. Tests that need a blank field clear it on the returned copy.
inline BookSettings settingsOf(const QString &regimeId)
{
    BookSettings settings;
    settings.setupComplete = true;
    settings.companyName = QStringLiteral("Northwind Signs LLC");
    settings.address = QStringLiteral("Unit 4, King Fahd Road, Riyadh");
    settings.email = QStringLiteral("accounts@northwind.example");
    settings.phone = QStringLiteral("+966 11 555 0100");
    settings.taxNumber = QStringLiteral("300000000000003");
    settings.regimeId = regimeId;
    settings.currencyCode = regimeId == QLatin1String("sa") ? QStringLiteral("SAR") : QStringLiteral("AED");
    settings.currencyDecimals = 2;
    settings.invoiceFooter = QStringLiteral("Thank you for your business");
    return settings;
}

// The id serves as the name too, and in capitals as the code, so "std5" gets the code "STD5".
inline TaxCode taxCodeOf(const QString &id, double rate, TaxCategory category)
{
    TaxCode code;
    code.id = id;
    code.code = id.toUpper();
    code.name = id;
    code.rate = rate;
    code.category = category;
    code.isActive = true;
    return code;
}

// Several codes share the rate of 5 % on purpose: std5 and red5 show that totals are merged by
// rate, while rc5 and imp5 differ only by category. Each key must equal the id inside its code.
inline QHash<QString, TaxCode> sampleTaxCodes()
{
    return {{QStringLiteral("std5"), taxCodeOf(QStringLiteral("std5"), 5, TaxCategory::standard)},
            {QStringLiteral("red5"), taxCodeOf(QStringLiteral("red5"), 5, TaxCategory::reduced)},
            {QStringLiteral("std15"), taxCodeOf(QStringLiteral("std15"), 15, TaxCategory::standard)},
            {QStringLiteral("zero"), taxCodeOf(QStringLiteral("zero"), 0, TaxCategory::zeroRated)},
            {QStringLiteral("rc5"), taxCodeOf(QStringLiteral("rc5"), 5, TaxCategory::reverseCharge)},
            {QStringLiteral("imp5"), taxCodeOf(QStringLiteral("imp5"), 5, TaxCategory::imports)}};
}

// The tax is passed in rather than worked out from the code, so a test can give tax to a line
// whose code is unknown. The description doubles as the id, so two lines with the same description
// would share one.
inline DocumentLine lineOf(const QString &description, double quantity, qint64 unitPriceMinor, std::optional<QString> taxCodeId,
                           qint64 taxMinor)
{
    DocumentLine line;
    line.id = description;
    line.description = description;
    line.quantity = quantity;
    line.unitPriceMinor = unitPriceMinor;
    line.taxCodeId = std::move(taxCodeId);
    // The cast cuts off any fraction of a minor unit. A quantity of 1.5 at 20000 gives 30000
    // exactly.
    line.netMinor = qint64(quantity * double(unitPriceMinor));
    line.taxMinor = taxMinor;
    return line;
}

// A posted invoice of three lines: two at 5 % under different codes and one at 0 %.
inline DocumentBundle invoiceBundle(DocumentKind kind = DocumentKind::invoice, DocumentStatus status = DocumentStatus::awaitingPayment)
{
    DocumentBundle bundle;
    // This is a reference into the bundle, so what is set through it below is already part of the
    // returned value.
    TradeDocument &document = bundle.document;
    document.id = QStringLiteral("doc-1");
    document.kind = kind;
    // Every kind and status gets this number, even a draft. A test of an unnumbered document has
    // to reset it.
    document.number = QStringLiteral("INV-0042");
    document.reference = QStringLiteral("PO-7781");
    document.issueDate = QDateTime(QDate(2025, 3, 7), QTime(0, 0));
    document.dueDate = QDateTime(QDate(2025, 4, 6), QTime(0, 0));
    document.status = status;
    document.notes = QStringLiteral("Installation on site included.");
    document.terms = QStringLiteral("Payment within 30 days.");
    // Fixed in UTC and with a time of day, so that the ZATCA timestamp is the same in whatever
    // time zone the tests run.
    document.createdAt = QDateTime(QDate(2025, 3, 7), QTime(9, 30, 15), Qt::UTC);
    document.updatedAt = document.createdAt;
    bundle.lines = {lineOf(QStringLiteral("Vinyl banner 3 x 1 m"), 2, 45000, QStringLiteral("std5"), 4500),
                    lineOf(QStringLiteral("Window graphics"), 1, 120000, QStringLiteral("red5"), 6000),
                    lineOf(QStringLiteral("Design consultation"), 1.5, 20000, QStringLiteral("zero"), 0)};
    // The lines' nets are 90000 + 120000 + 30000 = 240000 and their tax is 4500 + 6000 + 0 =
    // 10500, which makes 250500.
    document.subtotalMinor = 240000;
    document.taxMinor = 10500;
    document.totalMinor = 250500;
    Contact contact;
    contact.id = QStringLiteral("c-1");
    contact.kind = ContactKind::customer;
    contact.name = QStringLiteral("Desert Rose Hotels");
    contact.address = QStringLiteral("Olaya Street, Riyadh");
    contact.taxNumber = QStringLiteral("310000000000003");
    bundle.contact = contact;
    document.contactId = contact.id;
    return bundle;
}

// Without a regime the page is a Saudi one. The bundle is taken by value and moved in, so a caller
// can change its own copy first.
inline DocumentPage pageOf(DocumentBundle bundle, const QString &regimeId = QStringLiteral("sa"))
{
    return {.bundle = std::move(bundle), .settings = settingsOf(regimeId), .taxCodes = sampleTaxCodes(), .projectCode = {},
            .paymentAccountName = {}};
}

} // namespace oz::accounting::test
