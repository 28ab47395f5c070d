#pragma once
// What became of pages a phone sent to the user's computers: waiting there for review, or, when
// no computer was listening, a word that it is offline with the offer to review the bill on the
// phone. Answers true to review on this device.
//
//   const bool reviewHere = co_await tk::guarded(this, showSentDialog(this, sent.delivered));
#include <toolkit/async/future.h>

#include <QString>

class QWidget;

namespace oz::accounting {

inline constexpr int kSentDialogWidth = 420;

struct SentDialogText {
    QString title;
    QString message;
    QString reviewLabel; // the button that answers true
    QString leaveLabel;  // the button that answers false
    bool reviewIsPrimary = false;
};

// The dialog's words for a scan that reached `delivered` computers.
[[nodiscard]] SentDialogText sentDialogText(qint64 delivered);

// The cross, the scrim and Escape answer false.
[[nodiscard]] tk::Future<bool> showSentDialog(const QWidget *context, qint64 delivered);

} // namespace oz::accounting
