/*
 * Shows parsed CSV rows as cards and sends them off when the user agrees. The constructor turns
 * m_rows into models for the list, but the request in confirm() is made from m_rows itself.
 * confirm() locks the page through setBusy(), waits for the count, then either unlocks after a
 * failure or shows the success dialog and leaves. Back, cancel and success share closePage() as
 * their way out.
 */
#include "screens/materials/materials_preview_screen.h"

#include "components/busy_overlay.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/row_list_model.h"
#include "components/tinted_tile.h"
#include "components/toast/app_toast.h"
#include "components/toast/failure_toast.h"
#include "core/models/material_model.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/csv_alert_dialog.h"
#include "screens/materials/csv_import_steps.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/materials_preview_card_delegate.h"
#include "screens/materials/stock_page_bar.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace oz {
namespace {

using PreviewModel = RowListModel<MaterialModel, QString>;

QString previewCountText(qsizetype count, const QString &tail)
{
    return QString::number(count) + tail;
}

} // namespace

// Members are initialised in the order the header declares them, so m_rows and m_theme are filled
// before m_bar reads them. The count has to come from m_rows: the `rows` parameter has been moved
// from by then.
MaterialsPreviewScreen::MaterialsPreviewScreen(tk::Ref ref, std::vector<MaterialCsvRow> rows, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_rows(std::move(rows))
    , m_theme(std::move(theme))
    , m_bar(new StockPageBar({.title = QStringLiteral("Review Materials"),
                              .line = previewCountText(qsizetype(m_rows.size()), QStringLiteral(" materials ready to import")),
                              .onBack = [this] { closePage(); }},
                             m_theme))
    , m_list(new QListView)
    , m_cancel(new RoleButton(QStringLiteral("previewCancel"), QStringLiteral("Cancel"), ButtonRole::outlined, m_theme))
    , m_confirm(new RoleButton(QStringLiteral("previewConfirm"), QStringLiteral("Confirm Materials"), ButtonRole::primary, m_theme))
{
    setObjectName(QStringLiteral("materialsPreviewScreen"));

    auto *parsed = new TintedTile({.fill = colours::kSuccessSoft, .radius = radius::k10}, m_theme);
    parsed->setObjectName(QStringLiteral("parsedNote"));
    auto *parsedRow = new QHBoxLayout(parsed);
    parsedRow->setContentsMargins(space::k12, space::k10, space::k12, space::k10);
    parsedRow->setSpacing(space::k10);
    // Filled with the note's own colour, so the icon's square does not stand out from it.
    auto *check = new TintedTile({.fill = colours::kSuccessSoft, .radius = 0, .icon = materialIcons::kCheckCircle, .iconColour = colours::kSuccess,
                                  .iconSide = 20},
                                 m_theme);
    check->setFixedSize(20, 20);
    parsedRow->addWidget(check, 0, Qt::AlignTop);
    parsedRow->addWidget(plainParagraph(QStringLiteral("parsedText"),
                                        QStringLiteral("CSV file parsed successfully. Review the materials below before confirming."),
                                        type::bodySmall(), m_theme, colours::kSuccess),
                         1);

    // These models serve the cards alone; changing them would not change what confirm() sends.
    std::vector<MaterialModel> materials;
    materials.reserve(m_rows.size());
    for (const MaterialCsvRow &row : m_rows)
        materials.push_back(MaterialModel::create(row.name, row.description, row.measureType, row.minStockLevel));
    // The file's names are unique (repeats were refused), so they tell the rows apart.
    auto *model = new PreviewModel([](const MaterialModel &material) { return material.storedName(); },
                                   [](const MaterialModel &material) { return material.name(); }, m_list);
    model->setRows(materials);
    m_list->setObjectName(QStringLiteral("previewList"));
    m_list->setModel(model);
    // A view does not take ownership of its delegate, so the list is also made its parent and
    // deletes it.
    m_list->setItemDelegate(new MaterialsPreviewCardDelegate(m_theme, m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the view measure one row for the whole list. It holds because the delegate's sizeHint()
    // gives the same height whatever the row; cards of varying height would need it off.
    m_list->setUniformItemSizes(true);
    // With the viewport unfilled and the style transparent, the colour painted by paintEvent()
    // shows in the gaps between cards.
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));

    m_cancel->setButtonSize(ButtonSize::medium);
    m_cancel->setFullWidth(true);
    m_confirm->setButtonSize(ButtonSize::medium);
    m_confirm->setFullWidth(true);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { closePage(); });
    connect(m_confirm, &QAbstractButton::clicked, this, [this] { tk::launch(this, confirm()); });

    auto *bottom = new TintedTile({.fill = colours::kSurface, .radius = 0}, m_theme);
    bottom->setObjectName(QStringLiteral("previewActions"));
    auto *buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(space::k16, space::k12, space::k16, space::k16);
    buttons->setSpacing(space::k12);
    // Stretches of 1 and 2 share the width by thirds: of 300 points, 100 go to cancelling and 200
    // to confirming, unless a minimum size stands in the way.
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_confirm, 2);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_bar);
    // The margins belong to the note alone, so the list and the button strip reach the page's
    // edges.
    auto *noteHolder = new QVBoxLayout;
    noteHolder->setContentsMargins(space::k16, space::k16, space::k16, space::k12);
    noteHolder->addWidget(parsed);
    page->addLayout(noteHolder);
    page->addWidget(m_list, 1);
    page->addWidget(bottom);
}

void MaterialsPreviewScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

// Flag and widgets change together: confirm() tests m_busy, while the disabled bar and buttons
// keep the user from leaving or confirming again during the request.
void MaterialsPreviewScreen::setBusy(bool busy)
{
    m_busy = busy;
    m_cancel->setEnabled(!busy);
    m_confirm->setEnabled(!busy);
    m_bar->setEnabled(!busy);
}

QCoro::Task<> MaterialsPreviewScreen::confirm()
{
    // The flag is set before the first co_await, so a second call that arrives while the first is
    // waiting ends here and sends nothing.
    if (m_busy)
        co_return;
    setBusy(true);
    qsizetype created = 0;
    {
        // The overlay may be deleted while the request is awaited; QPointer then turns null, and
        // the check before dismiss() skips it.
        const QPointer<BusyOverlay> overlay = BusyOverlay::show(this);
        // Unlocks the page before the toast appears. m_rows is kept, so the same import can be
        // confirmed again.
        const tk::ErrorHandler failed = [this, toast = failureToast(CsvImportSteps::kFailed)](std::exception_ptr error) {
            setBusy(false);
            toast(error);
        };
        auto creating = CsvImportSteps::create(this, m_ref, m_rows, overlay);
        const std::optional<qsizetype> made = co_await tk::guardedCall(std::move(creating), failed);
        if (overlay)
            overlay->dismiss();
        // An empty optional means no count came back, and there is no success to report. A count
        // of 0 is still a value and goes on to the dialog.
        if (!made)
            co_return;
        created = *made;
    }
    // The message uses the count that came back from the request, which need not equal
    // m_rows.size().
    auto closing = tk::guarded(this, CsvDialogCard::open(this, new CsvAlertDialog({.icon = materialIcons::kCheckCircle,
                                                                                   .accent = colours::kSuccess,
                                                                                   .tint = colours::kSuccessSoft,
                                                                                   .title = QStringLiteral("Success!"),
                                                                                   .message = previewCountText(created, QStringLiteral(" materials imported successfully")),
                                                                                   .buttonLabel = QStringLiteral("Done")},
                                                                                  m_theme)));
    // However the dialog closes, the materials exist now: the review has nothing left to confirm.
    (void)co_await closing;
    // The success path does not call setBusy(false): the buttons stay locked until the page goes,
    // so the same rows cannot be sent twice.
    closePage();
}

// Does nothing when the page has no navigator above it, for instance when the widget is shown on
// its own.
void MaterialsPreviewScreen::closePage()
{
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        (void)navigator->pop();
}

} // namespace oz
