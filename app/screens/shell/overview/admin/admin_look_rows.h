#pragma once
// The rows of an admin panel as a list of looks: plain values made from the records (colours as
// their light values, toned when painted, so a change of look repaints them right), each
// painted by one function. A panel's file gives its look, its painter and, where rows differ
// in height or carry a tip, those functions too.
#include "screens/shell/overview/admin/admin_panel.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace oz {

// The looks of the first `limit` records, in order.
template <typename Record, typename MakeLook>
[[nodiscard]] auto adminFirstLooks(const std::vector<Record> &records, std::size_t limit, MakeLook makeLook)
{
    std::vector<std::decay_t<decltype(makeLook(records.front()))>> looks;
    const std::size_t shown = std::min(records.size(), limit);
    looks.reserve(shown);
    for (std::size_t i = 0; i < shown; ++i)
        looks.push_back(makeLook(records[i]));
    return looks;
}

template <typename Look>
class AdminLookRows final : public AdminPanel::Rows
{
public:
    using Paint = void (*)(QPainter &, const QRectF &, const Look &, const ScreenTheme &);
    using Height = int (*)(const Look &, int width);
    using Tip = QString (*)(const Look &, const QRectF &, const QPointF &);

    AdminLookRows(std::vector<Look> looks, int height, Paint paint, Tip tip = nullptr)
        : m_looks(std::move(looks)), m_fixedHeight(height), m_paint(paint), m_tip(tip)
    {
    }
    AdminLookRows(std::vector<Look> looks, Height height, Paint paint)
        : m_looks(std::move(looks)), m_height(height), m_paint(paint)
    {
    }

    [[nodiscard]] const std::vector<Look> &looks() const { return m_looks; }
    [[nodiscard]] int count() const override { return int(m_looks.size()); }
    [[nodiscard]] int heightOf(int row, int width) const override
    {
        return m_height ? m_height(m_looks[std::size_t(row)], width) : m_fixedHeight;
    }
    void paint(QPainter &painter, const QRectF &box, int row, const ScreenTheme &theme) const override
    {
        m_paint(painter, box, m_looks[std::size_t(row)], theme);
    }
    [[nodiscard]] QString toolTipAt(int row, const QRectF &box, const QPointF &at) const override
    {
        return m_tip ? m_tip(m_looks[std::size_t(row)], box, at) : QString();
    }

private:
    std::vector<Look> m_looks;
    int m_fixedHeight = 0;
    Height m_height = nullptr;
    Paint m_paint;
    Tip m_tip = nullptr;
};

} // namespace oz
