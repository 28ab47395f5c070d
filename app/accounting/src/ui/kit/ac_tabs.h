#pragma once
// Segmented tabs: a rounded track holding one segment per choice, the selected one raised.
// A tap on a segment reports its value, also when it is the one already selected; the page
// keeps the selection and sets it again. On a phone the track scrolls sideways when it is wider
// than the window.
//
//   auto *tabs = new AcTabs<Status>({{Status::all, "All"}, {Status::draft, "Draft"}},
//                                   [this](const Status &status) { m_notifier.setStatus(status); });
//   tabs->setSelected(state.status);
#include "accounting/src/ui/kit/ac_tab_item.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QHBoxLayout;
class QScrollArea;

namespace oz::accounting {

class AcPhoneWatch;

// The tabs by position; AcTabs below gives them values.
class AcTabsBase : public QWidget
{
public:
    AcTabsBase(const std::vector<QString> &labels, std::function<void(int)> onTapped, QWidget *parent = nullptr);

    void setSelectedIndex(std::optional<int> index);
    [[nodiscard]] std::optional<int> selectedIndex() const { return m_selected; }

    [[nodiscard]] QSize sizeHint() const override;

private:
    void arrange(bool phone);

    QWidget *m_track;
    QScrollArea *m_scroll;
    std::vector<QWidget *> m_segments;
    std::optional<int> m_selected;
    AcPhoneWatch *m_phone;
};

template<class T>
using AcTabs = AcValueTabs<AcTabsBase, T>;

} // namespace oz::accounting
