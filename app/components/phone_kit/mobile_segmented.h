#pragma once
// The phone kit's segmented control over the values of one type: one segment per entry of
// `segments`, in order, the one whose value equals `value` selected (none when no value does),
// `onChanged` given the value of a picked segment. It shows `value` until its owner sets
// another one with setValue.
//
//   auto *modes = new MobileSegmented<ViewMode>(mode, {{ViewMode::list, "List"}, {ViewMode::board, "Board"}},
//                                               [this](const ViewMode &picked) { setViewMode(picked); }, theme);
#include "components/phone_kit/segmented_control.h"

#include <utility>
#include <vector>

namespace oz {

template<typename T>
class MobileSegmented final : public SegmentedControl
{
public:
    using Segments = std::vector<std::pair<T, QString>>;

    MobileSegmented(const T &value, Segments segments, std::function<void(const T &)> onChanged, ScreenTheme theme = ScreenTheme::current(),
                    QWidget *parent = nullptr)
        : SegmentedControl(labelsOf(segments), indexOf(segments, value),
                           [this](int index) {
                               if (m_onChanged)
                                   m_onChanged(m_segments.at(static_cast<std::size_t>(index)).first);
                           },
                           std::move(theme), parent),
          m_segments(std::move(segments)), m_onChanged(std::move(onChanged))
    {
    }

    void setValue(const T &value) { setSelected(indexOf(m_segments, value)); }

private:
    static QStringList labelsOf(const Segments &segments)
    {
        QStringList labels;
        for (const auto &segment : segments)
            labels << segment.second;
        return labels;
    }

    static std::optional<int> indexOf(const Segments &segments, const T &value)
    {
        for (std::size_t i = 0; i < segments.size(); ++i)
            if (segments[i].first == value)
                return static_cast<int>(i);
        return std::nullopt;
    }

    Segments m_segments;
    std::function<void(const T &)> m_onChanged;
};

} // namespace oz
