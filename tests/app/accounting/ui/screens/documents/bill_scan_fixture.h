/*
 * Lets a test drive the scan from the chosen files to the request and back to the dialog. A test
 * calls open first, sets scanReply and the host's answers, starts a scan, and then finds dialogs
 * and buttons through the navigator's overlay. What was sent is read back from the server's
 * recorded requests.
 */
#pragma once
// The bill scan's dialogs over books on loopback: the page they open from, the "scan-bill"
// request answered as the test scripts it, files written in a temporary folder for the host's
// file dialogs and camera to answer, and the dialog on show.
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "tests/app/accounting/ui/screens/documents/documents_fixture.h"
#include "tests/support/wait_for.h"

#include <QFile>
#include <QTemporaryDir>

namespace oz::accounting::documents_test {

// A reading of one line at `confidence`, with `checks` (a JSON list) and `attempts` readings.
inline QByteArray scanReading(const char *confidence = "high", const QByteArray &checks = "[]", int attempts = 1)
{
    // The checks are pasted in as raw JSON, so they must be a valid list, while the confidence is
    // put between quotes. The line comes to 2 × 1500 = 3000 before tax, against a printed total of
    // 3150.
    return QByteArray(R"({"documentType":"bill","currency":"AED","draft":{"contactId":null,"issueDate":"2025-03-05","dueDate":null,"reference":"B-991",)"
                      R"("taxInclusive":false,"lines":[{"description":"Vinyl","quantity":2,"unitPriceMinor":1500,)"
                      R"("discountPercent":0,"accountId":"a-stock"}]},"supplier":{"name":"Roll Supplies"},)"
                      R"("printed":{"totalMinor":3150},"checks":)") +
           checks + R"(,"confidence":")" + confidence + R"(","attempts":)" + QByteArray::number(attempts) + "}";
}

class BillScanFixture : public DocumentsFixture
{
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        // The handler reads scanReply at each request, so a test can change the answer between two
        // scans.
        books.server.route("POST", "/accounting/scan-bill", [this](const oz::test::RecordedRequest &) { return scanReply; });
    }

    void open(int width = 1280)
    {
        page = new QWidget;
        show(page, width);
    }

    // The file closes before the caller gets the path, so its bytes are on disk by then. Writing
    // the same name again replaces the content.
    [[nodiscard]] QString write(const QString &name, const QByteArray &bytes = "%PDF-1") const
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Takes the last dialog found in the overlay, or null when there is none.
    [[nodiscard]] ModalShell *shownDialog() const
    {
        const QList<ModalShell *> dialogs = navigator.overlay()->findChildren<ModalShell *>();
        return dialogs.isEmpty() ? nullptr : dialogs.last();
    }

    // On a timeout the test is marked failed but goes on, and the result is whatever dialog was
    // last seen, possibly null or one with another title. Check it before use.
    [[nodiscard]] ModalShell *waitForDialog(const QString &title) const
    {
        ModalShell *found = nullptr;
        EXPECT_TRUE(oz::test::waitUntil([&] {
            found = shownDialog();
            return found && found->title() == title;
        }, 5000)) << title.toStdString();
        return found;
    }

    [[nodiscard]] RoleButton *button(const QString &name) const
    {
        ModalShell *dialog = shownDialog();
        return dialog ? dialog->findChild<RoleButton *>(name) : nullptr;
    }

    // Clicks in the last dialog only, so wait for the right dialog first. A missing button ends
    // this method, not the calling test.
    void press(const QString &name) const
    {
        RoleButton *found = button(name);
        ASSERT_NE(found, nullptr) << name.toStdString();
        found->click();
    }

    [[nodiscard]] int scansSent() const
    {
        int count = 0;
        for (const oz::test::RecordedRequest &request : books.server.requests())
            count += request.path == QLatin1String("/accounting/scan-bill") ? 1 : 0;
        return count;
    }

    // Searches from the newest request back, and gives a default Json when no scan was sent.
    [[nodiscard]] tk::Json lastScanBody() const
    {
        for (auto request = books.server.requests().crbegin(); request != books.server.requests().crend(); ++request) {
            if (request->path == QLatin1String("/accounting/scan-bill"))
                return tk::Json::parse(request->body.toStdString());
        }
        return {};
    }

    oz::test::ScriptedReply scanReply = oz::test::ScriptedReply::json(200, "{\"result\":" + scanReading() + "}");
    // Deleted along with the fixture, so written paths hold only for the length of a test.
    QTemporaryDir folder;
    QWidget *page = nullptr;
};

} // namespace oz::accounting::documents_test
