/*
 * Shows what clearing customers and suppliers would do, takes a choice for each group that is in
 * use, and closes with those choices; it deletes nothing itself. The watched preview arrives in
 * showPreview, which stores it and has content build the body. Card taps, typing and loads all end
 * in refresh, which brings the cards, the outcome banner and the Clear button in line with
 * m_choices and m_preview. Clear has a handler only while the clearing would change something and
 * the typed text confirms it.
 */
#include "accounting/src/ui/kit/clear_contacts_dialog.h"

#include "accounting/src/domain/typed_confirmation.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_card.h"
#include "accounting/src/ui/kit/ac_choice_card.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_text_field.h"

#include <toolkit/async/map_future.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kClearDialogWidth = 600;

template<class Choice>
struct ClearChoiceOption {
    Choice value;
    QString title;
    QString body;
};

QString clearCountText(qint64 count)
{
    return QString::number(count);
}

QStringList candidateNames(const std::vector<ClearCandidate> &candidates)
{
    QStringList names;
    for (const ClearCandidate &candidate : candidates)
        names.append(candidate.name);
    return names;
}

// With 12 free contacts of 40 this reads "12 of 40 customers and suppliers have no history and
// will be deleted." content calls it only for a total above zero.
QString clearSummaryLine(const ContactClearPreview &preview)
{
    if (!preview.free.empty())
        return clearCountText(qint64(preview.free.size())) + QStringLiteral(" of ") + clearCountText(preview.total) +
               QStringLiteral(" customers and suppliers have no history and will be deleted.");
    return QStringLiteral("None of the ") + clearCountText(preview.total) +
           QStringLiteral(" customers and suppliers can simply be deleted; all are in use.");
}

// The counts are a forecast for the present choices, so the text is made again whenever a choice
// changes.
QString clearOutcomeText(const ContactClearResult &outcome)
{
    return clearCountText(outcome.deleted) + QStringLiteral(" will be deleted · ") + clearCountText(outcome.archived) +
           QStringLiteral(" archived · ") + clearCountText(outcome.kept) +
           QStringLiteral(" kept. A backup of the books, customers and suppliers included, is saved on this computer first.");
}

// Cards two to a row, sharing it; a last card alone takes the whole row, so the longest title
// shows whole. Each shows itself selected while it is `current`'s value, and a tap chooses it.
template<class Choice>
QWidget *clearChoiceCards(const std::vector<ClearChoiceOption<Choice>> &options, const Choice *current,
                          std::function<void(Choice)> choose, std::vector<std::function<void()>> &showChoices)
{
    auto *cards = new QWidget;
    auto *grid = new QGridLayout(cards);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    const int count = int(options.size());
    for (int index = 0; index < count; ++index) {
        const ClearChoiceOption<Choice> &option = options[std::size_t(index)];
        QLabel *body = acParagraph(QStringLiteral("acChoiceBody"), option.body, &AcText::muted);
        auto *card = new AcChoiceCard(option.title, body, *current == option.value, [choose, value = option.value] { choose(value); });
        // QWIDGETSIZE_MAX is Qt's value for no limit, so the card can stretch over its grid
        // column.
        card->setMaximumWidth(QWIDGETSIZE_MAX);
        // Of three cards, index 2 lands in row 1, column 0 and spans both columns; of two cards
        // none is alone.
        const bool alone = index == count - 1 && count % 2 == 1;
        grid->addWidget(card, index / 2, index % 2, 1, alone ? 2 : 1);
        // The closure keeps the `current` pointer and reads through it later, so the choice it
        // points at must live as long as the closures do. The option's value is copied instead,
        // because the caller's list of options is local and gone by then.
        showChoices.push_back([card, current, value = option.value] { card->setSelected(*current == value); });
    }
    return cards;
}

// An outlined group: an amber icon beside the bold heading, the names of whom it is about with
// what holds them, and the choice for them.
QWidget *clearGroup(const QString &objectName, AcIcon icon, const QString &heading, const QString &namesAndReason, QWidget *choices)
{
    // The object name is also the prefix for the parts inside: "clearInBooks" gives
    // "clearInBooksHeading" and "clearInBooksNames". Renaming a group renames those too.
    auto *inside = new QWidget;
    auto *column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *headingRow = new QHBoxLayout;
    headingRow->setSpacing(8);
    headingRow->addWidget(new AcIconView(icon, 18, &AcColors::amber), 0, Qt::AlignVCenter);
    headingRow->addWidget(acLabel(objectName + QStringLiteral("Heading"), heading, [] { return AcTextStyle{acFont(13, 600), AcColors::ink()}; }),
                          1);
    column->addLayout(headingRow);
    column->addWidget(acParagraph(objectName + QStringLiteral("Names"), namesAndReason, &AcText::muted));
    column->addWidget(choices);
    auto *group = new AcCard(inside);
    group->setObjectName(objectName);
    return group;
}

} // namespace

