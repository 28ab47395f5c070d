#pragma once
// The book settings and what hangs off them: reading and saving the settings, the company
// logo, the account that plays each system role, the first-run setup and the sample company.
#include "accounting/src/data/enums.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/domain/company_logo.h"

#include <toolkit/async/stream.h>
#include <toolkit/json/json.h>

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace oz::accounting {

class BooksApi;

// The setup wizard's answers; the server makes the books from them.
struct SetupInput {
    QString companyName;
    QString address;
    QString taxNumber;
    QString regimeId;
    QString currencyCode;
    int currencyDecimals = 2;
    int fiscalYearStartMonth = 1;
    FilingFrequency filingFrequency = FilingFrequency::quarterly;
    int taxPeriodStartMonth = 1;
    std::optional<double> standardRate; // percent; none when the field holds no number

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const SetupInput &, const SetupInput &) = default;
};

class SettingsService final
{
public:
    explicit SettingsService(BooksApi &api) : m_api(api) {}

    [[nodiscard]] QCoro::Task<BookSettings> load() const;
    // The settings, again whenever "settings" changes.
    [[nodiscard]] tk::Stream<BookSettings> watch() const;
    // Sends the settings whole.
    [[nodiscard]] QCoro::Task<> save(BookSettings settings) const;

    // None when no logo is stored.
    [[nodiscard]] QCoro::Task<std::optional<CompanyLogo>> logo() const;
    [[nodiscard]] tk::Stream<std::optional<CompanyLogo>> watchLogo() const;
    // `width` and `height`: the printed size in points.
    [[nodiscard]] QCoro::Task<> saveLogo(QByteArray bytes, QString mimeType, double width, double height) const;
    [[nodiscard]] QCoro::Task<> resizeLogo(double width, double height) const;
    [[nodiscard]] QCoro::Task<> removeLogo() const;

    // The id of the account that plays `role`.
    [[nodiscard]] QCoro::Task<QString> accountIdFor(SystemAccountRole role) const;
    // From then on the settings report setupComplete.
    [[nodiscard]] QCoro::Task<> completeSetup(SetupInput input) const;
    // Fills the books with an example company.
    [[nodiscard]] QCoro::Task<> createSampleCompany() const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
