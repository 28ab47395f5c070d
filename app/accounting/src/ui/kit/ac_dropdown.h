#pragma once
// A drop-down choice of a few values (a kind, a tax code, a status): the chosen value's text in
// the outlined field look with an expand icon, or, `inline`, bare inside a table cell or a line
// row (never labelled then). A click, Space or Enter opens the menu of every item, as wide as
// the field and scrolling past 380; choosing reports the item's value. A value that no item
// carries shows as no selection.
//
//   auto *kind = new AcDropdown<ContactKind>({.label = "Kind", .value = draft.kind,
//       .items = {{ContactKind::customer, "Customer"}, {ContactKind::supplier, "Supplier"}},
//       .onChanged = [this](const ContactKind &kind) { setKind(kind); }});
#include "accounting/src/ui/kit/ac_menu.h"
#include "accounting/src/ui/kit/ac_tap_target.h"

#include <QPointer>
#include <QString>

#include <concepts>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace oz::accounting {

// The drop-down by item position; AcDropdown below gives the positions values.
class AcDropdownBase : public QWidget
{
public:
    static constexpr int kMenuMaxHeight = 380;

    AcDropdownBase(const QString &label, const QString &help, bool isInline, std::function<void(int)> onChosen,
                   QWidget *parent = nullptr);

    void setTexts(std::vector<QString> texts);
    void setSelectedIndex(std::optional<int> index);
    [[nodiscard]] std::optional<int> selectedIndex() const { return m_selected; }
    // The clickable field (without the label).
    [[nodiscard]] QWidget *field() const { return m_field; }
    [[nodiscard]] AcMenu *menu() const { return m_menu; }
    [[nodiscard]] bool isInline() const { return m_inline; }
    [[nodiscard]] QString shownText() const;
    void openMenu();

private:
    std::vector<QString> m_texts;
    std::optional<int> m_selected;
    bool m_inline;
    std::function<void(int)> m_onChosen;
    QWidget *m_field;
    QPointer<AcMenu> m_menu;
};

template<class T>
class AcDropdown final : public AcDropdownBase
{
public:
    struct Params {
        QString label;
        std::optional<T> value;
        std::vector<std::pair<T, QString>> items;
        std::function<void(const T &)> onChanged;
        QString help;
        bool isInline = false;
    };

    explicit AcDropdown(Params params, QWidget *parent = nullptr)
        : AcDropdownBase(params.label, params.help, params.isInline,
                         [this](int index) {
                             if (m_onChanged)
                                 m_onChanged(m_items.at(std::size_t(index)).first);
                         },
                         parent),
          m_items(std::move(params.items)), m_onChanged(std::move(params.onChanged))
    {
        showItems();
        setValue(params.value);
    }

    // New items, keeping the chosen value where an item still carries it.
    void setItems(std::vector<std::pair<T, QString>> items, const std::optional<T> &value)
    {
        m_items = std::move(items);
        showItems();
        setValue(value);
    }

    [[nodiscard]] const std::vector<std::pair<T, QString>> &items() const { return m_items; }

    void setValue(const std::optional<T> &value)
    {
        if (!value) {
            setSelectedIndex(std::nullopt);
            return;
        }
        setValue(*value);
    }

    // An exact value, no optional around it: wrapping a dropdown's optional values in another
    // optional makes GCC 12 warn of a read before initialisation that cannot happen.
    template <std::same_as<T> Value>
    void setValue(const Value &value)
    {
        std::optional<int> index;
        for (std::size_t each = 0; !index && each < m_items.size(); ++each)
            if (m_items[each].first == value)
                index = int(each);
        setSelectedIndex(index);
    }

private:
    void showItems()
    {
        std::vector<QString> texts;
        for (const auto &item : m_items)
            texts.push_back(item.second);
        setTexts(std::move(texts));
    }

    std::vector<std::pair<T, QString>> m_items;
    std::function<void(const T &)> m_onChanged;
};

} // namespace oz::accounting
