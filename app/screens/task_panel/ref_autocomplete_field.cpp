/*
 * Ties a one-line text field to a suggestion list that floats in an overlay. Edits and focus
 * launch refreshSuggestions, which waits for the stored references and then calls showList or
 * hideList; Enter and a chosen line both end in commit. The pointer m_list links these paths:
 * showList fills it, hideList clears it, and null means that no list is up. Since the list lives
 * outside this widget, the field has to place it and remove it itself.
 */
#include "screens/task_panel/ref_autocomplete_field.h"

#include "components/form_kit/ghost_text_field.h"
#include "components/form_kit/kit_overlay.h"
#include "providers/print_ref_history_provider.h"
#include "screens/task_panel/ref_suggestion_list.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/timer.h>
#include <toolkit/navigation/overlay.h>

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollBar>

namespace oz {

RefAutocompleteField::RefAutocompleteField(QFont style, std::function<void(const QString &)> onCommit, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_onCommit(std::move(onCommit))
    , m_theme(std::move(theme))
    , m_field(new GhostTextField({.style = std::move(style),
                                  .mode = GhostFieldMode::singleLine,
                                  .onChanged = [this](const QString &text) {
                                      if (!m_settingText) // a text put in by the program offers nothing
                                          tk::launch(this, refreshSuggestions(text));
                                  },
                                  .onSubmit = [this](const QString &text) { commit(text); },
                                  .minWidth = 20},
                                 m_theme))
    , m_hideLater(new tk::Timer(this))
{
    setObjectName(QStringLiteral("refAutocomplete"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_field);
    m_hideLater->setSingleShot(true);
    connect(m_hideLater, &tk::Timer::timeout, this, [this] { hideList(); });
    // The focus moves in and out of the inner editor and not of this widget, so only a filter on
    // the editor sees it.
    m_field->editor()->installEventFilter(this);
}

RefAutocompleteField::~RefAutocompleteField()
{
    // The list sits in the overlay and would outlive the field. The timer that hideList stops is a
    // child object, still alive at this point.
    hideList();
}

void RefAutocompleteField::setText(const QString &text)
{
    // The flag is up for the length of the call, so an onChanged that runs inside it asks for no
    // suggestions.
    m_settingText = true;
    m_field->setText(text);
    m_settingText = false;
}

QString RefAutocompleteField::text() const
{
    return m_field->text();
}

RefSuggestionList *RefAutocompleteField::suggestionList() const
{
    return m_list;
}

bool RefAutocompleteField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field->editor()) {
        if (event->type() == QEvent::FocusIn) {
            // Coming back within the 150 ms cancels the pending hide, which would otherwise close
            // the list under a focused field.
            m_hideLater->stop();
            tk::launch(this, refreshSuggestions(m_field->text()));
        } else if (event->type() == QEvent::FocusOut) {
            m_hideLater->start(std::chrono::milliseconds(kHideDelayMs));
        }
    }
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        placeList();
    return QWidget::eventFilter(watched, event);
}

void RefAutocompleteField::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The walk up the parents waits for the first show, because the field may not yet have its
    // place in the panel while it is being constructed.
    followScrolling();
}

void RefAutocompleteField::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    hideList(); // a field no longer laid out shows no list
}

void RefAutocompleteField::followScrolling()
{
    // The exchange returns the old value, so the connections are made on the first show only.
    // Without it each further show would add another set.
    if (std::exchange(m_followsScrolling, true))
        return;
    for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(ancestor))
            connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeList(); });
}

// The text is taken by value, since the coroutine can be suspended while a caller's reference goes
// out of scope.
QCoro::Task<> RefAutocompleteField::refreshSuggestions(QString text)
{
    auto asking = tk::guarded(this, suggestPrintRefs(std::move(text)));
    const QStringList suggestions = co_await asking;
    if (suggestions.isEmpty())
        hideList();
    else
        showList(suggestions);
}

void RefAutocompleteField::showList(const QStringList &suggestions)
{
    // The field may have been hidden while the suggestions were awaited. Its hideEvent has then
    // already run, and a list opened now would stay behind.
    if (!isVisible())
        return;
    if (!m_list) {
        m_list = new RefSuggestionList([this](const QString &text) { selectSuggestion(text); },
                                       [this](const QString &text) { tk::launch(this, deleteSuggestion(text)); }, m_theme);
        m_list->setSuggestions(suggestions);
        // A click on a suggestion is the choice alone: its release commits nothing of its own.
        m_field->treatAsInside(m_list);
        // The overlay keeps this function, so it holds the field weakly and leaves the entry where
        // it is once the field is gone.
        kitOverlayFor(this)->insert(m_list, [field = QPointer<RefAutocompleteField>(this)](const QWidget &layer, const QWidget &entry) {
            return field ? field->listGeometry(layer) : entry.geometry();
        });
    } else {
        m_list->setSuggestions(suggestions);
    }
    // A reused list needs placing too, as new suggestions change its height.
    placeList();
}

QRect RefAutocompleteField::listGeometry(const QWidget &layer) const
{
    // The way through global coordinates works wherever the field and the layer sit in the widget
    // tree.
    const QPoint topLeft = layer.mapFromGlobal(m_field->mapToGlobal(QPoint(0, kListDrop)));
    const QSize size = m_list ? m_list->sizeHint() : QSize();
    // The card's shadow lies around it: the card itself starts 26 below the field's top.
    const int margin = (size.width() - RefSuggestionList::kWidth) / 2;
    // The list is 212 wide for a card of 200, so the margin is (212 - 200) / 2 = 6. Moving the
    // widget 6 left and up puts the card's own corner on the point.
    return {topLeft - QPoint(margin, margin), size};
}

void RefAutocompleteField::placeList()
{
    if (!m_list || !m_list->parentWidget())
        return;
    m_list->setGeometry(listGeometry(*m_list->parentWidget()));
}

void RefAutocompleteField::hideList()
{
    m_hideLater->stop();
    if (!m_list)
        return;
    RefSuggestionList *list = m_list;
    // The pointer is cleared before the removal, so a call that comes back here meanwhile finds no
    // list.
    m_list = nullptr;
    if (auto *overlay = dynamic_cast<tk::Overlay *>(list->parentWidget()))
        overlay->remove(list);
    else
        list->deleteLater();
}

void RefAutocompleteField::selectSuggestion(const QString &text)
{
    // Taken as reported: the focus leaving the field afterwards does not commit it again.
    m_field->showAsReported(text);
    hideList();
    commit(text);
    // Losing the focus starts the hide timer once more; when it fires, hideList finds nothing to
    // remove.
    m_field->editor()->clearFocus();
}

// The second query starts after the forgetting has finished, so it reads the references as they
// stand then. It uses the text in the field at that moment, not the deleted one.
QCoro::Task<> RefAutocompleteField::deleteSuggestion(QString text)
{
    auto forgetting = tk::guarded(this, forgetPrintRef(std::move(text)));
    co_await forgetting;
    auto refreshing = refreshSuggestions(m_field->text());
    co_await refreshing;
}

// The recording is not awaited, so the callback does not wait for it to finish. The text goes to
// both as it is, blank or not.
void RefAutocompleteField::commit(const QString &text)
{
    tk::launch(this, recordPrintRef(text));
    if (m_onCommit)
        m_onCommit(text);
}

} // namespace oz
