#include "core/repositories/company_repo.h"

#include "core/api/api_requests.h"
#include "core/api/path_segment.h"
#include "core/api/reply_decoding.h"
#include "core/wire/decode_error.h"
#include "core/wire/decode_list_of.h"
#include "core/wire/json_reader.h"

#include <QDebug>

#include <stdexcept>

namespace oz {
namespace {

const QString kCompaniesPath = QStringLiteral("/companies");

std::vector<Company> companiesOf(const tk::JsonNode &reply)
{
    return decodeListOf(reply, "Company list", &Company::fromJson);
}

DateTime decodeCreatedAt(const tk::JsonNode &reply)
{
    if (!reply.isObject())
        throw DecodeError("Company", "body", "is not an object");
    return JsonReader(reply, "Company").required<DateTime>("createdAt");
}

// The "error" member of an update's answer: whether the answer names one (null names none), and
// its text when it is a text.
struct UpdateError {
    bool named = false;
    std::optional<QString> text;
};

UpdateError updateErrorOf(const tk::JsonNode &reply)
{
    if (!reply.isObject())
        throw DecodeError("Company", "body", "is not an object");
    const std::optional<tk::JsonNode> error = reply.find("error");
    if (!error || error->isNull())
        return {};
    return {.named = true, .text = error->isText() ? std::optional(qStringOf(error->textValue())) : std::nullopt};
}

} // namespace

QCoro::Task<std::optional<std::vector<Company>>> CompanyRepo::fetchCompanies()
{
    try {
        HttpResponse response = co_await apiGet(kCompaniesPath);
        if (response.statusCode != 200)
            throw std::runtime_error("Failed to fetch companies: " + response.body.toStdString());
        std::vector<Company> companies = co_await decodeReply(std::move(response.body), "Company list", &companiesOf);
        co_return companies;
    } catch (const std::exception &error) {
        qDebug().noquote() << "Server Error getting companies" << error.what();
    }
    co_return std::nullopt;
}

QCoro::Task<Company> CompanyRepo::createCompany(Company company)
{
    try {
        HttpResponse response = co_await apiPost(kCompaniesPath, company.toJson());
        // 209 is the server's "created, here is its record" answer; the record built here is
        // the one kept, with the server's creation time.
        if (response.statusCode != 201 && response.statusCode != 209)
            throw std::runtime_error("status " + std::to_string(response.statusCode));
        const DateTime createdAt = co_await decodeReply(std::move(response.body), "Company", &decodeCreatedAt);
        company.setCreatedAt(createdAt);
        co_return company;
    } catch (const std::exception &error) {
        qDebug().noquote() << "Error creating company profile,\nerror:" << error.what();
    }
    throw std::runtime_error(kCreateFailed);
}

QCoro::Task<std::optional<QString>> CompanyRepo::updateCompany(Company company)
{
    try {
        const HttpResponse response = co_await apiPut(kCompaniesPath + QLatin1Char('/') + pathSegment(company.id), company.toJson());
        auto decoding = decodeReply(response.body, "Company update", &updateErrorOf);
        const UpdateError error = co_await decoding;
        // Only a 2xx reply that names no error saved the company.
        if (response.statusCode >= 200 && response.statusCode <= 299 && !error.named)
            co_return std::nullopt;
        if (error.text)
            co_return *error.text;
        qDebug().noquote() << "Error updating company: status" << response.statusCode << response.body;
    } catch (const std::exception &error) {
        qDebug().noquote() << "Error updating company:" << error.what();
    }
    // No usable answer is not a saved company: the caller shows this as the failure.
    co_return QString::fromLatin1(kUpdateFailed);
}

} // namespace oz
