/*
 * Checks how a row of the invoices table becomes an Invoice and what the record then gives: JSON,
 * text, equality, hash and status names. Nearly every test maps the row built by storedRow() and
 * compares the result with literals that repeat its values. A value changed in that row therefore
 * has to change in the expected record, the JSON and the text form too. The local times written
 * out hold only while the process runs in New York time.
 */
#include "core/app_database/invoice.h"

#include "core/app_database/invoices_table.h"
#include "toolkit/sql/sql_error.h"

#include <QHash>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace oz {
namespace {

using tk::sql::Row;
using tk::sql::Value;

// A stored invoices row, as SQLite hands it over.
Row storedRow(const QString &prefix = {}, Value notes = nullptr)
{
    // Names and values are paired by position, 23 of each, so a column added here needs its value
    // at the same place in the list below.
    const QStringList names{"id", "invoice_number", "client_id", "client_name", "client_email", "client_address",
                            "client_trn", "status", "issue_date", "due_date", "subtotal", "tax_rate", "tax_amount",
                            "discount_amount", "total_amount", "amount_paid", "amount_due", "notes", "terms",
                            "organization_id", "created_by_id", "created_at", "updated_at"};
    QStringList columns;
    // With the prefix "invoices" the column "id" is named "invoices.id"; without one the names
    // stay bare.
    for (const QString &name : names)
        columns.append(prefix.isEmpty() ? name : prefix + '.' + name);
    // Times are whole seconds and the amounts agree with each other: 100 + 5 - 0 = 105 in total,
    // and 105 - 50 paid leaves 55 due. The address and the terms are null, and so are the notes
    // unless the caller passes some.
    return Row(std::make_shared<const QStringList>(columns),
               {QStringLiteral("i1"), QStringLiteral("INV-7"), QStringLiteral("c1"), QStringLiteral("Acme Signs"),
                QStringLiteral("a@acme.test"), nullptr, QStringLiteral("TRN9"), QStringLiteral("partiallyPaid"),
                qint64(86400), qint64(90000), 100.0, 5.0, 5.0, 0.0, 105.0, 50.0, 55.0, std::move(notes), nullptr,
                QStringLiteral("o1"), QStringLiteral("u1"), qint64(1700000000), qint64(1700000001)});
}

TEST(InvoicesTable, MapsAStoredRowToTheRecord)
{
    // Null columns turn into nullopt, the status text into its enum value and the seconds into
    // QDateTime. Designated initializers have to follow the order in which the fields are
    // declared.
    const Invoice expected{.id = "i1", .invoiceNumber = "INV-7", .clientId = "c1", .clientName = "Acme Signs",
                           .clientEmail = "a@acme.test", .clientAddress = std::nullopt, .clientTrn = "TRN9",
                           .status = InvoiceStatus::partiallyPaid, .issueDate = QDateTime::fromSecsSinceEpoch(86400),
                           .dueDate = QDateTime::fromSecsSinceEpoch(90000), .subtotal = 100.0, .taxRate = 5.0,
                           .taxAmount = 5.0, .discountAmount = 0.0, .totalAmount = 105.0, .amountPaid = 50.0,
                           .amountDue = 55.0, .notes = std::nullopt, .terms = std::nullopt, .organizationId = "o1",
                           .createdById = "u1", .createdAt = QDateTime::fromSecsSinceEpoch(1700000000),
                           .updatedAt = QDateTime::fromSecsSinceEpoch(1700000001)};
    EXPECT_EQ(InvoicesTable::map(storedRow()), expected);
    EXPECT_EQ(InvoicesTable::map(storedRow("invoices"), QStringLiteral("invoices")), expected);
    // The columns carry the prefix but map() is not told of it, so it finds none of the bare names
    // and throws.
    EXPECT_THROW((void)InvoicesTable::map(storedRow("invoices")), tk::sql::SqlError);
}

TEST(InvoicesTable, ReadsSecondsAsLocalTimeAndWritesMilliseconds)
{
    const Invoice invoice = InvoicesTable::map(storedRow());
    // 1970-01-02 00:00:00 UTC is 1970-01-01 19:00:00 in New York, the tests' time zone.
    EXPECT_EQ(invoice.issueDate.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(invoice.issueDate.date(), QDate(1970, 1, 1));
    EXPECT_EQ(invoice.issueDate.time(), QTime(19, 0));
    // The same instant read in UTC: local time changes how the value shows, not the moment it
    // stands for.
    EXPECT_EQ(invoice.issueDate.toUTC(), QDateTime(QDate(1970, 1, 2), QTime(0, 0), Qt::UTC));
    // The row holds seconds and the JSON milliseconds: 86400 * 1000 = 86400000.
    EXPECT_EQ(invoice.toJson()["issueDate"], 86400000);
}

TEST(InvoicesTable, RefusesARequiredColumnHoldingNull)
{
    // One column of each kind stands for the rest: text, status, time and amount. The names must
    // be spelled as in storedRow(), since indexOf() gives -1 for an unknown one and that is no
    // valid index.
    for (const char *column : {"client_name", "status", "issue_date", "amount_due", "created_at"}) {
        SCOPED_TRACE(column);
        const Row full = storedRow();
        std::vector<Value> values = full.values();
        values[static_cast<std::size_t>(full.columns().indexOf(column))] = nullptr;
        EXPECT_THROW((void)InvoicesTable::map(Row(std::make_shared<const QStringList>(full.columns()), values)),
                     tk::sql::SqlError);
    }
}

TEST(Invoice, WritesJsonInColumnOrder)
{
    // Parsing and dumping the literal drops its line breaks and spaces, so both sides can be
    // compared as text, where the way numbers are written counts as well.
    const tk::Json expected = tk::Json::parse(R"({"id":"i1","invoiceNumber":"INV-7","clientId":"c1",
        "clientName":"Acme Signs","clientEmail":"a@acme.test","clientAddress":null,"clientTrn":"TRN9",
        "status":"partiallyPaid","issueDate":86400000,"dueDate":90000000,"subtotal":100.0,"taxRate":5.0,
        "taxAmount":5.0,"discountAmount":0.0,"totalAmount":105.0,"amountPaid":50.0,"amountDue":55.0,"notes":null,
        "terms":null,"organizationId":"o1","createdById":"u1","createdAt":1700000000000,"updatedAt":1700000001000})");
    EXPECT_EQ(InvoicesTable::map(storedRow()).toJson().dump(), expected.dump());
}

TEST(Invoice, WritesTextsAndDateTimesThroughTheSerializer)
{
    // The first function takes texts and the second date-times. Upper case makes it visible which
    // fields went through the first.
    const ValueSerializer upper{[](const QString &text) { return tk::Json(text.toUpper().toStdString()); },
                                [](const QDateTime &dateTime) {
                                    return tk::Json(dateTime.toUTC().toString(Qt::ISODate).toStdString());
                                }};
    const tk::Json json = InvoicesTable::map(storedRow()).toJson(upper);
    EXPECT_EQ(json["clientName"], "ACME SIGNS");
    // The text function returns a string for whatever it gets, so null here shows that a missing
    // address is not handed to it.
    EXPECT_EQ(json["clientAddress"], nullptr);
    // Still in mixed case: the status is written by its name and bypasses the text function.
    EXPECT_EQ(json["status"], "partiallyPaid");
    EXPECT_EQ(json["issueDate"], "1970-01-02T00:00:00Z");
    EXPECT_EQ(json["amountDue"], 55.0);
}

TEST(Invoice, TextFormListsEveryField)
{
    // Whole amounts keep one decimal and times show local time with milliseconds. 1700000000 is
    // 22:13:20 UTC, thus 17:13:20 at five hours behind.
    EXPECT_EQ(InvoicesTable::map(storedRow()).toString(),
              "Invoice(id: i1, invoiceNumber: INV-7, clientId: c1, clientName: Acme Signs, clientEmail: a@acme.test, "
              "clientAddress: null, clientTrn: TRN9, status: InvoiceStatus.partiallyPaid, "
              "issueDate: 1970-01-01 19:00:00.000, dueDate: 1970-01-01 20:00:00.000, subtotal: 100.0, taxRate: 5.0, "
              "taxAmount: 5.0, discountAmount: 0.0, totalAmount: 105.0, amountPaid: 50.0, amountDue: 55.0, "
              "notes: null, terms: null, organizationId: o1, createdById: u1, "
              "createdAt: 2023-11-14 17:13:20.000, updatedAt: 2023-11-14 17:13:21.000)");
}

TEST(Invoice, EqualityComparesEveryFieldAndHashesAlike)
{
    const Invoice base = InvoicesTable::map(storedRow());
    EXPECT_EQ(InvoicesTable::map(storedRow()), base);
    EXPECT_EQ(qHash(InvoicesTable::map(storedRow())), qHash(base));

    Invoice negativeZero = base;
    // -0.0 equals 0.0 though its bits differ. The hash has to treat them alike too, or a QHash
    // could miss a key that compares equal.
    negativeZero.discountAmount = -0.0;
    EXPECT_EQ(negativeZero, base);
    EXPECT_EQ(qHash(negativeZero), qHash(base));

    struct Case {
        const char *name;
        std::function<void(Invoice &)> change;
    };
    // Each change alone must make the record unequal. Null and empty notes differ, and so does the
    // same instant held in UTC, although QDateTime's own comparison calls the two equal.
    const std::vector<Case> cases{
        {"notes_null_to_empty", [](Invoice &invoice) { invoice.notes = QString(""); }},
        {"same_instant_in_utc", [](Invoice &invoice) { invoice.createdAt = invoice.createdAt.toUTC(); }},
        {"one_second_later", [](Invoice &invoice) { invoice.updatedAt = invoice.updatedAt.addSecs(1); }},
        {"status", [](Invoice &invoice) { invoice.status = InvoiceStatus::paid; }},
        {"nan_amount", [](Invoice &invoice) { invoice.amountDue = std::numeric_limits<double>::quiet_NaN(); }},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        Invoice changed = base;
        row.change(changed);
        EXPECT_NE(changed, base);
    }
    Invoice withNan = base;
    withNan.amountDue = std::nan("");
    const Invoice copy = withNan;
    // NaN equals nothing, so even an exact copy differs. The object still equals itself, which a
    // comparison of the fields alone would deny.
    EXPECT_NE(copy, withNan);
    EXPECT_EQ(withNan, withNan);
}

TEST(InvoiceStatus, TravelsByExactName)
{
    // Case and spelling both count, and a name that does not match gives nullopt instead of an
    // exception.
    EXPECT_EQ(invoiceStatusFromName(u"partiallyPaid"), InvoiceStatus::partiallyPaid);
    EXPECT_EQ(invoiceStatusFromName(u"Paid"), std::nullopt);
    EXPECT_EQ(invoiceStatusFromName(u"partially_paid"), std::nullopt);
    EXPECT_EQ(toString(InvoiceStatus::cancelled), "InvoiceStatus.cancelled");
}

} // namespace
} // namespace oz
