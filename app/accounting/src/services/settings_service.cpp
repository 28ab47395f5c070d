/*
 * Reads and changes the book settings, the logo and the setup through the books client, one
 * request for each call. Reads return the client's decoded task, while the changing methods are
 * coroutines that await the call and drop its result. The two watch methods pair a topic with the
 * matching read, so a stream delivers what load or logo would return. No settings are kept here.
 */
#include "accounting/src/services/settings_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/reply_values.h"
#include "accounting/src/services/books_call.h"

namespace oz::accounting {

// The texts become std::string and the numbers stay JSON numbers. The keys are what the server
// reads, so renaming a field of the struct must not change them.
tk::Json SetupInput::toJson() const
{
    // The filing frequency travels by name, not by its numeric value, so reordering the
    // enumeration does not alter the request. A missing standard rate is sent as null, while a
    // rate of 0 is sent as 0, because the test is on presence.
    return {
        {"companyName", companyName.toStdString()},
        {"address", address.toStdString()},
        {"taxNumber", taxNumber.toStdString()},
        {"regimeId", regimeId.toStdString()},
        {"currencyCode", currencyCode.toStdString()},
        {"currencyDecimals", currencyDecimals},
        {"fiscalYearStartMonth", fiscalYearStartMonth},
        {"filingFrequency", std::string(nameOf(filingFrequency))},
        {"taxPeriodStartMonth", taxPeriodStartMonth},
        {"standardRate", standardRate ? tk::Json(*standardRate) : tk::Json(nullptr)},
    };
}

QCoro::Task<BookSettings> SettingsService::load() const
{
    return m_api.call(QStringLiteral("settings.load"), tk::Json::object(), &BookSettings::fromJson);
}

tk::Stream<BookSettings> SettingsService::watch() const
{
    // The lambda captures this and calls load later, so the service must outlive the stream.
    // ServiceSlot keeps it at one address for as long as the slot lives.
    return m_api.watch<BookSettings>({QStringLiteral("settings")}, [this] { return load(); });
}

QCoro::Task<> SettingsService::save(BookSettings settings) const
{
    auto calling = m_api.call(QStringLiteral("settings.save"), {{"settings", settings.toJson()}});
    co_await calling;
}

QCoro::Task<std::optional<CompanyLogo>> SettingsService::logo() const
{
    // The return type is written out because the two returns differ, nullopt and CompanyLogo, and
    // could not be deduced. Null is a valid reply here and must be caught before fromJson.
    return m_api.call(QStringLiteral("settings.logo"), tk::Json::object(),
                      [](const tk::Json &result) -> std::optional<CompanyLogo> {
                          if (result.is_null())
                              return std::nullopt;
                          return CompanyLogo::fromJson(result);
                      });
}

tk::Stream<std::optional<CompanyLogo>> SettingsService::watchLogo() const
{
    // Watches "company_logo", a topic apart from the "settings" that watch follows. The captured
    // service must outlive this stream too.
    return m_api.watch<std::optional<CompanyLogo>>({QStringLiteral("company_logo")}, [this] { return logo(); });
}

QCoro::Task<> SettingsService::saveLogo(QByteArray bytes, QString mimeType, double width, double height) const
{
    // The parameters are taken by value and moved on, so the image bytes are not copied into the
    // logo.
    const CompanyLogo logo{.bytes = std::move(bytes), .mimeType = std::move(mimeType), .width = width, .height = height};
    auto calling = m_api.call(QStringLiteral("settings.saveLogo"), {{"logo", logo.toJson()}});
    co_await calling;
}

QCoro::Task<> SettingsService::resizeLogo(double width, double height) const
{
    auto calling = m_api.call(QStringLiteral("settings.resizeLogo"), {{"width", width}, {"height", height}});
    co_await calling;
}

QCoro::Task<> SettingsService::removeLogo() const
{
    auto calling = m_api.call(QStringLiteral("settings.removeLogo"));
    co_await calling;
}

QCoro::Task<QString> SettingsService::accountIdFor(SystemAccountRole role) const
{
    // The role is sent by its name, so the names nameOf gives are part of the request format.
    return callForText(m_api, QStringLiteral("settings.accountIdFor"), {{"role", std::string(nameOf(role))}});
}

QCoro::Task<> SettingsService::completeSetup(SetupInput input) const
{
    auto calling = m_api.call(QStringLiteral("settings.completeSetup"), {{"input", input.toJson()}});
    co_await calling;
}

QCoro::Task<> SettingsService::createSampleCompany() const
{
    auto calling = m_api.call(QStringLiteral("settings.createSampleCompany"));
    co_await calling;
}

} // namespace oz::accounting
