#pragma once
// What the tests of the books services share: Books on a loopback server that answers each
// operation with a scripted result ("result": null unless told) and records every request,
// so a test compares the bodies the services sent byte for byte; and the text a call fails with.
#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/services/books.h"
#include "tests/support/console_capture.h"
#include "tests/support/fake_server.h"
#include "tests/support/wait_for.h"

#include "core/wire/decode_error.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace oz::accounting::test {

// The problem of the last "[BooksApi] <path>: <problem>" line: what the books client logged of
// a reply of the wrong shape, which reached the caller as BooksApi::kUnreadableReply.
inline QString loggedProblem(const oz::test::ConsoleCapture &console)
{
    const QStringList lines = console.linesStartingWith(QStringLiteral("[BooksApi] "));
    if (lines.isEmpty())
        return QStringLiteral("<nothing logged>");
    const QString &line = lines.constLast();
    return line.mid(line.indexOf(QStringLiteral(": ")) + 2);
}

class BooksRpcFixture : public testing::Test
{
protected:
    BooksRpcFixture()
    {
        server.setFallback([this](const oz::test::RecordedRequest &request) {
            return m_replies.value(request.path, oz::test::ScriptedReply::json(200, R"({"result":null})"));
        });
    }

    // The server answers `operation` ("quotes.list") with this JSON text as its result.
    void answer(const QString &operation, const QByteArray &result)
    {
        m_replies.insert(QStringLiteral("/accounting/rpc/") + operation,
                         oz::test::ScriptedReply::json(200, "{\"result\":" + result + "}"));
    }

    // Every request so far as "operation body", in order.
    [[nodiscard]] QStringList calls() const
    {
        QStringList calls;
        for (const oz::test::RecordedRequest &request : server.requests())
            calls.append(request.path.mid(QStringLiteral("/accounting/rpc/").size()) + ' ' + QString::fromUtf8(request.body));
        return calls;
    }

    template<class T>
    static T waitFor(QCoro::Task<T> task)
    {
        return oz::test::waitForTask(std::move(task));
    }

    // What the call failed with: the server's message or the decoding problem; "no failure".
    // A reply of the wrong shape reaches the caller as BooksApi::kUnreadableReply, its problem
    // only in the log: that problem is given as "DecodeError: " and the text logged.
    template<class T>
    static std::string failureOf(QCoro::Task<T> task)
    {
        const oz::test::ConsoleCapture console;
        try {
            oz::test::waitForTask(std::move(task));
        } catch (const AccountingException &error) {
            if (error.message() == BooksApi::kUnreadableReply)
                return "DecodeError: " + loggedProblem(console).toStdString();
            return "AccountingException: " + error.message().toStdString();
        } catch (const DecodeError &error) {
            return std::string("DecodeError: ") + error.what();
        }
        return "no failure";
    }


    oz::test::FakeServer server;
    AccountingSession session{.organizationId = "org-1", .organizationName = "Acme Signs", .userName = "Dana Reyes",
                              .isAdmin = true, .baseUrl = server.baseUrl().toString(), .token = "t"};
    Books books{std::make_shared<BooksApi>(session.baseUrl, session.token), session};

private:
    QHash<QString, oz::test::ScriptedReply> m_replies;
};

} // namespace oz::accounting::test
