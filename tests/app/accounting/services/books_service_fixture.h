#pragma once
// What the books service tests share: a loopback books server that answers each operation
// with a scripted reply and records every request body as it arrived, the Books facade on it,
// and the outcome of a service call as a test compares it.
#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/services/books.h"
#include "tests/support/fake_server.h"
#include "tests/support/wait_for.h"

#include "core/wire/decode_error.h"

#include <toolkit/json/json.h>

#include <QByteArray>
#include <QHash>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace oz::accounting::test {

using oz::test::FakeServer;
using oz::test::RecordedRequest;
using oz::test::ScriptedReply;
using oz::test::waitForTask;

class BooksServiceTest : public testing::Test
{
protected:
    BooksServiceTest()
    {
        server.setFallback([this](const RecordedRequest &request) {
            return m_replies.value(request.path, ScriptedReply::json(404, R"({"message":"No such operation."})"));
        });
    }

    // The operation answers {"result": `result`} from now on; `result` is JSON text.
    void answer(const QString &operation, const QByteArray &result)
    {
        answerBody(operation, "{\"result\":" + result + "}");
    }
    void answerBody(const QString &operation, const QByteArray &body, int status = 200)
    {
        m_replies.insert(QStringLiteral("/accounting/rpc/") + operation, ScriptedReply::json(status, body));
    }

    // The body of the latest request of the operation, as sent; "<not sent>" when none was.
    [[nodiscard]] QByteArray sentBody(const QString &operation) const
    {
        const QString path = QStringLiteral("/accounting/rpc/") + operation;
        for (auto request = server.requests().crbegin(); request != server.requests().crend(); ++request) {
            if (request->path == path)
                return request->body;
        }
        return "<not sent>";
    }

    [[nodiscard]] int sentCount(const QString &operation) const
    {
        const QString path = QStringLiteral("/accounting/rpc/") + operation;
        int count = 0;
        for (const RecordedRequest &request : server.requests())
            count += request.path == path ? 1 : 0;
        return count;
    }

    // The one value of the parameter `key` that the operation was sent.
    [[nodiscard]] tk::Json sentValue(const QString &operation, const char *key) const
    {
        const tk::Json body = tk::Json::parse(sentBody(operation).toStdString(), nullptr, false);
        return body.is_object() && body.contains(key) ? body[key] : tk::Json("<absent>");
    }

    FakeServer server;
    AccountingSession session{.organizationId = "org-1", .organizationName = "Acme Signs", .userName = "Dana Reyes",
                              .isAdmin = true, .baseUrl = server.baseUrl().toString(), .token = "t"};
    Books books{std::make_shared<BooksApi>(session.baseUrl, session.token), session};

private:
    QHash<QString, ScriptedReply> m_replies;
};

// What a call that got a reply of the wrong shape ends with.
inline const QString kUnreadable = BooksApi::kUnreadableReply;

// How a call ended: "ok", the AccountingException's message (kUnreadable for a reply of the
// wrong shape), or "DecodeError" for a decoder's failure that escaped as it was.
template<class T>
QString outcomeOf(QCoro::Task<T> task)
{
    try {
        waitForTask(std::move(task));
    } catch (const AccountingException &error) {
        return error.message();
    } catch (const DecodeError &) {
        return QStringLiteral("DecodeError");
    }
    return QStringLiteral("ok");
}

// Rows as the books server sends them, with every required key.
inline constexpr const char *kDocumentRow =
    R"({"id":"d1","kind":"invoice","number":"INV-0001","issueDate":20250307,"status":"awaitingPayment",)"
    R"("taxInclusive":false,"subtotalMinor":10000,"taxMinor":500,"totalMinor":10500,"paidMinor":0,)"
    R"("createdAt":20250307,"updatedAt":20250307})";
inline constexpr const char *kEntryRow =
    R"({"id":"e1","number":"JE-0001","date":20250307,"memo":"Opening","source":"manual","status":"posted","createdAt":20250307})";
inline constexpr const char *kLineRow =
    R"({"id":"l1","entryId":"e1","accountId":"a1","debitMinor":500,"creditMinor":0,"taxMinor":0,"lineOrder":0})";

} // namespace oz::accounting::test
