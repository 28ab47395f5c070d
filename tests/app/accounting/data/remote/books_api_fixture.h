#pragma once
// What the books client tests share: a recorder of what a tk::Stream delivered, a call left
// running in the background while a test moves the clock, and the failure text of a call.
#include "accounting/src/data/remote/accounting_exception.h"
#include "tests/support/wait_for.h"


#include <toolkit/async/stream.h>
#include <toolkit/async/unhandled_error.h>
#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QTest>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// Readable failure output for the texts and change sets the tests compare.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace oz::accounting::test {

// Everything a stream delivered to one listener, in order: values, error texts and the end.
template<class T>
class Recorded
{
public:
    explicit Recorded(const tk::Stream<T> &stream)
    {
        m_subscription = stream.listen(
            &m_context, [this](const T &value) { m_values.push_back(value); },
            [this](std::exception_ptr error) { m_errors.push_back(tk::describeError(error)); },
            [this] { m_done = true; });
    }

    [[nodiscard]] const std::vector<T> &values() const { return m_values; }
    [[nodiscard]] const QStringList &errors() const { return m_errors; }
    [[nodiscard]] bool isDone() const { return m_done; }
    [[nodiscard]] tk::StreamSubscription &subscription() { return m_subscription; }

    bool waitForValues(std::size_t count, int milliseconds = 5000)
    {
        return oz::test::waitUntil([&] { return m_values.size() >= count; }, milliseconds);
    }
    bool waitForErrors(qsizetype count, int milliseconds = 5000)
    {
        return oz::test::waitUntil([&] { return m_errors.size() >= count; }, milliseconds);
    }
    bool waitForDone(int milliseconds = 5000)
    {
        return oz::test::waitUntil([&] { return m_done; }, milliseconds);
    }

private:
    QObject m_context;
    tk::StreamSubscription m_subscription;
    std::vector<T> m_values;
    QStringList m_errors;
    bool m_done = false;
};

// A call's outcome as the caller sees it: the result, or the text it failed with and whether
// the books may have changed all the same.
struct CallOutcome {
    bool finished = false;
    std::optional<tk::Json> result;
    QString failure;
    std::optional<AccountingOutcome> books;
};

inline QCoro::Task<> runToOutcome(QCoro::Task<tk::Json> call, std::shared_ptr<CallOutcome> outcome)
{
    try {
        tk::Json result = co_await call;
        outcome->result = std::move(result);
    } catch (const AccountingException &error) {
        outcome->failure = error.message();
        outcome->books = error.outcome();
    } catch (const std::exception &error) {
        outcome->failure = QStringLiteral("not an AccountingException: ") + QString::fromUtf8(error.what());
    }
    outcome->finished = true;
}

// Starts the call and leaves it running; its outcome fills in when it ends.
inline std::shared_ptr<CallOutcome> started(QCoro::Task<tk::Json> call)
{
    auto outcome = std::make_shared<CallOutcome>();
    runToOutcome(std::move(call), outcome);
    return outcome;
}

// Runs the call to its end and returns its outcome ("did not finish" when it ran out of time).
inline CallOutcome finished(QCoro::Task<tk::Json> call, int milliseconds = 5000)
{
    const auto outcome = started(std::move(call));
    if (!oz::test::waitUntil([&] { return outcome->finished; }, milliseconds))
        outcome->failure = QStringLiteral("did not finish");
    return *outcome;
}

} // namespace oz::accounting::test
