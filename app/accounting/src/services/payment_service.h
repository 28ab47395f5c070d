#pragma once
// Money received from customers and paid to suppliers, and how it is tied to documents: a
// payment into or out of one bank or cash account on one day, allocated to open documents of
// the contact with the rest left on account; credit documents applied to other documents
// without money moving. The server posts the entries and keeps documents' paid amounts.
#include "accounting/src/data/schema/payment.h"
#include "accounting/src/domain/allocation_input.h"
#include "accounting/src/domain/on_account_payment.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

class BooksApi;

struct RecordPaymentOptions {
    std::optional<QString> contactId;
    qint64 onAccountMinor = 0; // left unallocated
    // Received or made; not given leaves the direction to the server.
    std::optional<bool> received;
};

class PaymentService final
{
public:
    explicit PaymentService(BooksApi &api) : m_api(api) {}

    // The new payment.
    [[nodiscard]] QCoro::Task<Payment> record(std::vector<AllocationInput> allocations, QString bankAccountId, QDate date,
                                              QString reference, RecordPaymentOptions options = {}) const;
    [[nodiscard]] QCoro::Task<> allocate(std::vector<AllocationInput> allocations, QDate date, QString paymentId) const;
    [[nodiscard]] QCoro::Task<> applyCredit(qint64 amountMinor, QString creditDocumentId, QDate date,
                                            QString targetDocumentId) const;
    // The payments of `contactId` (none: of every contact) that still have money on account.
    [[nodiscard]] QCoro::Task<std::vector<OnAccountPayment>> onAccount(std::optional<QString> contactId) const;
    [[nodiscard]] QCoro::Task<> voidPayment(QString paymentId) const;
    // A payment allocation; its amount goes back on account.
    [[nodiscard]] QCoro::Task<> removeAllocation(QString allocationId) const;
    [[nodiscard]] QCoro::Task<> removeCreditAllocation(QString allocationId) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
