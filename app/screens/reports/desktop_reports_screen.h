#pragma once
// The material consumption reports: the shell's reports view and the phone layout's pushed
// "Reports" page. The page holds the session's Ref. As it opens it asks the material holder to
// load the materials and then the stock transactions, and once that load's phase says loaded it
// computes the report on this computer; a change of period or filter computes it again from what
// is held, with no request. New held data moves only the top bar's lists: the report follows the
// load and the choices. Below the top bar it shows the placeholder until the first report, then
// the report body, the empty view when nothing was taken out of stock, or, when the load failed
// with no stock movement held, the holder's error with "Try again".
#include "components/screen_theme.h"
#include "core/models/material_model.h"
#include "core/models/material_reports.h"
#include "core/models/project_row.h"
#include "screens/reports/material_lookups.h"
#include "states/material_state.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

namespace oz {

class ReportsTopbar;

class DesktopReportsScreen final : public QWidget
{
    Q_OBJECT
public:
    enum class Face { skeleton, body, empty, loadError };

    explicit DesktopReportsScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~DesktopReportsScreen() override;

    // The three look-ups over the material list of the moment.
    [[nodiscard]] QRgb matColor(const QString &materialId) const;
    [[nodiscard]] QString matName(const QString &materialId) const;
    [[nodiscard]] QString matUnit(const QString &materialId) const;
    [[nodiscard]] MaterialLookups lookups() const;
    // The name of a held project for the largest jobs, "Unknown Project" for an id none has.
    [[nodiscard]] QString projectName(const QString &projectId) const;

    // What the page shows, for tests.
    [[nodiscard]] Face face() const { return m_face; }
    [[nodiscard]] const ReportsData &report() const { return m_report; }
    [[nodiscard]] ConsumptionPeriod period() const { return m_period; }
    [[nodiscard]] ReportsTopbar *topbar() const { return m_topbar; }
    [[nodiscard]] QWidget *content() const { return m_content; }

    void choosePeriod(ConsumptionPeriod period);
    void chooseMaterial(const QString &materialId);
    void chooseProject(const QString &projectId);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void loadStock();
    void onMaterials(const MaterialState &state);
    void recompute();
    void renderTopbar();
    void showFace();
    [[nodiscard]] Face faceNow() const;

    tk::Ref m_ref;
    ScreenTheme m_theme;
    ConsumptionPeriod m_period = ConsumptionPeriod::months12;
    QString m_materialFilter = kAllItemsValue;
    QString m_projectFilter = kAllItemsValue;
    ReportsData m_report;
    // What the holders last handed over.
    std::vector<MaterialModel> m_materials;
    std::vector<StockTransaction> m_transactions;
    LoadPhase m_stock;
    std::vector<ProjectRow> m_projects;
    ReportsTopbar *m_topbar;
    QPointer<QWidget> m_content;
    Face m_face = Face::skeleton;
    int m_shownReport = -1; // which computed report the content shows
    int m_computed = 0;
};

} // namespace oz
