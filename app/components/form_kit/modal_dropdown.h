#pragma once
// A drop-down input of the modal kit over items of any type T. It shows the item whose value
// equals the caller's value (none when there is none) and reports a choice through onChanged;
// what it shows changes only when the caller passes the new value back with setValue().
//
//   auto *priority = new ModalDropdown<TaskPriority>({.value = draft.priority,
//                                                     .items = {{TaskPriority::normal, QStringLiteral("Normal")}, ...},
//                                                     .onChanged = [this](std::optional<TaskPriority> p) { ... }});
#include "components/screen_theme.h"

#include <QComboBox>
#include <QIcon>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace oz {

template<typename T>
struct ModalDropdownItem {
    T value;
    QString label;
    QIcon icon = {}; // before the label: a project's dot, a person's initials
};

// What every ModalDropdown shares, whatever its item type.
class ModalDropdownBase : public QComboBox
{
    Q_OBJECT
public:
    explicit ModalDropdownBase(ScreenTheme theme, QWidget *parent);

protected:
    // Shows row `index` (-1 for none) without reporting it.
    void showRow(int index);
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

template<typename T>
struct ModalDropdownParams {
    std::optional<T> value;
    std::vector<ModalDropdownItem<T>> items;
    std::function<void(std::optional<T>)> onChanged;
};

template<typename T>
class ModalDropdown final : public ModalDropdownBase
{
public:
    explicit ModalDropdown(ModalDropdownParams<T> params, ScreenTheme theme = ScreenTheme::current(),
                           QWidget *parent = nullptr)
        : ModalDropdownBase(std::move(theme), parent)
        , m_params(std::move(params))
    {
        for (const ModalDropdownItem<T> &item : m_params.items)
            addItem(item.icon, item.label);
        showRow(rowOf(m_params.value));
        connect(this, &QComboBox::activated, this, [this](int index) {
            // The caller decides what is shown: the row goes back until it passes the value.
            showRow(rowOf(m_params.value));
            if (index >= 0 && index < int(m_params.items.size()) && m_params.onChanged)
                m_params.onChanged(m_params.items[std::size_t(index)].value);
        });
    }

    void setValue(std::optional<T> value)
    {
        m_params.value = std::move(value);
        showRow(rowOf(m_params.value));
    }

private:
    [[nodiscard]] int rowOf(const std::optional<T> &value) const
    {
        if (!value)
            return -1;
        const auto found = std::find_if(m_params.items.begin(), m_params.items.end(),
                                        [&value](const ModalDropdownItem<T> &item) { return item.value == *value; });
        return found == m_params.items.end() ? -1 : int(found - m_params.items.begin());
    }

    ModalDropdownParams<T> m_params;
};

} // namespace oz
