/*
 * Serves book data from a loopback peer and puts a shell that reads it on a page of a navigator.
 * SetUp() gives every list an answer first, so a test changes what it needs, for example with
 * serveContacts(), and then calls open(). The page's scope, the shell and the tests' own reads
 * share one provider container, so a test sees the same state as the widgets.
 */
#pragma once
// The accounting shell with the module's own palette and "New" menu, on an accounting page of the
// application's page stack, over books on loopback whose lists answer what a test serves.
#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/shell/accounting_shell.h"
#include "accounting/src/ui/shell/section_pages.h"
#include "accounting/src/ui/shell/status_bar.h"
#include "components/toast/toast_manager.h"
#include "tests/app/accounting/ui/screens/documents/documents_fixture.h"
#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting::shell_test {

using documents_test::rowsJson;

// Marks the account active, and leaves every field not set here at the default of Account.
inline Account accountOf(const QString &id, const QString &code, const QString &name, AccountType type, AccountSubtype subtype)
{
    Account made;
    made.id = id;
    made.code = code;
    made.name = name;
    made.type = type;
    made.subtype = subtype;
    made.isActive = true;
    return made;
}

class ShellFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(books.started()) << books.error().toStdString();
        BookSettings settings;
        settings.setupComplete = true;
        settings.companyName = QStringLiteral("Acme Signs");
        settings.fiscalYearStartMonth = 7;
        settings.lockDate = QDate(2025, 3, 31);
        books.answer(QStringLiteral("settings.load"), test::settingsResult(settings));
        // These lists start out empty, so a test that cares about one has to answer it again with
        // its own rows. Contacts are the exception and start with one row.
        for (const char *list : {"documents.list", "quotes.list", "purchasing.list", "directory.projects", "inventory.products",
                                 "chart.accounts", "saleProducts.list", "tax.periods", "payments.onAccount", "pricing.priceLists"})
            books.answer(QString::fromLatin1(list), "[]");
        serveContacts({documents_test::contact(QStringLiteral("c1"), QStringLiteral("Gulf Print Co"))});
    }

    // The toast manager is reached through a static instance and is not a member here, so a toast
    // left on show could reach the next test. The loop then runs while the navigator and container
    // still exist.
    void TearDown() override
    {
        ToastManager::instance().clear();
        oz::test::runUntilIdle();
    }

    void serveContacts(const std::vector<Contact> &contacts)
    {
        books.answer(QStringLiteral("directory.contacts"), rowsJson(contacts));
    }

    // Builds the page and shows it. Widths above 700 get a height of 720 and narrower ones 844, so
    // open() gives 1280 by 720 and open(390) gives 390 by 844.
    AccountingShell *open(int width = 1280)
    {
        auto *page = new QWidget;
        // Set before the shell is built, so the scope is in place by the time anything below the
        // page can look for it.
        setAcScope(page, container.ref());
        auto *shell = new AccountingShell(container.ref(), moduleShellOpeners(container.ref()));
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(shell);
        navigator.push(page, QStringLiteral("/accounting"));
        navigator.resize(width, width > 700 ? 720 : 844);
        navigator.show();
        return shell;
    }

    // Waits until `provider` holds its list.
    template <typename Provider>
    [[nodiscard]] bool loaded(const Provider &provider)
    {
        (void)container.read(provider);
        // The answer arrives through the event loop, so the value is polled; null means not loaded
        // yet. The result is false when the wait runs out.
        return oz::test::waitUntil([&] { return container.read(provider).value() != nullptr; }, 5000);
    }

    [[nodiscard]] AcSection section() { return container.read(sectionProvider); }

    oz::test::FakeHost host;
    test::BooksPeer books;
    // Takes its session from the peer, so `books` must be declared above it. Members are destroyed
    // in reverse order: the navigator goes first, then the container, then the peer.
    tk::ProviderContainer container{{sessionProvider.overrideWithValue(books.session()),
                                     acLinksProvider.overrideWithValue(sectionLinks())}};
    tk::NavigatorKey key;
    // Builds no page from a route name; the accounting page gets here only as the finished widget
    // that open() pushes.
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
};

} // namespace oz::accounting::shell_test
