/*
 * Runs the bill scan from start to finish: choosing files on a computer, taking or picking pages
 * on a phone, waiting for the reading, and handing the result over. The tests start a flow, which
 * returns a task or future, then act on the dialogs it opens and only at the end wait for its
 * result. The clock, the server's reply and the host's files are scripted, so waits and failures
 * can be produced at will. An empty optional as the result means that the flow ended without a
 * scan or pages, for instance after a cancel.
 */
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/screens/documents/bill_scan_flow.h"
#include "accounting/src/ui/screens/documents/scan_progress_dialog.h"
#include "accounting/src/ui/screens/documents/sent_dialog.h"
#include "tests/app/accounting/ui/screens/documents/bill_scan_fixture.h"
#include "tests/app/components/phone_kit/options_sheet_probe.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QLabel>

namespace oz::accounting {
namespace {

using documents_test::BillScanFixture;
using documents_test::scanReading;
using oz::test::ScriptedReply;
using oz::test::waitForFuture;
using oz::test::waitForTask;

// Adds readers for the reading dialog and a way through the phone's source sheet. Visibility is
// asked relative to the dialog, so a label or banner that exists but is hidden reads as empty
// text.
class BillScanFlowTest : public BillScanFixture
{
protected:
    // The reading dialog's status line, or an empty text while none is shown.
    [[nodiscard]] QString status() const
    {
        const ModalShell *dialog = shownDialog();
        const QLabel *line = dialog ? dialog->findChild<QLabel *>(QStringLiteral("scanStatus")) : nullptr;
        return line && line->isVisibleTo(dialog) ? line->text() : QString();
    }

    // The banner's message, or an empty text while there is no dialog, no banner or a hidden one.
    // waitForFailure relies on that to tell when a failure appears.
    [[nodiscard]] QString failure() const
    {
        const ModalShell *dialog = shownDialog();
        const AcBanner *banner = dialog ? dialog->findChild<AcBanner *>(QStringLiteral("scanFailure")) : nullptr;
        return banner && banner->isVisibleTo(dialog) ? banner->message() : QString();
    }

    [[nodiscard]] bool waitForFailure() const
    {
        return oz::test::waitUntil([this] { return !failure().isEmpty(); }, 5000);
    }

