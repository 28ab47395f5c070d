/*
 * Offers the department filter as a combo box that is filled through render() and reports a choice
 * through the callback given at construction. Both paths run through the combo's index change
 * signal, so a flag held during render() tells the page's updates from the user's. The tint and
 * the chevron follow the current index, where 0 means that no department is chosen.
 */
#include "screens/people/employee_department_picker.h"

#include "components/app_icon.h"
#include "screens/people/employee_directory_rules.h"
#include "screens/people/people_tokens.h"

#include <QPainter>
#include <QPixmap>

namespace oz::people {
namespace {

QIcon employeeDeptDot(const QColor &colour)
{
    QPixmap dot(14, 14);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(3.5, 3.5, 7, 7));
    return QIcon(dot);
}

} // namespace

EmployeeDepartmentPicker::EmployeeDepartmentPicker(std::function<void(const QString &)> onChoose, ScreenTheme theme, QWidget *parent)
    : QComboBox(parent), m_onChoose(std::move(onChoose)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("employeeDepartmentPicker"));
    setFixedHeight(32);
    setMinimumWidth(170);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Filling and selecting inside render() emit this signal too. Without the flag, a render
        // would call back as if the user had chosen.
        if (!m_rendering && m_onChoose)
            m_onChoose(index >= 0 ? itemData(index).toString() : QStringLiteral("all"));
    });
    render({}, QStringLiteral("all"));
}

void EmployeeDepartmentPicker::render(const QStringList &departments, const QString &filter)
{
    m_rendering = true;
    // An unchanged list keeps its items and only the selection is renewed. The count test covers
    // the first call with an empty list: both lists are equal then, yet the "All departments"
    // entry must still be added.
    if (departments != m_departments || count() == 0) {
        m_departments = departments;
        clear();
        addItem(QStringLiteral("All departments"), QStringLiteral("all"));
        for (const QString &name : departments)
            addItem(employeeDeptDot(employeeDeptColor(name, m_theme)), name, name.toLower());
    }
    // Item values are lower case, so the filter is lowered to match. No match gives -1, which
    // falls back to entry 0.
    const int shown = findData(filter.toLower());
    setCurrentIndex(shown >= 0 ? shown : 0);
    m_rendering = false;
    const T t(m_theme);
    const bool chosen = currentIndex() > 0;
    setStyleSheet(QStringLiteral("QComboBox#employeeDepartmentPicker { border: 1px solid %1; border-radius: 8px; padding: 0 10px;"
                                 " background: %2; color: %3; }"
                                 " QComboBox#employeeDepartmentPicker::drop-down { border: none; width: 22px; }")
                      .arg((chosen ? t.blue() : t.slate200()).name(), (chosen ? t.blue50() : t.white()).name(),
                           (chosen ? t.blue() : t.ink()).name()));
}

void EmployeeDepartmentPicker::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    // The style sheet's frame leaves the drop-down without its arrow.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const T t(m_theme);
    paintAppIcon(painter, AppIcon::ChevronDown, QRectF(width() - 24, (height() - 14) / 2.0, 14, 14),
                 currentIndex() > 0 ? t.blue() : t.slate500());
}

} // namespace oz::people
