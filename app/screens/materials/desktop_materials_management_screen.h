#pragma once
// The desktop workspace of the stock materials: a header with the count and the actions
// "Reports", "Import CSV" and "Add material"; a toolbar of stock tabs, search and type picker;
// the table of the filtered and sorted materials (or its placeholder, empty or error view);
// and at the right a drawer with one material's details, its edit form or a new material's
// form. At 700 points or less the drawer covers the whole page, and a back request while it is
// open goes back inside it. The page holds the session's Ref: it listens to the material
// holder, keeps its own view state (MaterialsViewState), renders in place and sends its
// intents to the holder. Each build is a fresh view state with a fresh load.
#include "components/screen_theme.h"
#include "screens/materials/materials_view_state.h"
#include "states/load_phase.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class QStackedWidget;
class QVariantAnimation;

namespace oz {

class MaterialSideDrawer;
class MaterialsMessage;
class MaterialsPageHeader;
class MaterialsSkeleton;
class MaterialsTable;
class MaterialsToolbar;

class DesktopMaterialsManagementScreen final : public QWidget
{
    Q_OBJECT
public:
    enum class Face { skeleton, table, empty, noMatch, loadError };
    static constexpr int kPhoneWidth = 700;
    static constexpr int kPhoneSlideMs = 220;
    static inline const QString kLoadFailed = QStringLiteral("Couldn't load materials");
    static inline const QString kDeleted = QStringLiteral("Material deleted successfully");

    DesktopMaterialsManagementScreen(tk::Ref ref, std::function<void()> onOpenReports, ScreenTheme theme = ScreenTheme::current(),
                                     QWidget *parent = nullptr);
    ~DesktopMaterialsManagementScreen() override;

    // What the page shows, for tests.
    [[nodiscard]] const MaterialsViewState &viewState() const { return m_state; }
    [[nodiscard]] Face face() const { return m_face; }
    [[nodiscard]] bool isCompact() const { return m_compact; }
    [[nodiscard]] const std::vector<MaterialModel> &visible() const { return m_visible; }
    [[nodiscard]] MaterialsPageHeader *header() const { return m_header; }
    [[nodiscard]] MaterialsToolbar *toolbar() const { return m_toolbar; }
    [[nodiscard]] MaterialsTable *table() const { return m_table; }
    [[nodiscard]] MaterialSideDrawer *drawer() const { return m_drawer; }
    // The panel the drawer shows (wide or phone), or none.
    [[nodiscard]] QWidget *panel() const;

    // The edit form's delete action: asks, then deletes the selected material.
    void showDeleteDialog();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void load();
    QCoro::Task<> deleteSelected();
    // A table row's "Receive batch": the receive dialog, then a reload.
    void showQuickStockInDialog(const MaterialModel &material);
    QCoro::Task<> receiveFromRow(MaterialModel material, double quantity, std::optional<QString> notes);

    void setState(MaterialsViewState next);
    // The back request of the phone layout; false when the page lets it leave.
    bool takeBack();

    void render();
    void renderContent();
    void renderDrawer();
    void placeBody();
    [[nodiscard]] QWidget *buildPanel();

    tk::Ref m_ref;
    std::function<void()> m_onOpenReports;
    ScreenTheme m_theme;
    std::vector<MaterialModel> m_materials; // the holder's list as last published
    LoadPhase m_phase; // of the material list, as its holder last published it
    MaterialsViewState m_state;
    std::vector<MaterialModel> m_visible;
    QString m_panelKey;
    bool m_compact = false;
    Face m_face = Face::skeleton;

    MaterialsPageHeader *m_header;
    MaterialsToolbar *m_toolbar;
    QWidget *m_body;
    QStackedWidget *m_faces;
    MaterialsSkeleton *m_skeleton;
    MaterialsTable *m_table;
    MaterialsMessage *m_empty;
    MaterialsMessage *m_noMatch;
    MaterialsMessage *m_error;
    MaterialSideDrawer *m_drawer;
    QWidget *m_phoneDrawer;
    QPointer<QWidget> m_phonePanel;
    bool m_phoneOpening = false;
    QVariantAnimation *m_phoneSlide;
};

} // namespace oz
