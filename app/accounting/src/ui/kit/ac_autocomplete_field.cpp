/*
 * Turns typed text into the position of one item, and leaves the items themselves to the subclass
 * behind the virtual methods. Typing or entering the input refreshes the suggestion panel; a click
 * or Enter goes to select, and leaving the input goes to resolve, which selects an item or marks
 * the text invalid. Both report the outcome to the subclass. The look of the input follows from
 * errorMessage, so each change of the error state must end in refreshLook.
 */
#include "accounting/src/ui/kit/ac_autocomplete_field.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_suggestion_panel.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/keep_toned.h"
#include "core/theme/accounting_tokens.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kLineHeight = 17; // 13 pt at a line height of 1.3

// The slot keeps its fixed size while the icon in it is hidden, so the text does not shift when an
// error comes or goes.
QWidget *errorSlot(AcIconView *icon)
{
    auto *slot = new QWidget;
    slot->setFixedSize(26, 20);
    auto *layout = new QHBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(icon, 0, Qt::AlignCenter);
    return slot;
}

} // namespace

// With scores 0, 5, 9, 5 and a limit of 2 the result is 2, 1: item 0 is dropped, item 2 leads, and
// item 1 comes before its equal, item 3.
std::vector<int> acRankedSuggestions(int count, const std::function<int(int)> &score, std::optional<int> limit)
{
    std::vector<std::pair<int, int>> scored; // score, item
    for (int item = 0; item < count; ++item) {
        if (const int points = score(item); points > 0)
            scored.emplace_back(points, item);
    }
    // The sort must be stable, or equal scores would lose their item order.
    std::stable_sort(scored.begin(), scored.end(), [](const auto &left, const auto &right) { return left.first > right.first; });
    std::vector<int> items;
    for (const auto &[points, item] : scored) {
        if (limit && int(items.size()) >= *limit)
            break;
        items.push_back(item);
    }
    return items;
}

// The virtual methods cannot be called yet, so the subclass shows the first value from its own
// constructor.
AcAutocompleteFieldBase::AcAutocompleteFieldBase(const QString &hint, std::function<void(bool)> onInvalidChanged, QWidget *parent)
    : QWidget(parent), m_input(new QLineEdit), m_errorIcon(new AcIconView(AcIcon::errorCircle, 15, [] { return AcColors::red(); })),
      m_onInvalidChanged(std::move(onInvalidChanged))
{
    setObjectName(QStringLiteral("acAutocompleteField"));
    m_input->setObjectName(QStringLiteral("acAutocompleteInput"));
    m_input->setFont(type::ac::body());
    m_input->setFixedHeight(kLineHeight);
    m_input->installEventFilter(this);
    QWidget *slot = errorSlot(m_errorIcon);
    m_box = new AcInputBox(acCellDecoration(hint), m_input);
    // The error icon stands at the right end inside the cell, where the decoration's suffix goes.
    static_cast<QHBoxLayout *>(m_box->outline()->layout())->addWidget(slot);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_box);
    setFocusProxy(m_input);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    keepToned(m_input, [this] { paintTextColor(); });
    // textEdited fires for the user's typing only, so the setText calls in select and showValue do
    // not open the list again. Typing also lifts an earlier Escape.
    connect(m_input, &QLineEdit::textEdited, this, [this] {
        m_escaped = false;
        refreshSuggestions();
    });
    refreshLook();
}

// The screen's text wins over the field's own message, and it turns the input red even while
// isInvalid is false.
std::optional<QString> AcAutocompleteFieldBase::errorMessage() const
{
    if (m_errorText)
        return m_errorText;
    if (!m_invalid)
        return std::nullopt;
    const QString quoted = QLatin1Char('"') + m_input->text().trimmed() + QLatin1Char('"');
    return m_ambiguous ? quoted + QStringLiteral(" matches more than one – pick one from the list") : QStringLiteral("No match for ") + quoted;
}

void AcAutocompleteFieldBase::setErrorText(const std::optional<QString> &errorText)
{
    m_errorText = errorText;
    refreshLook();
}

std::vector<int> AcAutocompleteFieldBase::suggestionsFor(const QString &text, std::optional<int> limit) const
{
    return acRankedSuggestions(itemCount(), [this, &text](int item) { return scoreAt(item, text); }, limit);
}

