// Every dialog and sheet that can open in a phone-wide window (390 points), in the light and the
// dark look: its card stays inside the window, everything on the card stays inside the card, and
// no text or button is narrower than it needs. Each is also written to a PNG under the build
// folder, at phone width and at 1280 × 720 for the desktop look; and each opened at 1280 × 720
// still fits once the user narrows the window to phone width.
#include "components/confirm_dialog.h"
#include "components/form_kit/calendar_popup.h"
#include "components/form_kit/modal_autocomplete.h"
#include "components/form_kit/modal_field.h"
#include "components/form_kit/modal_input.h"
#include "components/form_kit/modal_shell.h"
#include "components/phone_kit/adaptive_options.h"
#include "components/entrance_effect.h"
#include "components/unsupported_platform/unsupported_platform_dialog.h"
#include "components/user_menu_chip.h"
#include "components/welcome_to_organization_dialog.h"
#include "core/theme/theme_tokens.h"
#include "screens/onboarding/domain_guideline_dialog.h"
#include "self_update/after_update_dialog_content.h"
#include "self_update/update_check.h"
#include "self_update/update_version_dialog_content.h"

#include "tests/app/core/testing/app_look.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/overlay.h>
#include <toolkit/state/provider_container.h>

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// What a row opens its dialog with: the window's navigator and the page shown in it.
struct NarrowStage {
    tk::Navigator &navigator;
    QWidget *page;
    tk::ProviderContainer &providers;
    tk::FakeClock &clock;
};

struct NarrowDialogCase {
    const char *name;
    // Opens the dialog and returns it.
    std::function<QWidget *(NarrowStage &)> open;
    // Where the dialog paints its card, in the dialog's own coordinates.
    std::function<QRect(const QWidget &)> card;
    // Centred across the window; popups anchored to a field are not.
    bool centred = true;
};

void PrintTo(const NarrowDialogCase &row, std::ostream *out)
{
    *out << row.name;
}

QRect shadowedCard(const QWidget &dialog, int shadowMargin)
{
    return dialog.rect().marginsRemoved(QMargins(shadowMargin, shadowMargin, shadowMargin, shadowMargin));
}

QRect wholeWidget(const QWidget &dialog)
{
    return dialog.rect();
}

const QList<ReleaseNote> kFeedNotes = {
    {.title = QStringLiteral("Faster job board"),
     .subtitle = QStringLiteral("Boards with thousands of jobs now open in a moment and scroll without a stutter.")},
    {.title = QStringLiteral("Print queue per printer"),
     .subtitle = QStringLiteral("Each printer keeps its own queue, so a stuck roll no longer holds back the others.")},
    {.title = QStringLiteral("Clearer invoices"),
     .subtitle = QStringLiteral("Invoices show each line's size and material beside its price.")},
};

const UpdateOffer kOffer{.currentVersion = QStringLiteral("1.0.0"), .newVersion = QStringLiteral("1.1.0")};

template<typename T>
T *openedIn(NarrowStage &stage, const char *objectName = nullptr)
{
    return objectName ? stage.navigator.overlay()->findChild<T *>(QString::fromLatin1(objectName))
                      : stage.navigator.overlay()->findChild<T *>();
}

UpdateVersionDialogContent *openOfferSheet(NarrowStage &stage)
{
    (void)UpdateVersionDialogContent::show(stage.page, kOffer, kFeedNotes);
    return openedIn<UpdateVersionDialogContent>(stage);
}

QWidget *openDownloadDialog(NarrowStage &stage)
{
    openOfferSheet(stage)->showDownloadDialog();
    return openedIn<DownloadUpdateDialogContent>(stage);
}

