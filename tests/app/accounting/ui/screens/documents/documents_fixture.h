/*
 * Builds the rows, server answers and window that the documents tests share. `document` and
 * `contact` make rows with fixed defaults, `rowsJson` turns such rows into an answer body, and the
 * fixture registers answers with the books peer by method name. A test registers its documents
 * before `show`, so that the answer is there when the page reads it through the container. `show`
 * then nests the page in a section stack, the module widget and the outer `navigator`, and leaves
 * `section` pointing at the stack it made last.
 */
#pragma once
// The documents pages as the module shows them, over books on loopback: the application's
// page stack holding a page marked as the module, with a section's own page stack inside it,
// and the host's save dialog answered by FakeHost. Documents are written as the books server
// sends them.
#include "accounting/src/data/dates.h"
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/data/wire_serializer.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "components/toast/toast_manager.h"
#include "tests/app/accounting/ui/books_peer.h"
#include "tests/app/accounting/ui/kit/shown_ac_toast.h"
#include "tests/app/accounting/ui/link_placeholders.h"
#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace oz::accounting::documents_test {

// Amounts are in minor units, so the default 100'000 reads as 1000.00 in a currency with two
// decimals. The due date, reference and tax are not set here; a test that needs them sets them on
// the returned copy.
inline TradeDocument document(const QString &id, DocumentKind kind, DocumentStatus status, qint64 total = 100'000,
                              qint64 paid = 0)
{
    TradeDocument made;
    made.id = id;
    made.kind = kind;
    // A draft carries no number, while id "1" in another status gets "N-1". The tests for draft
    // titles, number search and sorting rest on this.
    if (status != DocumentStatus::draft)
        made.number = QStringLiteral("N-") + id;
    made.status = status;
    // The same id as the contact answered in `SetUp`, so the customer's name can be found.
    made.contactId = QStringLiteral("c1");
    // Counted back from the running day, so tests that compare the printed date set their own.
    made.issueDate = QDateTime(today().addDays(-10), QTime());
    made.subtotalMinor = total;
    made.totalMinor = total;
    made.paidMinor = paid;
    made.createdAt = QDateTime(today().addDays(-10), QTime(9, 0));
    made.updatedAt = made.createdAt;
    return made;
}

inline Contact contact(const QString &id, const QString &name)
{
    Contact made;
    made.id = id;
    made.name = name;
    made.kind = ContactKind::both;
    made.paymentTermsDays = 30;
    made.isActive = true;
    made.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    return made;
}

template <typename Row>
QByteArray rowsJson(const std::vector<Row> &rows)
{
    // Starting from an array keeps an empty list an array in the answer.
    tk::Json list = tk::Json::array();
    for (const Row &row : rows)
        list.push_back(row.toJson(wireSerializer()));
    return QByteArray::fromStdString(list.dump());
}

// A page painted in the module's page colour, as the shell shows its sections.
class SectionCanvas final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), AcColors::slate50()); }
};

class DocumentsFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running against a peer that never started.
        ASSERT_TRUE(books.started()) << books.error().toStdString();
        books.answer(QStringLiteral("settings.load"), test::settingsResult(true));
        books.answer(QStringLiteral("directory.contacts"), rowsJson(std::vector{contact("c1", "Gulf Print Co")}));
        books.answer(QStringLiteral("payments.onAccount"), "[]");
    }

    void TearDown() override
    {
        // The toast manager is shared by the whole process, so a toast left behind could be read
        // by the next test's `toastText`. Pending work is then run while the container and peer
        // are still alive, since members are destroyed only after this method.
        ToastManager::instance().clear();
        oz::test::runUntilIdle();
    }

    void serve(const std::vector<TradeDocument> &documents)
    {
        books.answer(QStringLiteral("documents.list"), rowsJson(documents));
    }

    // Shows `page` as the root of a section, in a window `width` wide.
    void show(QWidget *page, int width = 1280)
    {
        // Each call pushes another module onto the outer stack, so a second call in one test
        // leaves `section` on the newer one.
        auto *module = new QWidget;
        setAcScope(module, container.ref());
        auto *column = new QVBoxLayout(module);
        column->setContentsMargins(0, 0, 0, 0);
        // Pages are pushed as ready widgets, so the route builder has nothing to build.
        section = new tk::Navigator(sectionKey, [](const QString &, const std::any &) -> QWidget * { return nullptr; });
        column->addWidget(section);
        auto *canvas = new SectionCanvas;
        auto *canvasColumn = new QVBoxLayout(canvas);
        canvasColumn->setContentsMargins(0, 0, 0, 0);
        canvasColumn->addWidget(page);
        // This root makes the section's depth 1; a document pushed above it makes 2, and closing
        // that brings it back to 1.
        section->push(canvas, QStringLiteral("root"));
        navigator.push(module, QStringLiteral("/accounting"));
        // The default 1280 gives a window of 1280 by 720, while a width of 390 gives 390 by 844.
        navigator.resize(width, width > 700 ? 720 : 844);
        navigator.show();
    }

    // Gives an empty string while no toast is shown, so a wait can compare the text without a null
    // check.
    [[nodiscard]] static QString toastText()
    {
        const ToastData *toast = shownAcToast();
        return toast ? toast->message : QString();
    }

    oz::test::FakeHost host;
    // The order of the members matters: the container's initializer calls `books.session()`, so
    // the peer must come first. Destruction runs the other way, which takes down the navigator
    // before the container and the peer.
    test::BooksPeer books;
    tk::ProviderContainer container{{sessionProvider.overrideWithValue(books.session()), acLinksProvider.overrideWithValue(placeholderLinks())}};
    tk::NavigatorKey key;
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    tk::NavigatorKey sectionKey;
    // Null until `show` runs, and owned by the module's widget tree rather than by the fixture.
    tk::Navigator *section = nullptr;
};

} // namespace oz::accounting::documents_test
