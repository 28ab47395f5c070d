/*
 * Turns each payment action into one named "payments.*" call on the books client, with its
 * arguments gathered in a JSON object. Days are written through dayKey and optional contact ids
 * through optTextArg. The methods that give something back hand the call a decoder for the reply;
 * the others wait for the call and drop what it returns. Nothing is remembered between calls.
 */
#include "accounting/src/services/payment_service.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/wire_args.h"

namespace oz::accounting {
namespace {

// Starts from an explicit array, so an empty vector is sent as [] and the allocations keep their
// order.
tk::Json allocationList(const std::vector<AllocationInput> &allocations)
{
    tk::Json list = tk::Json::array();
    for (const AllocationInput &allocation : allocations)
        list.push_back(allocation.toJson());
    return list;
}

// Gives three outcomes: none becomes null, true the name of PaymentDirection::received, false that
// of PaymentDirection::made. The optional itself is tested first, so a false is not taken for "not
// given".
tk::Json directionArg(std::optional<bool> received)
{
    if (!received)
        return nullptr;
    return std::string(nameOf(*received ? PaymentDirection::received : PaymentDirection::made));
}

} // namespace

QCoro::Task<Payment> PaymentService::record(std::vector<AllocationInput> allocations, QString bankAccountId, QDate date,
                                            QString reference, RecordPaymentOptions options) const
{
    tk::Json parameters = {
        {"bankAccountId", bankAccountId.toStdString()},
        {"date", dayKey(date)},
        {"allocations", allocationList(allocations)},
        {"onAccountMinor", options.onAccountMinor},
        {"contactId", optTextArg(options.contactId)},
        {"direction", directionArg(options.received)},
        {"reference", reference.toStdString()},
        // The dialogs take no notes; the key is part of the operation all the same.
        {"notes", nullptr},
    };
    // This method is no coroutine: it returns the call's own task, and the arguments are already
    // JSON by then.
    return m_api.call(QStringLiteral("payments.record"), std::move(parameters), &rowOf<Payment>);
}

QCoro::Task<> PaymentService::allocate(std::vector<AllocationInput> allocations, QDate date, QString paymentId) const
{
    tk::Json parameters = {
        {"paymentId", paymentId.toStdString()},
        {"allocations", allocationList(allocations)},
        {"date", dayKey(date)},
    };
    // Here the method is a coroutine, because the reply has to be dropped to give a task without a
    // value.
    auto calling = m_api.call(QStringLiteral("payments.allocate"), std::move(parameters));
    co_await calling;
}

QCoro::Task<> PaymentService::applyCredit(qint64 amountMinor, QString creditDocumentId, QDate date,
                                          QString targetDocumentId) const
{
    tk::Json parameters = {
        {"creditDocumentId", creditDocumentId.toStdString()},
        {"targetDocumentId", targetDocumentId.toStdString()},
        {"amountMinor", amountMinor},
        {"date", dayKey(date)},
    };
    auto calling = m_api.call(QStringLiteral("payments.applyCredit"), std::move(parameters));
    co_await calling;
}

QCoro::Task<std::vector<OnAccountPayment>> PaymentService::onAccount(std::optional<QString> contactId) const
{
    // The lambda is needed because recordsOf also wants a label and a row decoder, while the call
    // supplies only the reply.
    return m_api.call(QStringLiteral("payments.onAccount"), {{"contactId", optTextArg(contactId)}},
                      [](const tk::JsonNode &result) {
                          return recordsOf(result, "on-account payments", &OnAccountPayment::fromJson);
                      });
}

QCoro::Task<> PaymentService::voidPayment(QString paymentId) const
{
    auto calling = m_api.call(QStringLiteral("payments.voidPayment"), {{"paymentId", paymentId.toStdString()}});
    co_await calling;
}

QCoro::Task<> PaymentService::removeAllocation(QString allocationId) const
{
    auto calling = m_api.call(QStringLiteral("payments.removeAllocation"), {{"allocationId", allocationId.toStdString()}});
    co_await calling;
}

// Allocations of credit documents have their own operation, so an id from a payment allocation
// belongs in removeAllocation instead.
QCoro::Task<> PaymentService::removeCreditAllocation(QString allocationId) const
{
    auto calling =
        m_api.call(QStringLiteral("payments.removeCreditAllocation"), {{"allocationId", allocationId.toStdString()}});
    co_await calling;
}

} // namespace oz::accounting