QWidget *openFinishedDownloadDialog(NarrowStage &stage)
{
    auto *dialog = static_cast<DownloadUpdateDialogContent *>(openDownloadDialog(stage));
    // The finished look without a download: the labels and buttons it switches to.
    dialog->findChild<QLabel *>(QStringLiteral("title"))->setText(QStringLiteral("Update Complete"));
    dialog->findChild<QLabel *>(QStringLiteral("message"))
        ->setText(QStringLiteral("Please click relaunch to apply new update and launch Ozmira."));
    dialog->findChild<QWidget *>(QStringLiteral("cancelButton"))->hide();
    dialog->findChild<QWidget *>(QStringLiteral("relaunchButton"))->show();
    return dialog;
}

AfterUpdateDialogContent *openAfterUpdateDialog(NarrowStage &stage)
{
    UpdateCheck::showAfterUpdateReleaseNotes(stage.page, QStringLiteral("1.4.0"), QUrl());
    return openedIn<AfterUpdateDialogContent>(stage);
}

QWidget *openAfterUpdateNotes(NarrowStage &stage)
{
    AfterUpdateDialogContent *dialog = openAfterUpdateDialog(stage);
    dialog->skipVideo();
    // The notes shown as the user sees them: scrolled to, which starts a moment after the skip.
    const QScrollBar *bar = dialog->findChild<QScrollArea *>()->verticalScrollBar();
    EXPECT_TRUE(oz::test::waitUntil([bar] { return bar->findChild<QAbstractAnimation *>() != nullptr; }, 2000));
    return dialog;
}

QWidget *openConfirmDialog(NarrowStage &stage)
{
    (void)confirm(stage.page, {.title = QStringLiteral("Delete project?"),
                               .message = QStringLiteral("Shopfront signs for the spring window campaign, with its 12 tasks"),
                               .confirmLabel = QStringLiteral("Delete"),
                               .destructive = true});
    return openedIn<ConfirmDialog>(stage);
}

QWidget *openWelcomeDialog(NarrowStage &stage)
{
    Organization organization;
    organization.id = QStringLiteral("org-1");
    organization.name = QStringLiteral("Harbour Signs & Print");
    (void)WelcomeToOrganizationDialog::show(stage.page, organization, [](QString) -> QCoro::Task<QString> { co_return QString(); });
    return openedIn<WelcomeToOrganizationDialog>(stage);
}

ModalShell *newProjectShell(NarrowStage &stage, ModalAutocomplete<QString> **customer = nullptr)
{
    auto *body = new QWidget;
    auto *fields = new QVBoxLayout(body);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(14);
    fields->addWidget(new ModalField({.label = QStringLiteral("Project Name"), .required = true,
                                      .child = new ModalInput(QStringLiteral("e.g. Spring window campaign"))}));
    auto *search = new ModalAutocomplete<QString>(
        {.options = {QStringLiteral("Acme"), QStringLiteral("Acme Print"), QStringLiteral("Zenith Foods")},
         .displayString = [](const QString &text) { return text; }, .hint = QStringLiteral("Search or create a customer"),
         .onCreate = [](QString) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; }});
    fields->addWidget(new ModalField({.label = QStringLiteral("Customer"), .child = search}));
    if (customer)
        *customer = search;
    tk::Navigator *navigator = &stage.navigator;
    auto *shell = new ModalShell({.icon = FormIcon::Plus, .accent = colours::kPrimary, .title = QStringLiteral("New Project"),
                                  .subtitle = QStringLiteral("Set up a project for a client"),
                                  .submitLabel = QStringLiteral("Create Project"),
                                  .onClose = [navigator] { navigator->pop(); }, .body = body});
    (void)stage.navigator.showDialog(shell, {.name = QStringLiteral("newProject")});
    return shell;
}

QWidget *openModalShell(NarrowStage &stage)
{
    return newProjectShell(stage);
}

QWidget *openAutocompleteList(NarrowStage &stage)
{
    ModalAutocomplete<QString> *customer = nullptr;
    ModalShell *shell = newProjectShell(stage, &customer);
    customer->setFocus();
    QTest::keyClicks(customer, "acm");
    return shell;
}

