/*
 * Builds the view shown after a failed load and defers its retry to the event loop.
 */
#include "accounting/src/ui/kit/ac_load_failure.h"

#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"

#include <QTimer>
#include <QVBoxLayout>

namespace oz::accounting {

QWidget *acLoadFailure(AcLoadFailureParts parts)
{
    auto *failure = new QWidget;
    // `failure` is the timer's context object: if the view is destroyed before the next turn, Qt
    // drops the pending retry instead of running it.
    auto *retry = acButton(QStringLiteral("Try again"), ButtonRole::secondary, [failure, again = parts.retry] {
        // The press is still running in the button the retry may delete.
        QTimer::singleShot(0, failure, again);
    });
    retry->setObjectName(parts.retryName);
    auto *column = new QVBoxLayout(failure);
    column->setContentsMargins(0, 0, 0, 0);
    auto *banner = new AcBanner(parts.message, AcTone::negative, retry);
    banner->setObjectName(parts.bannerName);
    column->addWidget(banner);
    // Takes the spare height, so the banner is not stretched down the page.
    column->addStretch(1);
    return failure;
}

} // namespace oz::accounting
