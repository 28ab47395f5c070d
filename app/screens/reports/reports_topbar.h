#pragma once
// The bar across the top of the material reports: a chart icon, "Material Reports" over
// "Consumption analysis for your print team", and the period, material and project dropdowns
// (blue, violet and green). The period is never tinted; a filter is tinted while it holds an id.
#include "components/screen_theme.h"
#include "core/models/material_model.h"
#include "core/models/material_reports.h"
#include "core/models/project_row.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace oz {

class FilterDropdown;

class ReportsTopbar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 58;
    static inline const QString kAllMaterials = QStringLiteral("All materials");
    static inline const QString kAllProjects = QStringLiteral("All projects");

    struct Actions {
        std::function<void(ConsumptionPeriod)> period;
        std::function<void(const QString &)> material;
        std::function<void(const QString &)> project;
    };

    struct Inputs {
        ConsumptionPeriod period = ConsumptionPeriod::months12;
        QString materialFilter = kAllItemsValue;
        QString projectFilter = kAllItemsValue;
        std::vector<MaterialModel> materials;
        std::vector<ProjectRow> projects;
    };

    ReportsTopbar(Actions actions, ScreenTheme theme, QWidget *parent = nullptr);

    void render(const Inputs &inputs);
    [[nodiscard]] FilterDropdown *periodDropdown() const { return m_period; }
    [[nodiscard]] FilterDropdown *materialDropdown() const { return m_material; }
    [[nodiscard]] FilterDropdown *projectDropdown() const { return m_project; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    FilterDropdown *m_period;
    FilterDropdown *m_material;
    FilterDropdown *m_project;
};

} // namespace oz