// The calendar of a date control of `width` whose left side is `left` points from the page's.
QWidget *calendarUnder(NarrowStage &stage, int left, int width)
{
    auto *control = new QWidget(stage.page);
    control->setGeometry(left, 120, width, 36);
    control->show();
    return showCalendarPopup(control, {.selected = QDate(2025, 3, 12)}, ScreenTheme::current());
}

QWidget *openCalendarUnderRightField(NarrowStage &stage)
{
    return calendarUnder(stage, stage.page->width() - 196, 180);
}

// The left one of two fields side by side, narrower than the calendar.
QWidget *openCalendarUnderLeftField(NarrowStage &stage)
{
    return calendarUnder(stage, 16, 170);
}

QWidget *openUnsupportedPlatformDialog(NarrowStage &stage)
{
    (void)UnsupportedPlatformDialog::show(stage.page, [] {});
    stage.clock.advance(std::chrono::seconds(1)); // its parts enter after a short pause
    return openedIn<UnsupportedPlatformDialog>(stage);
}

// In the light look whatever the theme, as the claim screen opens it: the onboarding after the
// choice of organization keeps its light look.
QWidget *openDomainGuideline(NarrowStage &stage)
{
    auto *dialog = new DomainGuidelineDialog(false, ScreenTheme{});
    (void)stage.navigator.showDialog(dialog, {.name = QStringLiteral("domainGuidelineDialog")});
    return dialog;
}

// The chip at the right of a top bar, as the member screens have it, with its card open.
QWidget *openUserMenu(NarrowStage &stage)
{
    const User ada(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada Lovelace"), QStringLiteral("viewer"),
                   QStringLiteral("u1"), QStringLiteral("org1"));
    auto *chip = new UserMenuChip(ada, []() -> QCoro::Task<> { co_return; }, ScreenTheme::current(), stage.page);
    chip->adjustSize();
    chip->move(stage.page->width() - 20 - chip->width(), 16);
    chip->QWidget::show();
    chip->show();
    return openedIn<UserMenuCard>(stage);
}

QWidget *openOptionsSheet(NarrowStage &stage)
{
    (void)showOptionsSheet(stage.page, QStringLiteral("Move to stage"),
                           {{.label = QStringLiteral("Design")}, {.label = QStringLiteral("Printing"), .selected = true},
                            {.label = QStringLiteral("Finishing and quality control before delivery")}});
    return openedIn<QWidget>(stage, "optionsSheet");
}

const auto kUpdateCard = [](const QWidget &dialog) { return shadowedCard(dialog, UpdateCard::kShadowMargin); };

const auto kCalendarPanel = [](const QWidget &dialog) { return static_cast<const CalendarPopup &>(dialog).panelRect(); };

const NarrowDialogCase kNarrowDialogs[] = {
    {"OfferSheet", openOfferSheet, kUpdateCard},
    {"DownloadDialog", openDownloadDialog, kUpdateCard},
    {"DownloadDialogFinished", openFinishedDownloadDialog, kUpdateCard},
    {"AfterUpdateVideo", openAfterUpdateDialog, kUpdateCard},
    {"AfterUpdateNotes", openAfterUpdateNotes, kUpdateCard},
    {"ConfirmDialog", openConfirmDialog, wholeWidget},
    {"WelcomeToOrganization", openWelcomeDialog,
     [](const QWidget &dialog) { return static_cast<const WelcomeToOrganizationDialog &>(dialog).cardRect(); }},
    {"ModalShell", openModalShell, [](const QWidget &dialog) { return shadowedCard(dialog, ModalShell::kShadowMargin); }},
    {"AutocompleteList", openAutocompleteList,
     [](const QWidget &dialog) { return shadowedCard(dialog, ModalShell::kShadowMargin); }},
    {"CalendarUnderRightField", openCalendarUnderRightField, kCalendarPanel, false},
    {"CalendarUnderLeftField", openCalendarUnderLeftField, kCalendarPanel, false},
    {"UnsupportedPlatform", openUnsupportedPlatformDialog,
     [](const QWidget &dialog) { return shadowedCard(dialog, UnsupportedPlatformDialog::kShadowMargin); }},
    {"DomainGuideline", openDomainGuideline, wholeWidget},
    {"UserMenu", openUserMenu, wholeWidget, false},
    {"OptionsSheet", openOptionsSheet, wholeWidget},
};

