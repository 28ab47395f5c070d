#pragma once
// The wait while the server reads a supplier's bill, which can take it a minute or more: a
// spinner, what the reading is at and the seconds counted since the dialog opened. A failure
// shows the reason in its place with "Try again", which sends the same pages again. Closing
// the dialog does not stop the request; its answer is then dropped. Without relay the reading
// comes back to this window; with relay it also goes to the user's computers.
//
//   const std::optional<BillScan> scan = co_await tk::guarded(this, readScanPages(this, pages));
#include "accounting/src/intents/document_intents.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/async/future.h>
#include <toolkit/async/timer.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>

#include <optional>
#include <vector>

class QLabel;
class QWidget;

namespace oz::accounting {

class AcBanner;

inline constexpr int kScanProgressWidth = 460;
// From this many seconds on the reading is said to be double-checking its figures.
inline constexpr qint64 kScanDoubleCheckSeconds = 45;

// What the reading is at after `elapsedSeconds`.
[[nodiscard]] QString scanProgressStatus(qint64 elapsedSeconds);

class ScanProgressDialog final : public QObject
{
    Q_OBJECT
public:
    ScanProgressDialog(tk::Ref ref, std::vector<ScanUpload> pages, bool relay);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] QLabel *statusLine() const { return m_status; }
    [[nodiscard]] QLabel *elapsedLabel() const { return m_elapsed; }
    [[nodiscard]] AcBanner *failureBanner() const { return m_failure; }
    [[nodiscard]] RoleButton *closeButton() const { return m_close; }
    [[nodiscard]] RoleButton *retryButton() const { return m_retry; }

private:
    QCoro::Task<> run();
    void showFailure(std::optional<QString> message);
    void tick();

    tk::Ref m_ref;
    std::vector<ScanUpload> m_pages;
    bool m_relay;
    QDateTime m_openedAt;
    tk::Timer m_ticker;
    ModalShell *m_dialog;
    QWidget *m_reading;
    QLabel *m_status;
    QLabel *m_elapsed;
    AcBanner *m_failure;
    RoleButton *m_close;
    RoleButton *m_retry;
};

// The reading of `pages`, back to this window; none when the dialog was closed.
[[nodiscard]] tk::Future<std::optional<BillScan>> readScanPages(const QWidget *context, std::vector<ScanUpload> pages);
// The reading of `pages` relayed to the user's computers, with how many received it.
[[nodiscard]] tk::Future<std::optional<SentScan>> sendScanPages(const QWidget *context, std::vector<ScanUpload> pages);

} // namespace oz::accounting
