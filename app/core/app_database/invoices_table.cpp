/*
 * Holds the schema of the invoices table and turns its rows into Invoice values. One field list,
 * readFields(), serves two sources: RowFields finds the cells of a single row by column name,
 * while CursorFields uses the indices that Reader resolved when it was constructed. Reader also
 * carries converted times and repeated texts from row to row, which the short-lived CursorFields
 * reaches by reference.
 */
#include "core/app_database/invoices_table.h"

#include "core/app_database/column_kinds.h"
#include "toolkit/sql/sql_error.h"

#include <algorithm>

namespace oz {

namespace {

// The columns an Invoice is read from, in the order of its fields.
enum Field : int {
    // The values index kColumnNames and the reader's arrays, so FieldCount has to stay last, where
    // it equals the number of columns.
    Id, InvoiceNumber, ClientId, ClientName, ClientEmail, ClientAddress, ClientTrn, Status, IssueDate, DueDate,
    Subtotal, TaxRate, TaxAmount, DiscountAmount, TotalAmount, AmountPaid, AmountDue, Notes, Terms, OrganizationId,
    CreatedById, CreatedAt, UpdatedAt, FieldCount
};

// The order must match Field: ClientTrn is 6 and entry 6 is "client_trn". One string too few would
// still compile and leave a null pointer in the last entry.
constexpr const char *kColumnNames[FieldCount] = {
    "id", "invoice_number", "client_id", "client_name", "client_email", "client_address", "client_trn", "status",
    "issue_date", "due_date", "subtotal", "tax_rate", "tax_amount", "discount_amount", "total_amount", "amount_paid",
    "amount_due", "notes", "terms", "organization_id", "created_by_id", "created_at", "updated_at"};

// Whole seconds since the Unix epoch, as local time.
QDateTime localTime(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
}

// The match is exact, so "paid" is accepted and "Paid" throws. The column is passed in only for
// the error text.
InvoiceStatus statusOf(const QString &column, const QString &stored)
{
    if (const auto status = invoiceStatusFromName(stored))
        return *status;
    // Thrown as a SqlError so that a caller catches one type for a failed statement and for a row
    // that cannot be read.
    throw tk::sql::SqlError(tk::sql::SqlError::kMisuse,
                            QStringLiteral("Column \"%1\" holds the unknown status \"%2\"").arg(column, stored));
}

// The one list of fields both readers fill; Read gives each column's cell by Field.
template <class Read>
Invoice readFields(const Read &read)
{
    // Read needs text, optionalText, real, dateTime and status, checked when the template is
    // instantiated. Designated initializers must follow the order in which Invoice declares its
    // members, or this does not compile.
    return Invoice{
        .id = read.text(Id),
        .invoiceNumber = read.text(InvoiceNumber),
        .clientId = read.text(ClientId),
        .clientName = read.text(ClientName),
        .clientEmail = read.optionalText(ClientEmail),
        .clientAddress = read.optionalText(ClientAddress),
        .clientTrn = read.optionalText(ClientTrn),
        .status = read.status(Status),
        .issueDate = read.dateTime(IssueDate),
        .dueDate = read.dateTime(DueDate),
        .subtotal = read.real(Subtotal),
        .taxRate = read.real(TaxRate),
        .taxAmount = read.real(TaxAmount),
        .discountAmount = read.real(DiscountAmount),
        .totalAmount = read.real(TotalAmount),
        .amountPaid = read.real(AmountPaid),
        .amountDue = read.real(AmountDue),
        .notes = read.optionalText(Notes),
        .terms = read.optionalText(Terms),
        .organizationId = read.text(OrganizationId),
        .createdById = read.text(CreatedById),
        .createdAt = read.dateTime(CreatedAt),
        .updatedAt = read.dateTime(UpdatedAt),
    };
}

// Reads the columns of one Row by name, each under the table prefix when there is one.
class RowFields
{
public:
    // Row and prefix are kept by reference, which suits the temporary in map() but not an object
    // that outlives them.
    RowFields(const tk::sql::Row &row, const std::optional<QString> &prefix) : m_row(row), m_prefix(prefix) {}

    [[nodiscard]] QString text(Field field) const { return m_row.get<QString>(key(field)); }
    [[nodiscard]] std::optional<QString> optionalText(Field field) const
    {
        return m_row.getOptional<QString>(key(field));
    }
    [[nodiscard]] double real(Field field) const { return m_row.get<double>(key(field)); }
    [[nodiscard]] QDateTime dateTime(Field field) const { return localTime(m_row.get<qint64>(key(field))); }
    // The full key goes into the error, so a bad status in a joined row is reported with its table
    // prefix.
    [[nodiscard]] InvoiceStatus status(Field field) const { return statusOf(key(field), text(field)); }

private:
    [[nodiscard]] QString key(Field field) const
    {
        const QString name = QString::fromLatin1(kColumnNames[field]);
        // With the prefix "inv", DueDate is looked up as "inv.due_date", without one as
        // "due_date". A prefix that is set but empty still adds the dot.
        return m_prefix ? *m_prefix + QLatin1Char('.') + name : name;
    }