    // The sheet opens some time after the flow starts, so its options are polled for before one is
    // chosen. The sheet must offer exactly these three, in this order.
    void chooseSource(const QString &label)
    {
        ASSERT_TRUE(oz::test::waitUntil([this] { return !oz::test::optionLabels(navigator).isEmpty(); }, 5000));
        EXPECT_EQ(oz::test::optionLabels(navigator), (QStringList{"Take photos", "Choose from photos", "Choose a PDF or file"}));
        ASSERT_TRUE(oz::test::chooseOption(navigator, label));
    }
};

TEST_F(BillScanFlowTest, TheComputerReadsChosenFilesByTheirExtensionAndSendsTypesAndDataOnly)
{
    open();
    // The upper-case extension shows that the type is found regardless of case. The name "page
    // 2.jpg" must come back with the scan although it is not sent.
    host.setOpenPaths({write("INVOICE.PDF"), write("page 2.jpg", "\xff\xd8")});
    auto scanning = pickAndScanInvoice(page);

    ModalShell *dialog = waitForDialog(QStringLiteral("Scan supplier invoice"));
    const std::optional<BillScan> scan = waitForTask(std::move(scanning));

    ASSERT_EQ(host.fileDialogs().size(), 1);
    EXPECT_EQ(host.fileDialogs().front().method, "openFiles");
    EXPECT_EQ(host.fileDialogs().front().typeGroups,
              tk::Json::parse(R"json([{"label":"Invoice (PDF or photos)","extensions":["pdf","jpg","jpeg","png","webp"]}])json"));
    // The data is base64: the six bytes of "%PDF-1" give JVBERi0x, and the two bytes ff d8 give
    // /9g= with padding. The body is compared whole, so an added name or relay field would fail
    // here.
    EXPECT_EQ(lastScanBody(), tk::Json::parse(R"({"files":[{"mimeType":"application/pdf","data":"JVBERi0x"},)"
                                              R"({"mimeType":"image/jpeg","data":"/9g="}]})"));
    ASSERT_TRUE(scan);
    EXPECT_EQ(scan->reference, "B-991");
    ASSERT_EQ(scan->pages.size(), 2u);
    EXPECT_EQ(scan->pages[0].mimeType, "application/pdf");
    EXPECT_EQ(scan->pages[1].name, "page 2.jpg");
    (void)dialog;
}

TEST_F(BillScanFlowTest, OneRefusedFileHoldsBackTheWholeBatchAndACancelSendsNothing)
{
    open();
    // The refused file stands between two good ones, so neither the pages before it nor those
    // after it may be sent.
    host.setOpenPaths({write("a.pdf"), write("x.gif"), write("b.png")});
    EXPECT_EQ(waitForTask(pickAndScanInvoice(page)), std::nullopt);
    EXPECT_EQ(toastText(), "x.gif is not a PDF or image.");

    // No paths stands for a cancelled file dialog. The count below covers both attempts.
    host.setOpenPaths({});
    EXPECT_EQ(waitForTask(pickAndScanInvoice(page)), std::nullopt);
    EXPECT_EQ(scansSent(), 0);
    EXPECT_EQ(shownDialog(), nullptr);
}

TEST_F(BillScanFlowTest, TheWaitCountsSecondsAndSaysItDoubleChecksFrom45)
{
    // Made before the reading starts, so that the dialog counts its seconds by this clock.
    tk::FakeClock clock(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
    // A reply that never comes keeps the reading pending while the clock is moved.
    scanReply = ScriptedReply::silent();
    open();
    auto reading = readScanPages(page, {{.name = "bill.pdf", .mimeType = "application/pdf", .data = "%PDF-1"}});
    ModalShell *dialog = waitForDialog(QStringLiteral("Scan supplier invoice"));
    EXPECT_EQ(dialog->subtitle(), "bill.pdf");
    // The request has to be on its way before time moves on, so that the seconds pass during a
    // real wait.
    ASSERT_TRUE(books.server.waitForRequests(1));

    clock.advance(std::chrono::seconds(44));
    EXPECT_EQ(status(), "Reading the invoice…");
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("scanElapsed"))->text(), "44s");
    // One more second takes the wait from 44 to 45, the first at which the text changes.
    clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(status(), "Double-checking the figures…");
    EXPECT_EQ(button(QStringLiteral("scanClose"))->text(), "Cancel");
    EXPECT_FALSE(button(QStringLiteral("scanRetry"))->isVisibleTo(dialog));