// The scroll area `widget` is shown in, if any: there it may run past the area downwards and
// upwards, where it scrolls, never past its sides, and a text never under the area's scroll bar.
const QScrollArea *scrolledIn(const QWidget &widget, const QWidget &dialog)
{
    for (QWidget *parent = widget.parentWidget(); parent && parent != &dialog; parent = parent->parentWidget())
        if (auto *scroll = qobject_cast<const QScrollArea *>(parent->parentWidget()); scroll && scroll->viewport() == parent)
            return scroll;
    return nullptr;
}

// Runs every animation under `root` that ends to its end at once, and those their ends start
// in turn: the settled dialog without waiting through its entrance. Endless ones go on.
// A root that goes with its animations (an entrance effect) ends the run.
bool finishAnimations(const QObject &root)
{
    const QPointer<const QObject> alive(&root);
    for (int round = 0; round < 20 && alive; ++round) {
        bool running = false;
        // Reaching its end may delete an animation, or others.
        QList<QPointer<QAbstractAnimation>> animations;
        for (QAbstractAnimation *animation : root.findChildren<QAbstractAnimation *>())
            animations.append(animation);
        for (const QPointer<QAbstractAnimation> &animation : animations) {
            if (!animation || animation->state() != QAbstractAnimation::Running || animation->loopCount() == -1)
                continue;
            running = true;
            animation->setCurrentTime(animation->direction() == QAbstractAnimation::Forward ? animation->totalDuration() : 0);
        }
        if (!runUntilIdle())
            return false;
        if (!running)
            return true;
    }
    return !alive;
}

struct WindowLook {
    QSize size;
    bool dark;
    // The size the window had when the dialog opened, when the user narrowed it since.
    std::optional<QSize> openedAt;
};

class NarrowWindowDialogs : public testing::TestWithParam<std::tuple<NarrowDialogCase, WindowLook>>
{
protected:
    NarrowWindowDialogs() : look(std::get<1>(GetParam()).dark)
    {
        const WindowLook &window = std::get<1>(GetParam());
        wearAppLook(navigator);
        navigator.resize(window.openedAt.value_or(window.size));
        navigator.show();
        navigator.pushNamed(QStringLiteral("/page"));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&navigator));
    }

    PlatformLookScope look;
    tk::FakeClock clock{QDateTime(QDate(2025, 3, 12), QTime(9, 0))};
    tk::ProviderContainer providers;
    tk::Navigator navigator{tk::NavigatorKey(), [](const QString &, const std::any &) { return new QWidget; }};
};