    const tk::sql::Row &m_row;
    const std::optional<QString> &m_prefix;
};

// Texts that most rows share with the row before: one organization, a few authors, the
// usual notes and terms.
constexpr bool repeatsAcrossRows(Field field)
{
    return field == OrganizationId || field == CreatedById || field == Notes || field == Terms;
}

// Reads the current row of a cursor by the indices the reader resolved.
class CursorFields
{
public:
    // Times and texts belong to the Reader and change while rows are read, even through the const
    // methods below, because a const method may still modify what a reference member refers to.
    CursorFields(const tk::sql::Cursor &cursor, const std::array<int, FieldCount> &index, InvoicesTable::Reader::Times &times,
                 std::array<tk::sql::RepeatedText, FieldCount> &texts)
        : m_cursor(cursor), m_index(index), m_times(times), m_texts(texts)
    {
    }

    [[nodiscard]] QString text(Field field) const
    {
        // Each field has its own RepeatedText, so the notes and terms of one row do not compete
        // for the same slot.
        return repeatsAcrossRows(field) ? m_texts[field].get(m_cursor, m_index[field]) : m_cursor.get<QString>(m_index[field]);
    }
    [[nodiscard]] std::optional<QString> optionalText(Field field) const
    {
        return repeatsAcrossRows(field) ? m_texts[field].getOptional(m_cursor, m_index[field])
                                        : m_cursor.getOptional<QString>(m_index[field]);
    }
    [[nodiscard]] double real(Field field) const { return m_cursor.get<double>(m_index[field]); }
    [[nodiscard]] QDateTime dateTime(Field field) const { return m_times.at(m_cursor.get<qint64>(m_index[field])); }
    [[nodiscard]] InvoiceStatus status(Field field) const
    {
        // The name comes from the result's own column list at the resolved index.
        return statusOf(m_cursor.columns()[m_index[field]], text(field));
    }

private:
    const tk::sql::Cursor &m_cursor;
    const std::array<int, FieldCount> &m_index;
    InvoicesTable::Reader::Times &m_times;
    std::array<tk::sql::RepeatedText, FieldCount> &m_texts;
};

} // namespace

// Searches a ring of four recent conversions and, on a miss, converts the moment and stores it
// over the oldest entry.
QDateTime InvoicesTable::Reader::Times::at(qint64 seconds)
{
    // Rows often repeat a moment (an issue date that is also the creation time, a batch
    // of invoices issued together): those are converted to local time once.
    for (std::size_t i = 0; i < m_filled; ++i) {
        // The m_filled bound matters for moment 0: an unused slot also holds 0, paired with an
        // invalid date-time, and would match it.
        if (m_recent[i].first == seconds)
            return m_recent[i].second;
    }
    QDateTime converted = localTime(seconds);
    // A hit does not move its entry, so the slot overwritten is the one converted longest ago, not
    // the one least recently used.
    m_recent[m_next] = {seconds, converted};
    m_next = (m_next + 1) % m_recent.size();
    // The first three misses leave m_next and the count at 1, 2 and 3. The fourth wraps m_next to
    // 0, which here means all 4 slots are full, and max then holds the count at 4 while m_next
    // goes round again.
    m_filled = std::max(m_filled, m_next == 0 ? m_recent.size() : m_next);
    return converted;
}

InvoicesTable::Reader::Reader(const tk::sql::Cursor &cursor)
{
    // The header writes the size as 23 because Field exists only in this file. This stops the
    // build when the two differ.
    static_assert(std::tuple_size_v<decltype(m_index)> == FieldCount);
    for (int field = 0; field < FieldCount; ++field)
        m_index[field] = cursor.indexOf(QString::fromLatin1(kColumnNames[field]));
}

// The cursor must have the column layout the constructor saw, since the indices are not looked up
// again.
Invoice InvoicesTable::Reader::operator()(const tk::sql::Cursor &cursor)
{
    return readFields(CursorFields(cursor, m_index, m_times, m_texts));
}

const tk::sql::TableSchema &InvoicesTable::schema()
{
    using namespace columns;
    // Each name in kColumnNames must also appear here: InvoiceWatch selects through this schema,
    // and Reader then finds the columns by those names.
    static const tk::sql::TableSchema table{
        QStringLiteral("invoices"),
        {
            text("id"),
            text("invoice_number"),
            text("client_id"),
            text("client_name"),
            optionalText("client_email"),
            optionalText("client_address"),
            optionalText("client_trn"),
            text("status"),
            dateTime("issue_date"),
            dateTime("due_date"),
            real("subtotal", "0.0"),
            real("tax_rate", "5.0"),
            real("tax_amount", "0.0"),
            real("discount_amount", "0.0"),
            real("total_amount", "0.0"),
            real("amount_paid", "0.0"),
            real("amount_due", "0.0"),
            optionalText("notes"),
            optionalText("terms"),
            text("organization_id"),
            text("created_by_id"),
            insertTime("created_at"),
            insertTime("updated_at"),
        },
        {QStringLiteral("id")},
    };
    return table;
}

// Builds and looks up a key for each field, work that Reader does once for a whole result.
Invoice InvoicesTable::map(const tk::sql::Row &row, const std::optional<QString> &tablePrefix)
{
    return readFields(RowFields(row, tablePrefix));
}

} // namespace oz
