#pragma once
// A field that picks one of many items (a contact, an account, a project) in a search dialog:
// the chosen item's label in a field-shaped button with the up-and-down icon, or the hint
// without one; a click opens the dialog over the items, titled by its `title`, else the label,
// else the hint (a field in a grid has no label, and its column's title names the dialog).
// Choosing an item reports it, also when it is the current one; closing the dialog reports
// nothing. With `clearable`, a clear cross shows while an item is chosen and reports none.
// The screen keeps the value and sets it again.
//
//   auto *customer = new AcPickerField<Contact>({.label = "Customer", .value = draft.contact,
//       .items = customers, .labelOf = [](const Contact &c) { return c.name; },
//       .onChanged = [this](const std::optional<Contact> &contact) { setContact(contact); }, .hint = "Select…"});
#include "accounting/src/ui/kit/ac_picker_dialog.h"

#include <toolkit/async/future.h>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <any>

#include <functional>
#include <optional>
#include <vector>

namespace oz::accounting {

class AcFieldButton;

// The field by item position; AcPickerField below gives the positions items.
class AcPickerFieldBase : public QWidget
{
public:
    struct Look {
        QString label;
        QString hint;
        bool clearable = false;
        bool dense = false;
        QString title;
    };

    AcPickerFieldBase(Look look, std::function<void(std::optional<int>)> onPicked, QWidget *parent = nullptr);

    [[nodiscard]] AcFieldButton *button() const { return m_button; }
    // The dialog while it is open.
    [[nodiscard]] AcPickerDialog *dialog() const { return m_dialog; }
    void openDialog();
    // A hint that follows the page's state ("Add another customer…").
    void setHint(const QString &hint);

protected:
    // `shown`: the label of the value, none without one.
    void showChoices(AcPickerDialogParams choices, const std::optional<QString> &shown);

private:
    QCoro::Task<> awaitChoice(tk::Future<std::any> closed);
    [[nodiscard]] QString dialogTitle() const;

    Look m_look;
    std::function<void(std::optional<int>)> m_onPicked;
    AcPickerDialogParams m_choices;
    AcFieldButton *m_button;
    QPointer<AcPickerDialog> m_dialog;
};

template<class T>
class AcPickerField final : public AcPickerFieldBase
{
public:
    struct Params {
        QString label;
        std::optional<T> value;
        std::vector<T> items;
        std::function<QString(const T &)> labelOf;
        std::function<QString(const T &)> subtitleOf;
        std::function<void(const std::optional<T> &)> onChanged;
        QString hint;
        bool clearable = false;
        bool dense = false;
        QString title;
    };

    explicit AcPickerField(Params params, QWidget *parent = nullptr)
        : AcPickerFieldBase({params.label, params.hint, params.clearable, params.dense, params.title},
                            [this](std::optional<int> picked) {
                                if (m_params.onChanged)
                                    m_params.onChanged(picked ? std::optional(m_params.items.at(std::size_t(*picked))) : std::nullopt);
                            },
                            parent),
          m_params(std::move(params))
    {
        refresh();
    }

    void setValue(const std::optional<T> &value)
    {
        m_params.value = value;
        refresh();
    }
    void setItems(std::vector<T> items)
    {
        m_params.items = std::move(items);
        refresh();
    }
    [[nodiscard]] const std::optional<T> &value() const { return m_params.value; }
    [[nodiscard]] const std::vector<T> &items() const { return m_params.items; }

private:
    void refresh()
    {
        AcPickerDialogParams choices;
        for (std::size_t index = 0; index < m_params.items.size(); ++index) {
            const T &item = m_params.items[index];
            choices.labels.push_back(m_params.labelOf(item));
            if (m_params.subtitleOf)
                choices.subtitles.push_back(m_params.subtitleOf(item));
            if (m_params.value && !choices.current && item == *m_params.value)
                choices.current = int(index);
        }
        showChoices(std::move(choices), m_params.value ? std::optional(m_params.labelOf(*m_params.value)) : std::nullopt);
    }

    Params m_params;
};

} // namespace oz::accounting