TEST_P(NarrowWindowDialogs, CardFitsTheWindowAndItsContentFitsTheCard)
{
    const auto &[row, window] = GetParam();
    if (window.openedAt && !row.centred)
        GTEST_SKIP() << "the page here does not lay out the field a popup hangs from";
    NarrowStage stage{navigator, navigator.currentPage(), providers, clock};
    QWidget *dialog = row.open(stage);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(finishAnimations(navigator));
    // A popup's entrance runs in an effect of its own, which it drops when done.
    if (auto *entrance = dynamic_cast<EntranceEffect *>(dialog->graphicsEffect())) {
        ASSERT_TRUE(finishAnimations(*entrance));
    }
    ASSERT_EQ(dynamic_cast<EntranceEffect *>(dialog->graphicsEffect()), nullptr);
    if (window.openedAt) {
        navigator.resize(window.size);
        ASSERT_TRUE(runUntilIdle());
    }

    const QRect card = row.card(*dialog);
    const QRect cardInWindow(dialog->mapTo(&navigator, card.topLeft()), card.size());
    EXPECT_TRUE(navigator.rect().contains(cardInWindow)) << "card " << cardInWindow.x() << "," << cardInWindow.y() << " "
                                                         << cardInWindow.width() << "×" << cardInWindow.height();
    if (row.centred) {
        EXPECT_NEAR(cardInWindow.center().x(), navigator.rect().center().x(), 1) << "the card is off the window's middle";
    }
    for (const QWidget *part : dialog->findChildren<QWidget *>()) {
        if (!part->isVisibleTo(dialog) || part->isWindow())
            continue;
        const std::string name = (part->objectName().isEmpty() ? QString::fromLatin1(part->metaObject()->className())
                                                               : part->objectName()).toStdString();
        const QRect box(part->mapTo(dialog, QPoint(0, 0)), part->size());
        if (const QScrollArea *scroll = scrolledIn(*part, *dialog)) {
            const QRect seen(scroll->mapTo(dialog, QPoint(0, 0)), scroll->size());
            EXPECT_GE(box.left(), seen.left()) << name << " runs past its scroll area's left side";
            EXPECT_LE(box.right(), seen.right()) << name << " runs past its scroll area's right side";
            const QScrollBar *bar = scroll->verticalScrollBar();
            const bool text = qobject_cast<const QLabel *>(part) || qobject_cast<const QAbstractButton *>(part);
            if (text && bar->isVisible()) {
                EXPECT_LT(box.right(), bar->mapTo(dialog, QPoint(0, 0)).x()) << name << " runs under its scroll area's scroll bar";
            }
        } else {
            EXPECT_TRUE(card.contains(box)) << name << " lies outside the card";
        }
        if (auto *label = qobject_cast<const QLabel *>(part); label && !label->text().isEmpty()) {
            EXPECT_GE(label->width(), label->minimumSizeHint().width()) << name << " is narrower than its text";
            if (label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name << " cuts its last lines";
            }
        }
        if (auto *button = qobject_cast<const QAbstractButton *>(part); button && !button->text().isEmpty()) {
            EXPECT_GE(button->width(), button->minimumSizeHint().width()) << name << " cuts its label";
        }
    }
    // Lists that drop down from a field float in the window, outside the card.
    for (const QListView *list : navigator.overlay()->findChildren<QListView *>()) {
        if (!list->isVisible() || dialog->isAncestorOf(list))
            continue;
        const QRect box(list->mapTo(&navigator, QPoint(0, 0)), list->size());
        EXPECT_TRUE(navigator.rect().contains(box)) << "a dropped-down list runs past the window";
    }
    snapshot(&navigator, QStringLiteral("narrow_dialogs/%1_%2x%3%4_%5")
                             .arg(QString::fromLatin1(row.name))
                             .arg(window.size.width())
                             .arg(window.size.height())
                             .arg(window.openedAt ? "_narrowed" : "")
                             .arg(window.dark ? "dark" : "light"));
}

std::string narrowCaseName(const testing::TestParamInfo<std::tuple<NarrowDialogCase, WindowLook>> &info)
{
    const auto &[row, window] = info.param;
    return std::string(row.name) + "_" + std::to_string(window.size.width()) + (window.openedAt ? "_narrowed" : "")
           + (window.dark ? "_dark" : "_light");
}

INSTANTIATE_TEST_SUITE_P(Windows, NarrowWindowDialogs,
                         testing::Combine(testing::ValuesIn(kNarrowDialogs),
                                          testing::Values(WindowLook{{390, 800}, false}, WindowLook{{390, 800}, true},
                                                          WindowLook{{1280, 720}, false}, WindowLook{{1280, 720}, true},
                                                          WindowLook{{390, 800}, false, QSize(1280, 720)},
                                                          WindowLook{{390, 800}, true, QSize(1280, 720)})),
                         narrowCaseName);

} // namespace
} // namespace oz::test