// Tries in turn: empty text clears the value, the value's own label keeps it, a single item of the
// highest rank is taken, then a sole suggestion. Ranks 1, 2, 1 select the second item; ranks 1, 2,
// 2 leave two equals, so the text is ambiguous.
void AcAutocompleteFieldBase::resolve()
{
    const QString text = m_input->text().trimmed();
    if (text.isEmpty()) {
        select(std::nullopt);
        return;
    }
    // Without this check, leaving an untouched input could turn a good value ambiguous when
    // several items rank equally for its label.
    if (valueLabel() == text) {
        setValidity(false, false);
        return;
    }
    int best = 0;
    std::vector<int> exact;
    for (int item = 0; item < itemCount(); ++item) {
        const int rank = rankAt(item, text);
        // A better rank throws out the weaker matches gathered so far; rank 0 means no match and
        // is not collected.
        if (rank > best) {
            best = rank;
            exact.clear();
        }
        if (rank > 0 && rank == best)
            exact.push_back(item);
    }
    if (exact.size() == 1) {
        select(exact.front());
        return;
    }
    // Suggestions count only when no item matched by rank, so several equal matches are not
    // settled by the search score.
    std::size_t suggested = 0;
    if (exact.empty()) {
        const std::vector<int> suggestions = suggestionsFor(text, std::nullopt);
        if (suggestions.size() == 1) {
            select(suggestions.front());
            return;
        }
        suggested = suggestions.size();
    }
    // Clears the value but leaves the typed text to be corrected. The screen hears of the lost
    // value before it hears that the input is invalid.
    report(std::nullopt);
    setValidity(true, exact.size() >= 2 || suggested >= 2);
}

// The report comes last, so the screen's handler finds the text set, the list closed and the input
// valid.
void AcAutocompleteFieldBase::select(std::optional<int> item)
{
    m_input->setText(item ? labelAt(*item) : QString());
    hideSuggestions();
    setValidity(false, false);
    report(item);
}

// A focused input is left alone, so a new value from the screen does not overwrite what the user
// is typing.
void AcAutocompleteFieldBase::showValue()
{
    if (m_input->hasFocus())
        return;
    m_input->setText(valueLabel().value_or(QString()));
    setValidity(false, false);
}

// The callback runs only when validity flips; a change from no match to several just updates the
// message.
void AcAutocompleteFieldBase::setValidity(bool invalid, bool ambiguous)
{
    const bool flipped = invalid != m_invalid;
    m_invalid = invalid;
    m_ambiguous = ambiguous;
    refreshLook();
    if (flipped && m_onInvalidChanged)
        m_onInvalidChanged(invalid);
}

void AcAutocompleteFieldBase::refreshLook()
{
    const std::optional<QString> message = errorMessage();
    m_errorIcon->setVisible(message.has_value());
    m_errorIcon->setToolTip(message.value_or(QString()));
    paintTextColor();
}

void AcAutocompleteFieldBase::paintTextColor()
{
    QPalette palette = m_input->palette();
    palette.setColor(QPalette::Text, errorMessage() ? AcColors::red() : AcColors::ink());
    m_input->setPalette(palette);
}

// The list needs the focus and no Escape since the last edit or focus. Each row carries its item's
// position among all items, because the ranking changes the order.
void AcAutocompleteFieldBase::refreshSuggestions()
{
    const std::vector<int> items = m_input->hasFocus() && !m_escaped ? suggestionsFor(m_input->text(), kAcSuggestionLimit) : std::vector<int>();
    if (items.empty()) {
        hideSuggestions();
        return;
    }
    std::vector<AcChoiceRow> rows;
    rows.reserve(items.size());
    for (const int item : items)
        rows.push_back({item, labelAt(item), subtitleAt(item)});
    if (!m_panel)
        m_panel = new AcSuggestionPanel(m_box, [this](int item) { select(item); });
    m_panel->setRows(std::move(rows));
}

// A null m_panel means no list is open, which the key handling relies on; the next suggestions
// make a new panel.
void AcAutocompleteFieldBase::hideSuggestions()
{
    if (m_panel)
        m_panel->close();
    m_panel = nullptr;
}

bool AcAutocompleteFieldBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_input)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    // Entering the input forgets an earlier Escape, so the list is offered again.
    case QEvent::FocusIn:
        m_escaped = false;
        refreshSuggestions();
        break;
    case QEvent::FocusOut:
        hideSuggestions();
        resolve();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // With no list open, keys keep their usual effect in the input.
        if (!m_panel)
            break;
        AcChoiceList *list = m_panel->list();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            list->setHighlight(list->highlight() + (key == Qt::Key_Down ? 1 : -1));
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The highlight counts rows, so it is turned into the item's position before
            // selecting.
            select(list->rows().at(std::size_t(list->highlight())).item);
            return true;
        }
        // Escape is consumed only while the list is open; pressed again, it passes on to the
        // input.
        if (key == Qt::Key_Escape) {
            m_escaped = true;
            hideSuggestions();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace oz::accounting
