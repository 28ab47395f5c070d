#pragma once
// The settling dialogs over books on loopback: a plain page in a section to open them from, the
// bank accounts of the chart (one of them the default bank unless a test says otherwise), the
// dialog on show and the bodies the books were sent.
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/payment.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_field_button.h"
#include "accounting/src/ui/kit/ac_picker_dialog.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "tests/app/accounting/ui/screens/documents/documents_fixture.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/support/wait_for.h"

#include <toolkit/json/json.h>

#include <QLineEdit>

#include <functional>

namespace oz::accounting::documents_test {

inline Account cashAccount(const QString &code, const QString &name, bool defaultBank)
{
    Account made = kit_test::account(code, name, AccountSubtype::bank);
    made.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    if (defaultBank)
        made.systemRole = SystemAccountRole::defaultBank;
    return made;
}

inline QByteArray paymentJson()
{
    Payment made;
    made.id = QStringLiteral("pay-1");
    made.number = QStringLiteral("PAY-0001");
    made.date = QDateTime(today(), QTime());
    made.bankAccountId = QStringLiteral("acc-1100");
    made.controlAccountId = QStringLiteral("acc-1200");
    made.journalEntryId = QStringLiteral("je-1");
    made.createdAt = made.date;
    return QByteArray::fromStdString(made.toJson(wireSerializer()).dump());
}

class SettleFixture : public DocumentsFixture
{
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        serveAccounts(true);
        books.answer(QStringLiteral("payments.record"), paymentJson());
        books.answer(QStringLiteral("payments.allocate"), "null");
        books.answer(QStringLiteral("payments.applyCredit"), "null");
    }

    void serveAccounts(bool withDefaultBank)
    {
        books.answer(QStringLiteral("chart.accounts"),
                     rowsJson(std::vector{cashAccount("1100", "Bank Current", withDefaultBank),
                                          cashAccount("1110", "Petty Cash", false)}));
    }

    // Shows the page the dialogs open from, once the books' lists it needs are in.
    void open(int width = 1280)
    {
        page = new QWidget;
        show(page, width);
    }

    [[nodiscard]] ModalShell *shownDialog() const
    {
        const QList<ModalShell *> dialogs = navigator.overlay()->findChildren<ModalShell *>();
        return dialogs.isEmpty() ? nullptr : dialogs.last();
    }

    template<class D>
    [[nodiscard]] D *waitForDialog() const
    {
        D *found = nullptr;
        EXPECT_TRUE(oz::test::waitUntil([&] {
            const ModalShell *dialog = shownDialog();
            found = dialog ? dialog->findChild<D *>() : nullptr;
            return found != nullptr;
        }, 5000));
        return found;
    }

    // Picks the item whose label holds `typed` in the picker's search dialog, once the picker has
    // its items: a dialog opened before they arrive offers nothing to pick.
    template<class T>
    void pick(AcPickerField<T> *picker, const QString &typed)
    {
        ASSERT_TRUE(oz::test::waitUntil([picker] { return !picker->items().empty(); }, 5000));
        kit_test::click(picker->button());
        ASSERT_TRUE(oz::test::waitUntil([picker] { return picker->dialog() != nullptr; }, 2000));
        QTest::keyClicks(picker->dialog()->searchInput(), typed);
        QTest::keyClick(picker->dialog()->searchInput(), Qt::Key_Return);
        ASSERT_TRUE(oz::test::waitUntil([picker] { return picker->dialog() == nullptr; }, 2000));
    }

    [[nodiscard]] tk::Json lastBody(const QString &operation) const
    {
        QByteArray body;
        for (const oz::test::RecordedRequest &request : books.server.requests())
            if (request.path == QStringLiteral("/accounting/rpc/") + operation)
                body = request.body;
        return body.isEmpty() ? tk::Json() : tk::Json::parse(body.toStdString());
    }

    // Whether some request of `operation` had a body `matches` accepts. Requests travel on
    // connections of their own, so one asked earlier can arrive after it: a wait for what a
    // later click asks for looks at every body, not at the last one.
    [[nodiscard]] bool askedWith(const QString &operation, const std::function<bool(const tk::Json &)> &matches) const
    {
        for (const oz::test::RecordedRequest &request : books.server.requests())
            if (request.path == QStringLiteral("/accounting/rpc/") + operation && !request.body.isEmpty() &&
                matches(tk::Json::parse(request.body.toStdString())))
                return true;
        return false;
    }
    [[nodiscard]] bool askedWith(const QString &operation, const tk::Json &body) const
    {
        return askedWith(operation, [&body](const tk::Json &each) { return each == body; });
    }

    [[nodiscard]] bool waitForToast(const QString &text) const
    {
        return oz::test::waitUntil([&] { return toastText() == text; }, 5000);
    }

    QWidget *page = nullptr;
};

} // namespace oz::accounting::documents_test
