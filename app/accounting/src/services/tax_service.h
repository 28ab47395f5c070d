#pragma once
// The tax returns of the books: the periods with their due dates and filed returns, the taxed
// postings of a period, the return the server prepares for the book's regime, filing it and
// recording its payment. The server works out periods and boxes and posts the filing; nothing
// is computed here but whether a period has ended or is overdue.
#include "accounting/src/data/date_span.h"
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/tax_return.h"
#include "accounting/src/domain/tax_period_status.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

class BooksApi;

struct TaxPeriod {
    DateSpan span; // both days included
    QDate dueDate; // of the return and its payment
    std::optional<TaxReturn> filed;

    // Throws DecodeError on a missing or mistyped key.
    [[nodiscard]] static TaxPeriod fromJson(const tk::Json &json);

    // By today's local date: a period that ends today has not ended, and a return due today
    // is not overdue yet. A filed period is never overdue.
    [[nodiscard]] bool hasEnded() const;
    [[nodiscard]] bool isOverdue() const;
    // Filed, overdue, to file or open, by the same facts.
    [[nodiscard]] TaxPeriodStatus status() const;

    friend bool operator==(const TaxPeriod &, const TaxPeriod &) = default;
};

// One taxed posting of a period.
struct TaxTransaction {
    QDate date;
    QString number; // of the document or entry
    QString memo;
    std::optional<QString> contactName;
    QString taxCode; // the tax code's short code
    TaxDirection direction{};
    qint64 net = 0;
    qint64 tax = 0;

    [[nodiscard]] static TaxTransaction fromJson(const tk::Json &json);

    friend bool operator==(const TaxTransaction &, const TaxTransaction &) = default;
};

// One box of a prepared return, as the return form of the regime names it.
struct ReturnLine {
    QString box;
    QString label;
    std::optional<qint64> net; // none for a box without a net amount
    std::optional<qint64> tax;
    bool isTotal = false;    // shown emphasised
    bool wholeUnits = false; // reported in whole currency units
    std::optional<QString> section; // heading of the box's group

    [[nodiscard]] static ReturnLine fromJson(const tk::Json &json);

    friend bool operator==(const ReturnLine &, const ReturnLine &) = default;
};

struct VatReturnResult {
    std::vector<ReturnLine> lines; // in the server's order
    qint64 outputTax = 0;
    qint64 inputTax = 0;

    [[nodiscard]] static VatReturnResult fromJson(const tk::Json &json);
    // What the return asks to pay (negative: to reclaim).
    [[nodiscard]] qint64 net() const { return outputTax - inputTax; }

    friend bool operator==(const VatReturnResult &, const VatReturnResult &) = default;
};

class TaxService final
{
public:
    explicit TaxService(BooksApi &api) : m_api(api) {}

    // The current period and `back` periods before it, in the server's order.
    [[nodiscard]] QCoro::Task<std::vector<TaxPeriod>> periods(int back = 7) const;
    [[nodiscard]] QCoro::Task<std::vector<TaxTransaction>> transactions(DateSpan span) const;
    [[nodiscard]] QCoro::Task<VatReturnResult> prepare(DateSpan span) const;
    // Files the period's return under the filing reference the user typed (none: null); the
    // filed return.
    [[nodiscard]] QCoro::Task<TaxReturn> file(DateSpan span, std::optional<QString> reference) const;
    [[nodiscard]] QCoro::Task<> recordPayment(QString returnId, QString bankAccountId, QDate date) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
