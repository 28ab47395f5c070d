#pragma once
// What a page or dialog shows in place of its content when the load it opens with failed: the
// message in a red banner with "Try again" at the top of the room. The retry runs on the next
// turn, so it may replace this view.
//
//   m_column->replaceWidget(m_state, acLoadFailure({.message = acErrorMessage(error), .retry = [this] { reload(); }}));
#include <QString>

#include <functional>

class QWidget;

namespace oz::accounting {

struct AcLoadFailureParts {
    QString message;
    std::function<void()> retry;
    QString bannerName = QStringLiteral("acLoadFailure");
    QString retryName = QStringLiteral("acLoadRetry");
};

[[nodiscard]] QWidget *acLoadFailure(AcLoadFailureParts parts);

} // namespace oz::accounting