    press(QStringLiteral("scanClose"));
    EXPECT_EQ(waitForFuture(std::move(reading)), std::nullopt) << "a cancelled reading gives nothing";
}

TEST_F(BillScanFlowTest, AFailureShowsTheServersWordsAndTryAgainGoesOnCountingFromTheOpening)
{
    tk::FakeClock clock(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
    scanReply = ScriptedReply::json(400, R"({"message":"The <b>file</b> is not an invoice."})");
    open();
    auto reading = readScanPages(page, {{.name = "bill.pdf", .mimeType = "application/pdf", .data = "%PDF-1"}});
    (void)waitForDialog(QStringLiteral("Scan supplier invoice"));
    ASSERT_TRUE(waitForFailure());
    // The server's text arrives with its markup characters as sent.
    EXPECT_EQ(failure(), "The <b>file</b> is not an invoice.");
    EXPECT_EQ(status(), QString()) << "the banner takes the progress's place";
    EXPECT_EQ(button(QStringLiteral("scanClose"))->text(), "Close");

    // The clock moves while the failure is on show. Since counting goes on from the opening, the
    // retry starts at 70 seconds, past the 45, and goes straight to double-checking. A count begun
    // anew would say "Reading the invoice…".
    clock.advance(std::chrono::seconds(70));
    // Set before the press, because the retry's request picks up whatever reply is in place when
    // it arrives.
    scanReply = ScriptedReply::silent();
    press(QStringLiteral("scanRetry"));
    EXPECT_EQ(status(), "Double-checking the figures…");
    EXPECT_EQ(failure(), QString());
    ASSERT_TRUE(books.server.waitForRequests(2));
    EXPECT_EQ(scansSent(), 2) << "the same pages are sent again";

    scanReply = ScriptedReply::dropped();
    press(QStringLiteral("scanClose"));
    EXPECT_EQ(waitForFuture(std::move(reading)), std::nullopt);
}

// The reply holds a result but no "delivered" field, which has to read as zero and not as a
// failure. Unlike the computer's own scan, the relayed body carries a relay flag and the page
// names.
TEST_F(BillScanFlowTest, ARelayedReadingWithoutADeliveryCountReachedNoComputer)
{
    scanReply = ScriptedReply::json(200, "{\"result\":" + scanReading() + "}");
    open();
    auto sending = sendScanPages(page, {{.name = "Page 1", .mimeType = "image/jpeg", .data = "\xff\xd8"}});
    EXPECT_EQ(waitForDialog(QStringLiteral("Scan purchase invoice"))->subtitle(), "Page 1");
    const std::optional<SentScan> sent = waitForFuture(std::move(sending));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->delivered, 0);
    EXPECT_EQ(lastScanBody()["relay"], true);
    EXPECT_EQ(lastScanBody()["files"][0]["name"], "Page 1");
}

TEST(SentDialogText, NamesTheComputersReachedOrSaysNoneWasOnline)
{
    // One computer is called "your computer", and more are counted in the message; the title is
    // the same wording for two. Zero changes the title and the button labels.
    EXPECT_TRUE(sentDialogText(1).message.startsWith("The invoice is waiting for review on your computer, wherever"));
    EXPECT_TRUE(sentDialogText(2).message.startsWith("The invoice is waiting for review on 2 computers, wherever"));
    EXPECT_EQ(sentDialogText(2).title, "Sent to your computer");
    const SentDialogText offline = sentDialogText(0);
    EXPECT_EQ(offline.title, "Your computer isn't online");
    EXPECT_EQ(offline.leaveLabel, "Discard");
    EXPECT_EQ(offline.reviewLabel, "Review here");
}

TEST_F(BillScanFlowTest, TheSentDialogReviewsHereOnlyWhenAsked)
{
    open();
    // Crosses both outcomes of the delivery with both buttons. The button names stay the same when
    // their labels change, and only the review button answers true, whether or not a computer was
    // reached.
    for (const auto &[delivered, name, reviewHere] :
         std::vector<std::tuple<qint64, QString, bool>>{{2, "sentLeave", false}, {2, "sentReview", true},
                                                        {0, "sentLeave", false}, {0, "sentReview", true}}) {
        SCOPED_TRACE(delivered);
        auto answering = showSentDialog(page, delivered);
        (void)waitForDialog(sentDialogText(delivered).title);
        press(name);
        EXPECT_EQ(waitForFuture(std::move(answering)), reviewHere) << name.toStdString();
    }
}

TEST_F(BillScanFlowTest, TheCameraStopsAtTenPagesAndAsksAfterEachOtherPhoto)
{
    open(390);
    QStringList photos;
    // Twelve photos are on offer, more than the limit, so it is the limit that ends the loop and
    // not a lack of photos.
    for (int photo = 1; photo <= 12; ++photo)
        photos << write(QStringLiteral("IMG_%1.jpg").arg(photo), "\xff\xd8");
    host.setPhotos(photos);
    auto picking = pickPagesOnPhone(page);
    chooseSource(QStringLiteral("Take photos"));
    // Questions follow photos one to nine. The count in the title changes each time, so waiting
    // for it keeps a press from landing on the previous question.
    for (int taken = 1; taken < kScanMaxPhonePages; ++taken) {
        const QString title = QString::number(taken) + (taken == 1 ? " page taken" : " pages taken");
        ModalShell *question = waitForDialog(title);
        ASSERT_NE(question, nullptr);
        if (taken == 2) {
            EXPECT_EQ(question->findChild<QLabel *>(QStringLiteral("message"))->text(),
                      "Photograph another page of this invoice?");
        }
        // Here the cancel button means "enough pages": it ends the taking but keeps the photos.
        EXPECT_EQ(button(QStringLiteral("cancelButton"))->text(), "Scan now");
        press(QStringLiteral("confirmButton"));
    }
    const std::optional<std::vector<ScanUpload>> pages = waitForTask(std::move(picking));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->size(), 10u);
    EXPECT_EQ(host.photosAsked(), 10) << "the tenth photo ends the loop without asking";
    // Phone pages are named by their position, so the file name IMG_10.jpg is not used.
    EXPECT_EQ(pages->back().name, "Page 10");
    EXPECT_EQ(pages->back().mimeType, "image/jpeg");
}

