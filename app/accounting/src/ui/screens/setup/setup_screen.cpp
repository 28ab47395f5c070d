/*
 * Puts together the page that creates, samples or uploads books, and holds its state: the answers,
 * the running activity and the local books found. The form reports edits and picks, and the page
 * stores them and renders the form again. Activity and local books reach the banner and buttons
 * through render(). Each of the three actions is a coroutine launched by its button: it sets its
 * mark in m_activity, awaits the work and clears the mark, and the buttons are given or denied
 * their handlers accordingly.
 */
#include "accounting/src/ui/screens/setup/setup_screen.h"

#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/intents/setup_intents.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/screens/setup/regime_summary.h"
#include "accounting/src/ui/screens/setup/setup_layout.h"
#include "accounting/src/ui/screens/setup/setup_legend.h"
#include "accounting/src/ui/screens/setup/setup_profile_form.h"
#include "accounting/src/ui/screens/setup/setup_top_bar.h"
#include "components/fit_scroll.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QBoxLayout>
#include <QPointer>

#include <memory>

namespace oz::accounting {
namespace {

// The widest the two columns grow together; on a wider window the body stays centred.
constexpr int kSetupMaxWidth = 1040;

const QString kSetupSampleQuestion =
    QStringLiteral("These books are set up as Meridian Banner Works LLC, a print and signage business in Dubai, with five months of "
                   "customers, suppliers, products, invoices, bills, payments and journals. Everything is ordinary data you can edit, "
                   "void or report on.\n\nThe sample customers and suppliers are added to your workspace companies. Erase the books "
                   "in Settings to start real ones.");

// The three calls hold the books until they end, so that a module closed meanwhile cannot free
// them under a request still on its way.
AcBanner *setupBanner(const char *objectName, const QString &message, RoleButton *action)
{
    auto *banner = new AcBanner(message, AcTone::info, action);
    banner->setObjectName(QString::fromLatin1(objectName));
    setupFollowWrappedHeight(banner);
    return banner;
}

// Gives the button no press handler: render() installs one only while the action is allowed.
RoleButton *setupButton(const char *objectName, const QString &label, ButtonRole kind, AcIcon icon)
{
    auto *button = acButton(label, kind);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setKitIcon(acKitIcon(icon));
    return button;
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here, so
// m_upload has to be declared before m_localBanner, which takes it as its action.
SetupScreen::SetupScreen(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_legend(new SetupLegend),
      m_upload(setupButton("setupUpload", QStringLiteral("Upload books"), ButtonRole::primary, AcIcon::cloudUpload)),
      m_localBanner(setupBanner("setupLocalBooksBanner", localBooksBannerText(std::nullopt), m_upload)),
      m_sample(setupButton("setupSample", QStringLiteral("Use sample company"), ButtonRole::secondary, AcIcon::building)),
      m_create(setupButton("setupCreate", QStringLiteral("Create books"), ButtonRole::primary, AcIcon::check))
{
    setObjectName(QStringLiteral("setupScreen"));
    // Read once as a starting value the user can change. It has to come before the form is built,
    // because the form makes its own copy of the answers.
    m_answers.companyName = m_ref.read(sessionProvider).organizationName;
    m_form = new SetupProfileForm(m_answers, {.onEdited = [this](const SetupAnswers &answers) { edited(answers); },
                                              .onRegimePicked = [this](const QString &id) { pickRegime(id); }});
    m_summary = new RegimeSummary(regimeById(m_answers.regimeId));
    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { leave(); });
    cancel->setObjectName(QStringLiteral("setupCancel"));

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(space::k8);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(m_create);
    auto *main = new QWidget;
    auto *mainColumn = new QVBoxLayout(main);
    mainColumn->setContentsMargins(0, 0, 0, 0);
    mainColumn->setSpacing(space::k14);
    mainColumn->addWidget(m_localBanner);
    mainColumn->addWidget(setupBanner("setupSampleBanner",
                                      QStringLiteral("Just looking around? Start with a sample company full of example transactions, "
                                                     "and set up your real books later."),
                                      m_sample));
    mainColumn->addWidget(m_form);
    mainColumn->addWidget(m_summary);
    mainColumn->addLayout(buttons);
    mainColumn->addStretch(1);

    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("setupBody"));
    body->setMaximumWidth(kSetupMaxWidth);
    body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_columns = new QBoxLayout(QBoxLayout::LeftToRight, body);
    m_columns->addWidget(m_legend);
    m_columns->addWidget(main, 1);
    auto *centred = new QWidget;
    auto *centring = new QHBoxLayout(centred);
    centring->setContentsMargins(0, 0, 0, 0);
    // Only the body has a stretch factor, so it takes all the width up to its maximum, and what is
    // left goes to both sides equally: at 1240 wide the body gets 1040 and each side 100.
    centring->addStretch(0);
    centring->addWidget(body, 1);
    centring->addStretch(0);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // Stands outside the scroll area, so it stays in place while the page scrolls beneath it.
    page->addWidget(new SetupTopBar([this] { leave(); }));
    page->addWidget(new FitScroll(centred), 1);

    // The columns' margins and spacing and the legend's width are set in arrange(), not above.
    m_watch = new AcPhoneWatch(this, [this](bool phone) { arrange(phone); });
    // Gives the buttons their handlers before any answer about local books; the local-books banner
    // stays hidden until showLocalBooks() receives some.
    render();
    m_ref.watch(localBooksProvider, this,
                [this](const tk::AsyncValue<std::optional<LocalBooks>> &found) { showLocalBooks(found); });
}

// A null pointer means `found` carries no value. That is treated like a lookup that found no
// books: m_localBooks is emptied and the banner hidden.
void SetupScreen::showLocalBooks(const tk::AsyncValue<std::optional<LocalBooks>> &found)
{
    const std::optional<LocalBooks> *value = found.value();
    m_localBooks = value ? *value : std::nullopt;
    render();
}

// Hands the answers back to the form, so both copies agree. The summary needs no update, as none
// of the form's edits touches the regime.
void SetupScreen::edited(const SetupAnswers &answers)
{
    m_answers = answers;
    m_form->render(m_answers);
}

// The form has not stored the pick itself, so the render here is what applies the new regime,
// currency, decimals and frequency to its fields. The summary comes from the same answers.
void SetupScreen::pickRegime(const QString &id)
{
    m_answers = m_answers.afterPicking(id);
    m_form->render(m_answers);
    m_summary->setRegime(regimeById(m_answers.regimeId));
}

// Replaces the whole activity, so callers start from a copy of m_activity and change one field; a
// fresh SetupActivity would wipe the marks of the others.
void SetupScreen::setActivity(SetupActivity activity)
{
    m_activity = activity;
    render();
}

// Sets the banner and the three buttons anew from m_localBooks and m_activity, so it can be called
// after any change to either. An action that is not allowed gets an empty function in place of its
// handler.
void SetupScreen::render()
{
    m_localBanner->setVisible(m_localBooks.has_value());
    m_localBanner->setMessage(localBooksBannerText(m_activity.uploadProgress));
    m_upload->setBusy(m_activity.uploading());
    // upload() takes the books by value, so the coroutine keeps its own copy even if
    // showLocalBooks() replaces or empties m_localBooks while it waits.
    m_upload->setOnPressed(m_localBooks && m_activity.canUpload() ? std::function<void()>([this] { tk::launch(this, upload(*m_localBooks)); })
                                                                   : std::function<void()>());
    m_sample->setBusy(m_activity.creatingSample);
    m_sample->setOnPressed(m_activity.canCreateSample() ? std::function<void()>([this] { tk::launch(this, createSample()); })
                                                        : std::function<void()>());
    m_create->setBusy(m_activity.submitting);
    m_create->setOnPressed(m_activity.canSubmit() ? std::function<void()>([this] { tk::launch(this, submit()); }) : std::function<void()>());
}

void SetupScreen::arrange(bool phone)
{
    // A narrow window stacks the legend over the form.
    m_columns->setDirection(phone ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_columns->setSpacing(phone ? 20 : 36);
    m_columns->setContentsMargins(phone ? QMargins(16, 20, 16, 28) : QMargins(28, 32, 28, 40));
    // setFixedWidth() sets both the minimum and the maximum, so both are lifted here; otherwise
    // the legend would stay 260 wide after the window narrows.
    if (phone) {
        m_legend->setMinimumWidth(0);
        m_legend->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        m_legend->setFixedWidth(SetupLegend::kWidth);
    }
}

void SetupScreen::leave()
{
    // The module is the top page of the application's stack: closing it leaves the books.
    tk::Navigator *root = acRootNavigatorOf(this);
    // Without a navigator, or with nothing to go back to, leaving does nothing.
    if (root && root->canPop())
        root->pop();
}

// Checks the form first: if a field fails, its message shows and the activity is never touched.
QCoro::Task<> SetupScreen::submit()
{
    if (!m_form->validate())
        co_return;
    SetupActivity busy = m_activity;
    busy.submitting = true;
    setActivity(busy);
    // The input is made from the answers at this moment, so edits typed while the request runs do
    // not reach it.
    auto completing = runGuarded(this, completeBooksSetup(m_ref, m_answers.toInput()));
    co_await tk::guarded(this, std::move(completing));
    // Copied from m_activity again after the wait, so whatever changed meanwhile is kept. The
    // result is not looked at: the mark is cleared whatever the outcome.
    SetupActivity idle = m_activity;
    idle.submitting = false;
    setActivity(idle);
}

QCoro::Task<> SetupScreen::createSample()
{
    auto asking = confirmAc(this, {.title = QStringLiteral("Create a sample company?"), .message = kSetupSampleQuestion,
                                   .confirmLabel = QStringLiteral("Create sample company")});
    const bool sure = co_await tk::guarded(this, std::move(asking));
    // The busy mark is set only after a yes, so declining leaves the activity as it was.
    if (!sure)
        co_return;
    SetupActivity busy = m_activity;
    busy.creatingSample = true;
    setActivity(busy);
    auto creating = runGuarded(this, createSampleBooks(m_ref), QStringLiteral("Sample company created"));
    co_await tk::guarded(this, std::move(creating));
    SetupActivity idle = m_activity;
    idle.creatingSample = false;
    setActivity(idle);
}

QCoro::Task<> SetupScreen::upload(LocalBooks books)
{
    auto asking = confirmAc(this, {.title = QStringLiteral("Upload books from this computer?"),
                                   .message = QStringLiteral("The books saved on this computer are copied to Ozmira so everyone in your "
                                                             "organization works on the same ledger. The local copy is kept on this "
                                                             "computer as a backup."),
                                   .confirmLabel = QStringLiteral("Upload books")});
    const bool sure = co_await tk::guarded(this, std::move(asking));
    if (!sure)
        co_return;
    SetupActivity busy = m_activity;
    // uploading() asks whether there is a value, not how large it is, so 0.0 already marks the
    // upload as running and the banner reads "Uploading books… 0%" before the first report.
    busy.uploadProgress = 0.0;
    setActivity(busy);
    // The upload runs on when the page goes; what it reports then reaches nobody.
    const QPointer<SetupScreen> page(this);
    std::function<void(double)> progress = [page](double fraction) {
        if (!page)
            return;
        // Each report goes through setActivity(), so the banner is reworded every time: a fraction
        // of 0.5 shows 50%.
        SetupActivity moved = page->m_activity;
        moved.uploadProgress = fraction;
        page->setActivity(moved);
    };
    auto uploading = runGuarded(this, uploadLocalBooks(m_ref, std::move(books), std::move(progress)));
    // Two levels of optional: the outer one is empty when the upload gave no result, and the inner
    // one holds a notice to show, or nothing when there is none.
    const std::optional<std::optional<QString>> uploaded = co_await tk::guarded(this, std::move(uploading));
    SetupActivity idle = m_activity;
    // Cleared before the result is tested, so that after an upload without a result the button has
    // its handler again and the user can try once more.
    idle.uploadProgress.reset();
    setActivity(idle);
    if (!uploaded)
        co_return;
    // A file that could not be set aside is named in its own notice, which also says the books went up.
    showAcToast(this, uploaded->value_or(QStringLiteral("Books uploaded")));
    // Has the local books looked up again after a completed upload; the watch set up in the
    // constructor brings the new answer to showLocalBooks(), which shows or hides the banner.
    m_ref.invalidate(localBooksProvider);
}

} // namespace oz::accounting
