#pragma once
// The stock entry and scan pages over a loopback server: a signed-in user, materials and batches
// the holder already holds, a server that creates materials and records movements as they are
// sent (each body kept), and a first page for the entry to return to.
#include "core/models/current_user.h"
#include "core/models/user.h"
#include "notifiers/material_notifier.h"
#include "providers/material_provider.h"
#include "screens/materials/stock_entry_field.h"
#include "screens/materials/stock_entry_screen.h"
#include "tests/app/screens/materials/material_test_data.h"
#include "tests/app/screens/materials/stock_test_data.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

class StockEntryTest : public testing::Test
{
protected:
    StockEntryTest()
    {
        CurrentUser::set(User::fromJson(tk::Json::parse(
            R"({"id":"u1","name":"Ada","role":"admin","email":"ada@print.example","organization":{"id":"o1"},"createdAt":"2024-01-02T03:04:05.000Z"})")));
        server().route("POST", QStringLiteral("/material/materials"), [this](const RecordedRequest &request) {
            if (createReply)
                return *createReply;
            const tk::Json sent = tk::Json::parse(request.body.toStdString());
            tk::Json created = materialJsonOf({.id = "new1", .name = sent["name"].get<std::string>(), .stock = 0,
                                               .type = sent["measureType"].get<std::string>()});
            created["barcode"] = "MAT-NEW1";
            return ScriptedReply::json(201, QByteArray::fromStdString(created.dump()));
        });
        fixture.window.resize(390, 844);
        fixture.window.show();
        (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
    }
    ~StockEntryTest() override { CurrentUser::clear(); }

    // What a field of the entry shows as text to read, not to type (a scanned material's name).
    static QString shownText(const StockEntryField *field)
    {
        const auto *label = field ? qobject_cast<const QLabel *>(field->child()) : nullptr;
        return label ? label->text() : QString();
    }
    // The bar's scan-out button; none where the entry offers none.
    static QAbstractButton *scanOutButton(const StockEntryScreen *entry)
    {
        return entry->findChild<QAbstractButton *>(QStringLiteral("scanOutButton"));
    }

    FakeServer &server() { return fixture.transport.server; }
    MaterialNotifier &holder() { return fixture.container.ref().notifier(materialNotifierProvider); }

    // The materials and transactions the holder holds, loaded as the lists would load them.
    void hold(const std::vector<tk::Json> &materials, const std::vector<TransactionSpec> &transactions = {})
    {
        tk::Json list = tk::Json::array();
        for (const tk::Json &material : materials)
            list.push_back(material);
        server().route("GET", QStringLiteral("/material/materials"), ScriptedReply::json(200, QByteArray::fromStdString(list.dump())));
        server().route("GET", QStringLiteral("/material/transactions"), ScriptedReply::json(200, transactionListReply(transactions)));
        waitForTask(holder().fetchMaterials());
        waitForTask(holder().fetchTransactions());
        ASSERT_EQ(holder().state().materials.size(), materials.size());
        requestsBefore = server().requestCount();
    }

    static tk::Json vinyl(const std::string &type = "running_meter")
    {
        tk::Json json = materialJsonOf({.id = "m1", .name = "vinyl", .stock = 4, .type = type, .description = "Gloss roll"});
        json["barcode"] = "MAT-VINYL";
        return json;
    }

    // A movement the server answers with: a stock-in batch carries its own new barcode.
    void answerMovement(const QString &path, int status, const tk::Json &reply)
    {
        server().route("POST", path, ScriptedReply::json(status, QByteArray::fromStdString(reply.dump())));
    }

    // What was sent after hold(), as method and path.
    [[nodiscard]] QStringList sentSinceHold() const
    {
        QStringList sent;
        const QList<RecordedRequest> &requests = fixture.transport.server.requests();
        for (qsizetype index = requestsBefore; index < requests.size(); ++index)
            sent << QString::fromLatin1(requests[index].method) + QLatin1Char(' ') + requests[index].path;
        return sent;
    }
    // The body of the last POST to `path`.
    [[nodiscard]] QByteArray bodyOf(const QString &path) const
    {
        const QList<RecordedRequest> &requests = fixture.transport.server.requests();
        for (auto request = requests.rbegin(); request != requests.rend(); ++request)
            if (request->method == "POST" && request->path == path)
                return request->body;
        return {};
    }

    std::optional<ScriptedReply> createReply;
    int requestsBefore = 0;
    ScreenFlowFixture fixture;
};

} // namespace oz::test
