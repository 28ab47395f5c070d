#pragma once
// The small rounded badge that shows one value out of a fixed set, each value with its own text
// and background colour: the task card's priority. It only displays. Painted by the views that
// show it; the card eases its colours when the value it is given changes.
//
//   const auto &option = priorityPill().optionFor(task.priority);
//   SelectionPill::paint(painter, at, formatTitle(textForm(task.priority)), theme(option.ink), theme(option.fill));
#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <algorithm>
#include <stdexcept>
#include <vector>

class QPainter;

namespace oz {

// The title of an enumerated value's text form: what follows its last full stop, a space between
// each lower-case letter and a capital after it, the first letter upper-cased ("TaskPriority.high"
// is "High", "waitingApproval" is "Waiting Approval").
[[nodiscard]] QString formatTitle(const QString &value);

template<class T>
struct SelectionPillOptions {
    struct Option {
        T value;
        quint32 ink;  // light-look ARGB, toned when painted
        quint32 fill;
    };
    std::vector<Option> options;

    // The first option of the value; the list holds one for every value the pill is given.
    [[nodiscard]] const Option &optionFor(const T &value) const
    {
        const auto found = std::find_if(options.begin(), options.end(), [&](const Option &option) { return option.value == value; });
        if (found == options.end())
            throw std::logic_error("SelectionPill: no option for the value");
        return *found;
    }
};

namespace SelectionPill {

inline constexpr int kEaseMs = 150;

[[nodiscard]] QSizeF size(const QString &title);
// The badge with its top left at `at`: the title bold in `ink` on `fill`, a white ring.
void paint(QPainter &painter, const QPointF &at, const QString &title, const QColor &ink, const QColor &fill, const QColor &ring);

} // namespace SelectionPill

} // namespace oz