ClearContactsDialog::ClearContactsDialog(tk::Ref ref) : m_ref(std::move(ref)), m_async(new AcAsync)
{
    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary);
    cancel->setObjectName(QStringLiteral("clearContactsCancel"));
    m_clear = acButton(QStringLiteral("Clear"), ButtonRole::destructive);
    m_clear->setObjectName(QStringLiteral("clearContactsConfirm"));
    m_clear->setKitIcon(acKitIcon(AcIcon::sweep));
    m_dialog = acDialog({.title = QStringLiteral("Clear customers and suppliers"),
                             .subtitle = QStringLiteral("They are the workspace's companies, shared with projects and the books."),
                             .body = m_async,
                             .actions = {cancel, m_clear},
                             .width = kClearDialogWidth});
    m_dialog->setObjectName(QStringLiteral("clearContactsDialog"));
    // As a child of the dialog, this object is deleted along with it, so whoever creates it need
    // not delete it. It also keeps the callbacks' `this` alive for as long as the dialog's buttons
    // can be pressed.
    setParent(m_dialog);
    cancel->setOnPressed([this] { closeAcDialog(m_dialog); });
    // Before a preview has arrived this leaves Clear without a handler, so the dialog opens unable
    // to clear.
    refresh();
    // Asked afresh at each opening, though an earlier dialog's answer may not be disposed yet.
    m_ref.invalidate(contactClearPreviewProvider);
    // Comes last because showPreview uses m_async and m_clear, which must both be set by then.
    m_ref.watch(contactClearPreviewProvider, this, [this](const tk::AsyncValue<ContactClearPreview> &loaded) { showPreview(loaded); });
}

// Empty until a preview has loaded. After that it is worked out afresh from the present choices at
// each call, so no stored result can fall behind them.
std::optional<ContactClearResult> ClearContactsDialog::expectedOutcome() const
{
    if (!m_preview)
        return std::nullopt;
    return m_preview->expectedOutcome(m_choices.inBooks, m_choices.onProjects);
}

void ClearContactsDialog::choose(ContactsInBooks choice)
{
    // Written before refresh, because the cards compare themselves with this very member through
    // the pointer they were given.
    m_choices.inBooks = choice;
    refresh();
}

void ClearContactsDialog::choose(ContactsOnProjects choice)
{
    m_choices.onProjects = choice;
    refresh();
}

void ClearContactsDialog::showPreview(const tk::AsyncValue<ContactClearPreview> &loaded)
{
    // What an earlier opening was told stays beside this one's load or failure: it is not shown.
    using Shown = tk::AsyncValue<ContactClearPreview>;
    // A loading or error value made anew carries no data, so m_preview is set only from a finished
    // load. Loading is tested first: a reload that still holds an earlier error shows as loading.
    const Shown shown = loaded.isLoading() ? Shown::loading() : loaded.hasError() ? Shown::error(loaded.error()) : loaded;
    if (shown.value())
        m_preview = *shown.value();
    m_async->render(shown, [this](const ContactClearPreview &preview) { return content(preview); });
    // Runs after render because the outcome banner and the confirmation field do not exist until
    // content has built them, and the banner starts out empty.
    refresh();
}

