#pragma once
// The chart of accounts and the tax codes: listing them, and saving (creating or changing)
// and deleting them. The server checks codes and use; replies come back as rows or ids.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/tax_code.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

class BooksApi;

// An account as the account dialog saves it; no id creates one.
struct AccountInput {
    std::optional<QString> id;
    QString code;
    QString name;
    AccountSubtype subtype{};
    std::optional<QString> description;
    std::optional<QString> defaultTaxCodeId;
    bool isActive = true;

    friend bool operator==(const AccountInput &, const AccountInput &) = default;
};

// A tax code as the tax-code dialog saves it; no id creates one. The rate is in percent.
struct TaxCodeInput {
    std::optional<QString> id;
    QString code;
    QString name;
    double rate = 0;
    TaxCategory category{};
    bool isActive = true;

    friend bool operator==(const TaxCodeInput &, const TaxCodeInput &) = default;
};

class ChartService final
{
public:
    explicit ChartService(BooksApi &api) : m_api(api) {}

    [[nodiscard]] QCoro::Task<std::vector<Account>> accounts() const;
    [[nodiscard]] QCoro::Task<std::vector<TaxCode>> taxCodes() const;
    // The account's id.
    [[nodiscard]] QCoro::Task<QString> saveAccount(AccountInput account) const;
    [[nodiscard]] QCoro::Task<> deleteAccount(QString id) const;
    // The tax code's id.
    [[nodiscard]] QCoro::Task<QString> saveTaxCode(TaxCodeInput taxCode) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
