/*
 * Keeps the user informed while a bill is read: a one-second ticker updates the status and elapsed
 * texts while the coroutine run() awaits the answer. The constructor builds the widgets, hands
 * this object to the dialog, and only then starts the ticker and the first run. A result closes
 * the dialog with that result as its answer; an error goes through showFailure(), which swaps the
 * spinner row for the banner and offers another run with the stored pages. The two functions at
 * the end open the same dialog and differ in the relay flag and in the type of answer they wait
 * for.
 */
#include "accounting/src/ui/screens/documents/scan_progress_dialog.h"
#include "accounting/src/ui/screens/documents/scanned_document_panel.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "components/progress_ring.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

AcTextStyle scanProgressStatusStyle()
{
    return {type::ac::button(), AcColors::ink2()};
}

} // namespace

// The text follows from the elapsed time alone, not from any report by the server: at 44 seconds
// it still says reading, at 45 it says double-checking.
QString scanProgressStatus(qint64 elapsedSeconds)
{
    return elapsedSeconds < kScanDoubleCheckSeconds ? QStringLiteral("Reading the invoice…")
                                                    : QStringLiteral("Double-checking the figures…");
}

// The opening time comes from the same toolkit clock that tick() reads, so the two can be
// subtracted.
ScanProgressDialog::ScanProgressDialog(tk::Ref ref, std::vector<ScanUpload> pages, bool relay)
    : m_ref(std::move(ref)), m_pages(std::move(pages)), m_relay(relay), m_openedAt(tk::Clock::current().now())
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);

    m_reading = new QWidget;
    auto *row = new QHBoxLayout(m_reading);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k14);
    row->addWidget(new ProgressRing([] { return AcColors::blue(); }, 2, 22), 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    m_status = acLabel(QStringLiteral("scanStatus"), scanProgressStatus(0), &scanProgressStatusStyle);
    texts->addWidget(m_status);
    texts->addWidget(acParagraph(QStringLiteral("scanReassurance"),
                                 QStringLiteral("Usually under a minute. Nothing is saved until you review the bill."),
                                 &AcText::muted));
    row->addLayout(texts, 1);
    m_elapsed = acLabel(QStringLiteral("scanElapsed"), QStringLiteral("0s"), &AcText::muted);
    row->addWidget(m_elapsed, 0, Qt::AlignVCenter);
    column->addWidget(m_reading);

    m_failure = new AcBanner(QString(), AcTone::negative);
    m_failure->setObjectName(QStringLiteral("scanFailure"));
    m_failure->hide();
    column->addWidget(m_failure);

    // Closes without a value, which the waiting caller sees as an empty optional. The lambda
    // captures this and reads m_dialog on the press, because the dialog is built from this button
    // and doesn't exist yet.
    m_close = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    m_close->setObjectName(QStringLiteral("scanClose"));
    m_retry = acButton(QStringLiteral("Try again"), ButtonRole::primary, [this] { tk::launch(this, run()); });
    m_retry->setObjectName(QStringLiteral("scanRetry"));
    m_retry->setKitIcon(acKitIcon(AcIcon::undo));
    // Shown only after a failure and hidden again when run() begins, so a second reading can't be
    // started beside one still in progress.
    m_retry->hide();

    m_dialog = acDialog({.title = m_relay ? QStringLiteral("Scan purchase invoice") : QStringLiteral("Scan supplier invoice"),
                             .subtitle = scannedUploadNames(m_pages),
                             .body = body,
                             .actions = {m_close, m_retry},
                             .width = kScanProgressWidth});
    // The dialog owns this: the ticker stops and any answer is dropped once the dialog is gone.
    setParent(m_dialog);
    m_ticker.setSingleShot(false);
    m_ticker.setInterval(std::chrono::seconds(1));
    connect(&m_ticker, &tk::Timer::timeout, this, &ScanProgressDialog::tick);
    m_ticker.start();
    // Comes last because run() begins with showFailure(), which touches the labels, the banner and
    // both buttons; all of them must exist by then.
    tk::launch(this, run());
}

void ScanProgressDialog::tick()
{
    // Worked out afresh from the opening time instead of adding one per timeout, so a late or
    // skipped tick doesn't make the count drift.
    const qint64 elapsed = m_openedAt.secsTo(tk::Clock::current().now());
    m_status->setText(scanProgressStatus(elapsed));
    m_elapsed->setText(QString::number(elapsed) + QStringLiteral("s"));
}

// Switches between the dialog's two states: with a message the banner, "Try again" and "Close"
// show; with none the spinner row and "Cancel" return and the banner's text is emptied.
void ScanProgressDialog::showFailure(std::optional<QString> message)
{
    const bool failed = message.has_value();
    m_failure->setMessage(message.value_or(QString()));
    m_failure->setVisible(failed);
    m_reading->setVisible(!failed);
    m_retry->setVisible(failed);
    m_close->setLabel(failed ? QStringLiteral("Close") : QStringLiteral("Cancel"));
    // Refreshes the texts now instead of at the next timeout. The count isn't reset, so a retry 50
    // seconds after opening starts at "50s" and "Double-checking the figures…".
    tick();
}

QCoro::Task<> ScanProgressDialog::run()
{
    showFailure(std::nullopt);
    // Closed while reading, the answer has nobody to go to: the launch ends quietly.
    const tk::ErrorHandler failed = [this](std::exception_ptr error) { showFailure(acFailureText(error)); };
    if (m_relay) {
        // The pages are passed on but stay in m_pages, since a retry sends them again.
        auto sending = tk::guarded(this, scanAndSendBillPages(m_ref, m_pages));
        // Without a value the dialog stays open, so the failure can be read and retried. SentScan
        // here and BillScan below must match the types that sendScanPages() and readScanPages()
        // name in showAcDialog.
        if (const std::optional<SentScan> sent = co_await tk::guardedCall(std::move(sending), failed))
            closeAcDialog(m_dialog, *sent);
    } else {
        auto reading = tk::guarded(this, scanBillPages(m_ref, m_pages));
        if (const std::optional<BillScan> scan = co_await tk::guardedCall(std::move(reading), failed))
            closeAcDialog(m_dialog, *scan);
    }
}

tk::Future<std::optional<BillScan>> readScanPages(const QWidget *context, std::vector<ScanUpload> pages)
{
    // The raw new leaks nothing: the constructor makes the dialog the parent of the new object, so
    // handing back just the dialog is enough. The lambda isn't mutable, so its pages are copied
    // into the object.
    return showAcDialog<BillScan>(context, [pages = std::move(pages)](tk::Ref ref) -> QWidget * {
        return (new ScanProgressDialog(std::move(ref), pages, false))->dialog();
    });
}

tk::Future<std::optional<SentScan>> sendScanPages(const QWidget *context, std::vector<ScanUpload> pages)
{
    return showAcDialog<SentScan>(context, [pages = std::move(pages)](tk::Ref ref) -> QWidget * {
        return (new ScanProgressDialog(std::move(ref), pages, true))->dialog();
    });
}

} // namespace oz::accounting