QWidget *ClearContactsDialog::content(const ContactClearPreview &preview)
{
    // The body is built once, from the first preview, and the same widget is returned from then
    // on. That keeps the text typed so far, and m_showChoices does not gain a second set of cards.
    if (m_content)
        return m_content;
    m_content = new QWidget;
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    // With nobody to clear there is only this note. m_outcome and m_confirm stay null, which
    // refresh allows for, and without a confirmation field Clear never gets a handler.
    if (preview.total <= 0) {
        auto *none = new AcBanner(QStringLiteral("There are no customers or suppliers."), AcTone::info);
        none->setObjectName(QStringLiteral("clearContactsNone"));
        column->addWidget(none);
        return m_content;
    }
    column->addWidget(acParagraph(QStringLiteral("clearContactsSummary"), clearSummaryLine(preview),
                                  [] { return AcTextStyle{acFont(13), AcColors::ink2()}; }));
    // A group appears only when it has members. The choice for an absent group keeps its initial
    // value and is still passed on with the result.
    if (!preview.inBooks.empty()) {
        const std::vector<ClearChoiceOption<ContactsInBooks>> options = {
            {ContactsInBooks::archive, QStringLiteral("Archive them"), QStringLiteral("Hidden from lists and pickers; their history and balances stay.")},
            {ContactsInBooks::keep, QStringLiteral("Keep them as they are"), QStringLiteral("They stay active and visible.")},
        };
        column->addWidget(clearGroup(
            QStringLiteral("clearInBooks"), AcIcon::receipt,
            clearCountText(qint64(preview.inBooks.size())) + QStringLiteral(" have accounting history"),
            namesLine(candidateNames(preview.inBooks)) +
                QStringLiteral(". Their invoices, bills, payments or quotes need them, so they can't be deleted without erasing the books first."),
            clearChoiceCards<ContactsInBooks>(options, &m_choices.inBooks, [this](ContactsInBooks choice) { choose(choice); }, m_showChoices)));
    }
    if (!preview.onProjects.empty()) {
        // Only this group can be removed and deleted, since its contacts have no accounting
        // history. With three options, the last and longest title gets a row to itself.
        const std::vector<ClearChoiceOption<ContactsOnProjects>> options = {
            {ContactsOnProjects::keep, QStringLiteral("Keep them"), QStringLiteral("Projects keep their clients.")},
            {ContactsOnProjects::archive, QStringLiteral("Archive them"), QStringLiteral("Projects keep them, but they're hidden from lists and pickers.")},
            {ContactsOnProjects::unlink, QStringLiteral("Remove them from projects and delete"), QStringLiteral("The projects stay, without a client.")},
        };
        column->addWidget(clearGroup(
            QStringLiteral("clearOnProjects"), AcIcon::briefcase,
            clearCountText(qint64(preview.onProjects.size())) + QStringLiteral(" are clients on projects"),
            namesLine(candidateNames(preview.onProjects)) +
                QStringLiteral(". They have no accounting history, but projects name them as their client."),
            clearChoiceCards<ContactsOnProjects>(options, &m_choices.onProjects, [this](ContactsOnProjects choice) { choose(choice); },
                                               m_showChoices)));
    }
    m_outcome = new AcBanner({}, AcTone::negative);
    m_outcome->setObjectName(QStringLiteral("clearContactsOutcome"));
    // As tall as its paragraphs need at its width: a banner's own height allows a line or two.
    m_outcome->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    column->addWidget(m_outcome);
    // Each edit runs refresh, so Clear gains or loses its handler while the user types.
    m_confirm = new AcTextField({.label = QStringLiteral("Type DELETE to confirm"),
                                 .hint = QStringLiteral("DELETE"),
                                 .onChanged = [this](const QString &) { refresh(); }});
    m_confirm->setObjectName(QStringLiteral("clearContactsConfirmField"));
    column->addWidget(m_confirm);
    return m_content;
}

void ClearContactsDialog::refresh()
{
    for (const std::function<void()> &show : m_showChoices)
        show();
    const std::optional<ContactClearResult> outcome = expectedOutcome();
    // The banner is missing before the first preview and when there are no contacts, so both it
    // and the outcome are checked.
    if (m_outcome && outcome)
        m_outcome->setMessage(clearOutcomeText(*outcome));
    // At least one contact must be deleted or archived: 0 deleted, 0 archived and 5 kept leaves
    // Clear off even when the confirmation is typed correctly. The null check on m_confirm must
    // come before its text is read.
    const bool clears = outcome && outcome->deleted + outcome->archived >= 1 && m_confirm && confirmsContactClear(m_confirm->text());
    // An empty function takes the handler away again when a condition no longer holds. The handler
    // reads m_choices when pressed and hands them over as the dialog's result, whereas Cancel
    // closes without one.
    m_clear->setOnPressed(clears ? [this] { closeAcDialog(m_dialog, m_choices); } : std::function<void()>());
}

tk::Future<std::optional<ContactClearChoices>> showClearContactsDialog(const QWidget *context)
{
    // Hands over the dialog widget and not the object around it, which has already made itself
    // that widget's child and so needs no other owner.
    return showAcDialog<ContactClearChoices>(context, [](tk::Ref ref) -> QWidget * { return (new ClearContactsDialog(std::move(ref)))->dialog(); });
}

} // namespace oz::accounting
