#pragma once
// The typed account input of journal lines: the user types a code or part of a name, chooses
// from the ranked suggestions under the input (Down and Up move the highlight, Enter takes it,
// Escape hides the list, a click takes an entry), and on leaving the input the text is
// resolved to exactly one item: one it names outright, else the only suggestion. A text that
// names none or several clears the value, marks the input in red with the reason in the
// tooltip of an error icon, and tells the screen through `onInvalidChanged`, so that it can
// hold the save until the line is fixed. The input has the cell look: the line grid draws the
// borders.
//
//   new AcAutocompleteField<Account>({.value = line.account, .items = accounts, .labelOf = &accountLabel,
//       .subtitleOf = ..., .searchScore = &accountSearchScore, .exactRank = &accountExactRank,
//       .onChanged = ..., .onInvalidChanged = ..., .hint = "Code or name"});
#include "accounting/src/ui/kit/ac_suggestion_panel.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;

namespace oz::accounting {

class AcIconView;
class AcInputBox;

inline constexpr int kAcSuggestionLimit = 50;

// The positions of the items that `score` puts above 0, highest first, equal scores in item
// order; at most `limit` of them when given.
[[nodiscard]] std::vector<int> acRankedSuggestions(int count, const std::function<int(int)> &score, std::optional<int> limit);

// The field by item position; AcAutocompleteField below gives the positions items.
class AcAutocompleteFieldBase : public QWidget
{
public:
    AcAutocompleteFieldBase(const QString &hint, std::function<void(bool)> onInvalidChanged, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *input() const { return m_input; }
    [[nodiscard]] bool isInvalid() const { return m_invalid; }
    [[nodiscard]] bool isAmbiguous() const { return m_ambiguous; }
    // The message the input shows: the screen's, else the field's own while invalid.
    [[nodiscard]] std::optional<QString> errorMessage() const;
    [[nodiscard]] AcIconView *errorIcon() const { return m_errorIcon; }
    [[nodiscard]] AcSuggestionPanel *suggestions() const { return m_panel; }
    void setErrorText(const std::optional<QString> &errorText);

    // What leaving the input does.
    void resolve();

protected:
    [[nodiscard]] virtual int itemCount() const = 0;
    [[nodiscard]] virtual QString labelAt(int item) const = 0;
    [[nodiscard]] virtual QString subtitleAt(int item) const = 0;
    [[nodiscard]] virtual int scoreAt(int item, const QString &text) const = 0;
    [[nodiscard]] virtual int rankAt(int item, const QString &text) const = 0;
    [[nodiscard]] virtual std::optional<QString> valueLabel() const = 0;
    // Makes the item (or none) the value and reports it, when it differs from the value.
    virtual void report(std::optional<int> item) = 0;

    // The screen's new value: an unfocused input shows it and becomes valid.
    void showValue();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void select(std::optional<int> item);
    void setValidity(bool invalid, bool ambiguous);
    void refreshSuggestions();
    void hideSuggestions();
    void refreshLook();
    void paintTextColor();
    [[nodiscard]] std::vector<int> suggestionsFor(const QString &text, std::optional<int> limit) const;

    QLineEdit *m_input;
    AcIconView *m_errorIcon;
    AcInputBox *m_box;
    QPointer<AcSuggestionPanel> m_panel;
    std::function<void(bool)> m_onInvalidChanged;
    std::optional<QString> m_errorText;
    bool m_invalid = false;
    bool m_ambiguous = false;
    bool m_escaped = false;
};

template<class T>
class AcAutocompleteField final : public AcAutocompleteFieldBase
{
public:
    struct Params {
        std::optional<T> value;
        std::vector<T> items;
        std::function<QString(const T &)> labelOf;
        std::function<QString(const T &)> subtitleOf;
        std::function<int(const T &, const QString &)> searchScore;
        std::function<int(const T &, const QString &)> exactRank;
        std::function<void(const std::optional<T> &)> onChanged;
        std::function<void(bool)> onInvalidChanged;
        QString hint;
        std::optional<QString> errorText;
    };

    explicit AcAutocompleteField(Params params, QWidget *parent = nullptr)
        : AcAutocompleteFieldBase(params.hint, params.onInvalidChanged, parent), m_params(std::move(params))
    {
        setErrorText(m_params.errorText);
        showValue();
    }

    void setValue(const std::optional<T> &value)
    {
        const bool differs = value.has_value() != m_params.value.has_value() || (value && !(*value == *m_params.value));
        m_params.value = value;
        if (differs)
            showValue();
    }
    void setItems(std::vector<T> items) { m_params.items = std::move(items); }
    [[nodiscard]] const std::optional<T> &value() const { return m_params.value; }

protected:
    int itemCount() const override { return int(m_params.items.size()); }
    QString labelAt(int item) const override { return m_params.labelOf(at(item)); }
    QString subtitleAt(int item) const override { return m_params.subtitleOf ? m_params.subtitleOf(at(item)) : QString(); }
    int scoreAt(int item, const QString &text) const override { return m_params.searchScore(at(item), text); }
    int rankAt(int item, const QString &text) const override { return m_params.exactRank(at(item), text); }
    std::optional<QString> valueLabel() const override
    {
        return m_params.value ? std::optional(m_params.labelOf(*m_params.value)) : std::nullopt;
    }
    void report(std::optional<int> item) override
    {
        std::optional<T> chosen = item ? std::optional(at(*item)) : std::nullopt;
        const bool differs = chosen.has_value() != m_params.value.has_value() || (chosen && !(*chosen == *m_params.value));
        if (!differs)
            return;
        m_params.value = chosen;
        if (m_params.onChanged)
            m_params.onChanged(chosen);
    }

private:
    [[nodiscard]] const T &at(int item) const { return m_params.items.at(std::size_t(item)); }

    Params m_params;
};

} // namespace oz::accounting
