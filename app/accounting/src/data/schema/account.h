#pragma once
// One account of the chart of accounts. Its type is the type of its subtype; at most one
// account holds each system role.
// The row of accounts as the books server returns it; Accounts describes the table.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace oz::accounting {

class Accounts;

struct Account : BooksRow<Account, Accounts> {
    QString id;
    QString code;
    QString name;
    AccountType type{};
    AccountSubtype subtype{};
    std::optional<SystemAccountRole> systemRole;
    std::optional<QString> description;
    std::optional<QString> defaultTaxCodeId;
    bool isActive{};
    QDateTime createdAt;
};

class Accounts final : public BooksTable<Accounts>
{
public:
    static constexpr auto kDescription = describeTable<Account>(
        "accounts", "Account",
        column("id", &Account::id, primaryKey),
        column("code", &Account::code, unique),
        column("name", &Account::name),
        column("type", &Account::type),
        column("subtype", &Account::subtype),
        column("system_role", &Account::systemRole, unique),
        column("description", &Account::description),
        column("default_tax_code_id", &Account::defaultTaxCodeId),
        column("is_active", &Account::isActive, defaultsTo(true)),
        column("created_at", &Account::createdAt, defaultsToNow));
};

} // namespace oz::accounting
