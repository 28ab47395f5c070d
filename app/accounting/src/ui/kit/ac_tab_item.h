#pragma once
// One choice of a row of tabs, and the tabs of values built on tabs of positions: both kinds
// of tabs (AcTabs, AcPivotTabs) paint positions, while pages keep and hear values.
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace oz::accounting {

template<class T>
struct AcTabItem {
    T value;
    QString label;
};

// `Base` takes the labels and a callback of the tapped position.
template<class Base, class T>
class AcValueTabs final : public Base
{
public:
    AcValueTabs(const std::vector<AcTabItem<T>> &items, std::function<void(const T &)> onChanged, QWidget *parent = nullptr)
        : Base(labelsOf(items), [this, onChanged](int index) { onChanged(m_values.at(std::size_t(index))); }, parent)
    {
        for (const AcTabItem<T> &item : items)
            m_values.push_back(item.value);
    }

    // No value, or a value of no tab: none is selected.
    void setSelected(const std::optional<T> &value)
    {
        std::optional<int> index;
        for (std::size_t each = 0; value && !index && each < m_values.size(); ++each)
            if (m_values[each] == *value)
                index = int(each);
        this->setSelectedIndex(index);
    }

private:
    [[nodiscard]] static std::vector<QString> labelsOf(const std::vector<AcTabItem<T>> &items)
    {
        std::vector<QString> labels;
        for (const AcTabItem<T> &item : items)
            labels.push_back(item.label);
        return labels;
    }

    std::vector<T> m_values;
};

} // namespace oz::accounting
