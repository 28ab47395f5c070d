/*
 * Sets up an accounting page stack whose requests are answered by a local peer with canned JSON.
 * SetUp stores the answers first and then shows a navigator with an empty root page, so a page
 * pushed later finds its settings, chart and directories ready. Pages and navigator share one
 * provider container, whose session comes from that peer, so what a page sends can be read back
 * from the peer's recorded requests. Tests open a journal, act on it, then look at the last
 * request body, the toast or the clamped labels.
 */
#pragma once
// The journal pages on an accounting page stack over books on loopback: a chart of four
// accounts (one archived), no contacts or projects, and books in AED with 2 decimals unless a
// test asks for others.
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/screens/journals_screen/manual_journal_screen.h"
#include "components/toast/toast_manager.h"
#include "tests/app/accounting/ui/books_peer.h"
#include "tests/app/accounting/ui/kit/shown_ac_toast.h"
#include "tests/app/accounting/ui/link_placeholders.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace oz::accounting::test {

inline constexpr const char *kJournalAccounts =
    R"([{"id":"a-cash","code":"1000","name":"Cash","type":"asset","subtype":"cash","isActive":true,"createdAt":20240101},)"
    R"({"id":"a-sales","code":"4000","name":"Sales","type":"income","subtype":"revenue","isActive":true,"createdAt":20240101},)"
    R"({"id":"a-rent","code":"6100","name":"Rent","type":"expense","subtype":"operatingExpense","isActive":true,"createdAt":20240101},)"
    R"({"id":"a-old","code":"6900","name":"Old fees","type":"expense","subtype":"operatingExpense","isActive":false,"createdAt":20240101}])";

class JournalPageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(books.started()) << books.error().toStdString();
        answerSettings(2);
        books.answer(QStringLiteral("chart.accounts"), kJournalAccounts);
        books.answer(QStringLiteral("chart.taxCodes"), "[]");
        books.answer(QStringLiteral("directory.contacts"), "[]");
        books.answer(QStringLiteral("directory.projects"), "[]");
        books.answer(QStringLiteral("directory.projectContacts"), "{}");
        root = new QWidget;
        setAcScope(root, container.ref());
        navigator.push(root, QStringLiteral("/accounting"));
        navigator.resize(1280, 720);
        navigator.show();
    }

    // The body runs before the members are destroyed, so the toast is cleared and pending work
    // drains while the navigator, container and peer still exist.
    ~JournalPageTest() override
    {
        ToastManager::instance().clear();
        oz::test::runUntilIdle();
    }

    void answerSettings(int decimals)
    {
        BookSettings settings;
        settings.setupComplete = true;
        settings.companyName = QStringLiteral("Acme Signs");
        settings.currencyDecimals = decimals;
        books.answer(QStringLiteral("settings.load"), settingsResult(settings));
    }

    // The journal page pushed over the module's root, once its chart of accounts has come.
    ManualJournalScreen *openJournal(ManualJournalScreenParams params = {})
    {
        auto *screen = new ManualJournalScreen(container.ref(), std::move(params));
        navigator.push(screen, QStringLiteral("journal"));
        // The chart arrives asynchronously. A timeout records a failure but does not stop the
        // test, and the screen is returned either way.
        EXPECT_TRUE(oz::test::waitUntil([screen] { return !screen->choices().accountMap.isEmpty(); }, 5000));
        return screen;
    }

    // The body of the last request of `operation`.
    [[nodiscard]] QByteArray lastBody(const QString &operation) const
    {
        QByteArray body;
        // Later matches overwrite earlier ones, so the newest request wins; the body stays empty
        // if the operation was not sent.
        for (const oz::test::RecordedRequest &request : books.server.requests())
            if (request.path == QStringLiteral("/accounting/rpc/") + operation)
                body = request.body;
        return body;
    }

    [[nodiscard]] static QString toastText()
    {
        const ToastData *toast = shownAcToast();
        return toast ? toast->message : QString();
    }

    // The clamped texts (titles, subtitles) shown inside `widget`.
    [[nodiscard]] static QStringList clampedTexts(const QWidget *widget)
    {
        QStringList texts;
        for (const QWidget *child : widget->findChildren<QWidget *>())
            if (const auto *label = dynamic_cast<const AcClampedLabel *>(child))
                texts.append(label->text());
        return texts;
    }

    // Declaration order matters: the container takes its session from `books`, so `books` must be
    // built first, and members are destroyed in reverse, navigator before container before peer.
    BooksPeer books;
    tk::ProviderContainer container{{sessionProvider.overrideWithValue(books.session()), acLinksProvider.overrideWithValue(placeholderLinks())}};
    tk::NavigatorKey key;
    // The route builder gives no widget for any name, so pages have to be pushed as ready-made
    // widgets, as SetUp and openJournal do.
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    // Stays null when the peer did not start, because the first ASSERT in SetUp returns before it
    // is created.
    QWidget *root = nullptr;
};

} // namespace oz::accounting::test
