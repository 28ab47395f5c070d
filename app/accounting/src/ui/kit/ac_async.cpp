/*
 * Switches one column between a spinner, an error banner, the loaded view, and the banner above
 * the view. Each render ends in showState, which decides the state from the error text, the view
 * and the loading flag, then sets the visibility of all parts from it. The content and the error
 * actions are held by QPointer, so one destroyed elsewhere reads as null here.
 */
#include "accounting/src/ui/kit/ac_async.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "components/progress_ring.h"

#include <toolkit/async/unhandled_error.h>

#include <QVBoxLayout>

namespace oz::accounting {

// A null error skips the rethrow, and anything but an AccountingException is swallowed here, so
// both end in describeError.
QString acErrorMessage(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const AccountingException &failure) {
        return failure.message();
    } catch (...) {
    }
    return tk::describeError(error);
}

AcAsync::AcAsync(QWidget *parent)
    : QWidget(parent), m_spinner(new QWidget), m_banner(new AcBanner({}, AcTone::negative)), m_bannerBox(new QWidget),
      m_contentBox(new QWidget), m_rest(new QWidget)
{
    setObjectName(QStringLiteral("acAsync"));
    auto *spinnerBox = new QVBoxLayout(m_spinner);
    spinnerBox->setContentsMargins(32, 32, 32, 32);
    auto *ring = new ProgressRing(&AcColors::blue, 2, 20);
    ring->setObjectName(QStringLiteral("acAsyncSpinner"));
    ring->setFixedSize(20, 20);
    spinnerBox->addWidget(ring, 0, Qt::AlignCenter);
    auto *bannerBox = new QVBoxLayout(m_bannerBox);
    bannerBox->setContentsMargins(16, 16, 16, 16);
    bannerBox->addWidget(m_banner);
    m_contentColumn = new QVBoxLayout(m_contentBox);
    m_contentColumn->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_spinner, 1);
    column->addWidget(m_bannerBox);
    column->addWidget(m_contentBox, 1);
    // Below an error alone, so that it stands at the top of the room.
    column->addWidget(m_rest, 1);
    // The state is already spinner, so the early return for reloads does not apply and the
    // visibility of each part gets set.
    showState({}, nullptr, true);
}

// Deletes the actions set before. The new ones show at once if an error already stands alone.
void AcAsync::setErrorActions(QWidget *actions)
{
    delete m_errorActions.data();
    m_errorActions = actions;
    static_cast<QVBoxLayout *>(m_bannerBox->layout())->addWidget(actions, 0, Qt::AlignLeft);
    actions->setVisible(m_shown == Shown::error);
}

QString AcAsync::errorMessage() const
{
    // Asks for the hidden flag, not for visibility, so the message can be read even while the page
    // around it is not on screen.
    return m_bannerBox->isHidden() ? QString() : m_banner->message();
}

void AcAsync::showState(const QString &error, QWidget *view, bool loading)
{
    // For example, trying again after a first load failed keeps the banner until the new result
    // comes, instead of flashing the spinner.
    if (!view && error.isEmpty() && loading && m_shown != Shown::spinner)
        return; // a reload: what is shown stays
    // The same pointer leaves the view untouched; any other, null included, deletes the old view.
    // A failed reload therefore keeps its view only if the value still carries the earlier data.
    if (view != m_content) {
        delete m_content.data();
        m_content = view;
        if (view)
            m_contentColumn->addWidget(view);
    }
    if (!view)
        m_shown = error.isEmpty() ? Shown::spinner : Shown::error;
    else
        m_shown = error.isEmpty() ? Shown::content : Shown::errorAndContent;
    m_banner->setMessage(error);
    m_spinner->setVisible(m_shown == Shown::spinner);
    m_bannerBox->setVisible(!error.isEmpty());
    m_contentBox->setVisible(view != nullptr);
    m_rest->setVisible(m_shown == Shown::error);
    if (m_errorActions)
        m_errorActions->setVisible(m_shown == Shown::error);
}

} // namespace oz::accounting
