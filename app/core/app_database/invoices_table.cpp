#include "core/app_database/invoices_table.h"

#include "core/app_database/column_kinds.h"
#include "toolkit/sql/sql_error.h"

namespace oz {

namespace {

// Reads the columns of one row, each under the table prefix when there is one.
class ColumnReader
{
public:
    ColumnReader(const tk::sql::Row &row, const std::optional<QString> &prefix) : m_row(row), m_prefix(prefix) {}

    [[nodiscard]] QString text(const char *column) const { return m_row.get<QString>(key(column)); }
    [[nodiscard]] std::optional<QString> optionalText(const char *column) const
    {
        return m_row.getOptional<QString>(key(column));
    }
    [[nodiscard]] double real(const char *column) const { return m_row.get<double>(key(column)); }
    // Whole seconds since the Unix epoch, as local time.
    [[nodiscard]] QDateTime dateTime(const char *column) const
    {
        return QDateTime::fromSecsSinceEpoch(m_row.get<qint64>(key(column)), Qt::LocalTime);
    }
    [[nodiscard]] InvoiceStatus status(const char *column) const
    {
        const QString stored = text(column);
        if (const auto status = invoiceStatusFromName(stored))
            return *status;
        throw tk::sql::SqlError(tk::sql::SqlError::kMisuse,
                                QStringLiteral("Column \"%1\" holds the unknown status \"%2\"").arg(key(column), stored));
    }

private:
    [[nodiscard]] QString key(const char *column) const
    {
        const QString name = QString::fromLatin1(column);
        return m_prefix ? *m_prefix + QLatin1Char('.') + name : name;
    }

    const tk::sql::Row &m_row;
    const std::optional<QString> &m_prefix;
};

} // namespace

const tk::sql::TableSchema &InvoicesTable::schema()
{
    using namespace columns;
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

Invoice InvoicesTable::map(const tk::sql::Row &row, const std::optional<QString> &tablePrefix)
{
    const ColumnReader read(row, tablePrefix);
    return Invoice{
        .id = read.text("id"),
        .invoiceNumber = read.text("invoice_number"),
        .clientId = read.text("client_id"),
        .clientName = read.text("client_name"),
        .clientEmail = read.optionalText("client_email"),
        .clientAddress = read.optionalText("client_address"),
        .clientTrn = read.optionalText("client_trn"),
        .status = read.status("status"),
        .issueDate = read.dateTime("issue_date"),
        .dueDate = read.dateTime("due_date"),
        .subtotal = read.real("subtotal"),
        .taxRate = read.real("tax_rate"),
        .taxAmount = read.real("tax_amount"),
        .discountAmount = read.real("discount_amount"),
        .totalAmount = read.real("total_amount"),
        .amountPaid = read.real("amount_paid"),
        .amountDue = read.real("amount_due"),
        .notes = read.optionalText("notes"),
        .terms = read.optionalText("terms"),
        .organizationId = read.text("organization_id"),
        .createdById = read.text("created_by_id"),
        .createdAt = read.dateTime("created_at"),
        .updatedAt = read.dateTime("updated_at"),
    };
}

} // namespace oz
