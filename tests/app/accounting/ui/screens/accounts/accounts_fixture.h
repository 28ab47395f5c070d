/*
 * Gives the account page tests a running set of books, a provider container bound to its session
 * and a visible navigator to push pages on. SetUp loads the peer with replies before any page
 * exists, so a screen that a test opens finds its settings, chart and movements ready. Tests add
 * replies for further operations themselves, then read the requests back through lastBody and the
 * dialogs and toasts through overlayButton and toastText.
 */
#pragma once
// The chart of accounts and its pages on an accounting page stack over books on loopback, with
// the module's own links (ledgers, journal entries, manual journals) installed: a chart of six
// accounts (one archived, one a system account), two tax codes (one archived), and books in AED
// with 2 decimals.
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/shell/section_pages.h"
#include "components/toast/toast_manager.h"
#include "tests/app/accounting/ui/books_peer.h"
#include "tests/app/accounting/ui/kit/shown_ac_toast.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/overlay.h>
#include <toolkit/state/provider_container.h>

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace oz::accounting::test {

// The tests count on these details as well as on the order: with a-cars archived, the list shows
// a-cash at row 0, a-ar at row 1 and a-loan at row 2. The default tax code t-gone of a-ar has no
// record in kChartTaxCodes, and the one of a-rent is archived.
inline constexpr const char *kChartAccounts =
    R"([{"id":"a-cash","code":"1000","name":"Cash","type":"asset","subtype":"cash","isActive":true,"createdAt":20240101},)"
    R"({"id":"a-ar","code":"AR-100","name":"Trade debtors","type":"asset","subtype":"receivable","systemRole":"arControl","defaultTaxCodeId":"t-gone","isActive":true,"createdAt":20240101},)"
    R"({"id":"a-cars","code":"1500","name":"Cars","type":"asset","subtype":"fixedAsset","isActive":false,"createdAt":20240101},)"
    R"({"id":"a-loan","code":"2500","name":"Bank loan","type":"liability","subtype":"longTermLiability","isActive":true,"createdAt":20240101},)"
    R"({"id":"a-sales","code":"4000","name":"Sales","type":"income","subtype":"revenue","defaultTaxCodeId":"t-sr","isActive":true,"createdAt":20240101},)"
    R"({"id":"a-rent","code":"6100","name":"Rent","type":"expense","subtype":"operatingExpense","defaultTaxCodeId":"t-old","isActive":true,"createdAt":20240101}])";

inline constexpr const char *kChartTaxCodes =
    R"([{"id":"t-sr","code":"SR","name":"Standard rated","rate":5,"category":"standard","isActive":true,"createdAt":20240101},)"
    R"({"id":"t-old","code":"OLD","name":"Old rate","rate":3,"category":"standard","isActive":false,"createdAt":20240101}])";

// Base of the account page fixtures. The members are declared in the order they depend on each
// other: the container takes its session from books and the navigator takes key. Destruction runs
// the other way, so the navigator goes before the container, and the container before books.
class AccountsPageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs with root still
        // null.
        ASSERT_TRUE(books.started()) << books.error().toStdString();
        BookSettings settings;
        settings.setupComplete = true;
        settings.companyName = QStringLiteral("Acme Signs");
        books.answer(QStringLiteral("settings.load"), settingsResult(settings));
        books.answer(QStringLiteral("chart.accounts"), kChartAccounts);
        books.answer(QStringLiteral("chart.taxCodes"), kChartTaxCodes);
        books.answer(QStringLiteral("directory.contacts"), "[]");
        books.answer(QStringLiteral("directory.projects"), "[]");
        books.answer(QStringLiteral("directory.projectContacts"), "{}");
        // Amounts are in minor units: cash nets 150000 - 50000 = 100000, and the loan has a credit
        // of 300000. The archived cars carry 900000, so a total that left archived accounts out
        // would show at once.
        books.answer(QStringLiteral("reports.movements"),
                     R"({"a-cash":{"debit":150000,"credit":50000},"a-cars":{"debit":900000,"credit":0},)"
                     R"("a-loan":{"debit":0,"credit":300000},"a-rent":{"debit":-1250,"credit":0}})");
        root = new QWidget;
        // The whole stack is the module's, as in the shell: pushed pages and dialogs find it.
        setAcScope(&navigator, container.ref());
        navigator.push(root, QStringLiteral("/accounting"));
        navigator.resize(1280, 720);
        navigator.show();
    }

    // Runs while the members are still alive: toasts are cleared and pending events handled before
    // the navigator, the container and the books go.
    ~AccountsPageTest() override
    {
        ToastManager::instance().clear();
        oz::test::runUntilIdle();
    }

    // The loop does not stop at the first match, so a later request to the same operation replaces
    // an earlier one. The result is empty when the operation was never sent.
    [[nodiscard]] QByteArray lastBody(const QString &operation) const
    {
        QByteArray body;
        for (const oz::test::RecordedRequest &request : books.server.requests())
            if (request.path == QStringLiteral("/accounting/rpc/") + operation)
                body = request.body;
        return body;
    }

    // Without a toast the text is empty, so a test can poll this while it waits for one.
    [[nodiscard]] static QString toastText()
    {
        const ToastData *toast = shownAcToast();
        return toast ? toast->message : QString();
    }

    // The visible button of the overlay (a dialog's) labelled `label`.
    [[nodiscard]] RoleButton *overlayButton(const QString &label) const
    {
        // A hidden button is passed over, so null also means that a dialog is no longer in view.
        // Tests wait on both results, first for a dialog to come up and then for it to go.
        for (RoleButton *button : navigator.overlay()->findChildren<RoleButton *>())
            if (button->text() == label && button->isVisible())
                return button;
        return nullptr;
    }

    BooksPeer books;
    tk::ProviderContainer container{{sessionProvider.overrideWithValue(books.session()),
                                     acLinksProvider.overrideWithValue(sectionLinks())}};
    tk::NavigatorKey key;
    // The route builder returns null for any name, so pages reach the stack as ready widgets and
    // not by their route.
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    QWidget *root = nullptr;
};

} // namespace oz::accounting::test