TEST_F(BillScanFlowTest, ScanNowSendsThePhotosTakenSoFar)
{
    open(390);
    // The third photo is there to show that it is not taken once "Scan now" is pressed after the
    // second.
    host.setPhotos({write("a.png", "png"), write("b.heic", "heic"), write("c.png", "png")});
    auto picking = pickPagesOnPhone(page);
    chooseSource(QStringLiteral("Take photos"));
    (void)waitForDialog(QStringLiteral("1 page taken"));
    press(QStringLiteral("confirmButton"));
    (void)waitForDialog(QStringLiteral("2 pages taken"));
    press(QStringLiteral("cancelButton"));
    const std::optional<std::vector<ScanUpload>> pages = waitForTask(std::move(picking));
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 2u);
    EXPECT_EQ(pages->at(0).mimeType, "image/png");
    EXPECT_EQ(pages->at(1).mimeType, "image/jpeg") << "a photo of no known type is taken for a JPEG";
}

TEST_F(BillScanFlowTest, TheLibraryGivesItsFirstTenImagesAndTheFileSourceSkipsOtherTypes)
{
    open(390);
    QStringList images;
    // Two more than the limit, without any question asked: the surplus is dropped and the first
    // ten are kept as Page 1 to Page 10.
    for (int image = 1; image <= 12; ++image)
        images << write(QStringLiteral("photo%1.webp").arg(image), "RIFF");
    host.setLibraryImages(images);
    auto picking = pickPagesOnPhone(page);
    chooseSource(QStringLiteral("Choose from photos"));
    const std::optional<std::vector<ScanUpload>> pages = waitForTask(std::move(picking));
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->size(), 10u);
    EXPECT_EQ(pages->front().name, "Page 1");
    EXPECT_EQ(pages->back().name, "Page 10");
    EXPECT_EQ(pages->back().data, QByteArray("RIFF"));
    EXPECT_EQ(pages->back().mimeType, "image/webp");

    // Neither type is accepted. On the phone such files are skipped one by one, where the
    // computer's flow refuses the whole batch, and with nothing left the flow ends without a scan.
    host.setOpenPaths({write("notes.txt"), write("x.gif")});
    auto handing = scanInvoiceToComputer(page);
    chooseSource(QStringLiteral("Choose a PDF or file"));
    EXPECT_EQ(waitForTask(std::move(handing)), std::nullopt);
    EXPECT_EQ(scansSent(), 0) << "only unaccepted files: nothing is sent";
}

TEST_F(BillScanFlowTest, AHandOverToTwoComputersReviewsHereOnlyOnRequest)
{
    scanReply = ScriptedReply::json(200, R"({"delivered":2,"result":)" + scanReading() + "}");
    open(390);
    host.setOpenPaths({write("bill.pdf")});
    // The same file and reply serve both rounds, so only the button pressed decides the outcome.
    // The name button here is the text from the pair and hides the fixture's method within the
    // loop.
    for (const auto &[button, reviewHere] : std::vector<std::pair<QString, bool>>{{"sentLeave", false}, {"sentReview", true}}) {
        auto handing = scanInvoiceToComputer(page);
        chooseSource(QStringLiteral("Choose a PDF or file"));
        ModalShell *sent = waitForDialog(QStringLiteral("Sent to your computer"));
        ASSERT_NE(sent, nullptr);
        EXPECT_TRUE(sent->findChild<QLabel *>(QStringLiteral("sentMessage"))->text().contains("on 2 computers,"));
        press(button);
        const std::optional<BillScan> scan = waitForTask(std::move(handing));
        // The reading came back in both rounds, but the flow hands it on only after "sentReview";
        // leaving gives an empty result, as the review then happens on the computers.
        EXPECT_EQ(scan.has_value(), reviewHere) << button.toStdString();
    }
}

} // namespace
} // namespace oz::accounting
