#pragma once
// The uses of stock recorded on a task, one row each in the server's order: the item's name over
// its sku, who recorded it, the day and the note; the quantity and unit over the row's cost; a
// remove button for users who may record. Under the rows, for users who may see costs, the
// "Material cost" footer. It shows what it is given and reports which record to remove.
#include "components/screen_theme.h"
#include "core/models/task_materials.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace oz {

class MaterialUsageList final : public QWidget
{
    Q_OBJECT
public:
    explicit MaterialUsageList(std::function<void(const MaterialUsageRecord &)> remove, ScreenTheme theme = ScreenTheme::current(),
                               QWidget *parent = nullptr);

    void render(const TaskMaterials &materials);

private:
    [[nodiscard]] QWidget *rowOf(const MaterialUsageRecord &record, const TaskMaterials &materials);

    std::function<void(const MaterialUsageRecord &)> m_remove;
    ScreenTheme m_theme;
    QVBoxLayout *m_rows;
    std::optional<TaskMaterials> m_shown;
};

} // namespace oz
