/*
 * Builds one form in the variants its mode calls for and runs its save as a coroutine. The
 * constructor fixes the mode first, because the bar, the form and the bottom bar are all built
 * from it. save() starts saveEntry(), which checks the inputs, creates a typed material, records
 * the movement through the material notifier, pushes the transaction page, waits for it to close
 * and then pops the form with the quantity. m_saving keeps a second save from starting meanwhile.
 * The busy overlay is separate and follows the notifier's own loading flag.
 */
#include "screens/materials/stock_entry_screen.h"

#include "components/busy_overlay.h"
#include "components/form_kit/modal_input.h"
#include "components/form_kit/modal_textarea.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "components/toast/app_toast.h"
#include "core/args/route_names.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "notifiers/material_notifier.h"
#include "providers/material_provider.h"
#include "screens/materials/barcode_scan_screen.h"
#include "screens/materials/barcode_scanner.h"
#include "screens/materials/drawer_scroll_area.h"
#include "screens/materials/material_form_rules.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/material_stock.h"
#include "screens/materials/stock_entry_bottom_bar.h"
#include "screens/materials/stock_entry_checkout_screen.h"
#include "screens/materials/stock_entry_field.h"
#include "screens/materials/stock_icons.h"
#include "screens/materials/stock_page_bar.h"
#include "screens/materials/stock_scan_button.h"
#include "states/load_phase.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace oz {

namespace {

// The same height as the note's limit on the transaction page, but the two constants are
// independent.
constexpr int kStockEntryDescriptionLines = 4;

// The toast of a movement that was not saved; the screen may be saved again.
tk::ErrorHandler stockEntryFailure(bool *saving)
{
    // The handler keeps the address of the screen's flag, so it must not run once the screen is
    // gone. Without the reset, save() would ignore every press after a failure.
    return [saving](std::exception_ptr error) {
        *saving = false;
        AppToast::error(QStringLiteral("Failed: ") + tk::describeError(error));
    };
}

} // namespace

std::unique_ptr<StockEntryScreen> StockEntryScreen::stockin(tk::Ref ref, std::optional<MaterialModel> material, ScreenTheme theme)
{
    // A stock in draws from no batch, so no transaction is passed. The screen gets no parent here;
    // the returned pointer owns it.
    return std::make_unique<StockEntryScreen>(std::move(ref), std::move(material), std::nullopt, true, std::move(theme));
}

// The parameter `material` has been moved from by the time the manual flag and the mode are set,
// so both ask m_material. That works because m_material is declared before them.
StockEntryScreen::StockEntryScreen(tk::Ref ref, std::optional<MaterialModel> material, std::optional<StockTransaction> transaction,
                                   bool isStockIn, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_material(std::move(material))
    , m_transaction(std::move(transaction))
    , m_isStockIn(isStockIn)
    , m_theme(std::move(theme))
    , m_isManualEntry(!m_material)
    , m_mode(stockEntryModeOf(isStockIn, m_material.has_value()))
{
    setObjectName(QStringLiteral("stockEntryScreen"));
    // Without a material, m_measureType keeps its default as the dropdown's first value and the
    // description comes from the input.
    if (m_material) {
        m_measureType = m_material->measureType;
        // Stock in shows the material's own description, stock out the note of the batch drawn
        // from.
        const std::optional<QString> shown = m_isStockIn ? m_material->description : (m_transaction ? m_transaction->notes : std::nullopt);
        m_description = shown.value_or(QStringLiteral("No Description"));
    }

    std::vector<StockPageBar::Action> actions;
    if (m_isStockIn)
        actions.push_back({.objectName = QStringLiteral("scanOutButton"),
                           .drawing = stockIcons::kUpload,
                           .toolTip = QStringLiteral("Scan a batch to stock out"),
                           .onTap = [this] { openScanner(false); },
                           .ink = kStockOutAccent});
    m_bar = new StockPageBar({.title = m_isStockIn ? QStringLiteral("Stock In") : QStringLiteral("Stock out"),
                              .line = stockEntryBarLine(m_mode),
                              .onBack = [this] { close(std::nullopt); },
                              .actions = std::move(actions)},
                             m_theme);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(space::k16, space::k16, space::k16, space::k24);
    column->setSpacing(space::k16);
    if (m_isStockIn)
        column->addWidget(buildScanNote());
    column->addWidget(buildForm());
    column->addStretch(1);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_bar);
    // The stretch gives the scroll area all the height that is left, so the top and bottom bars
    // stay in place while the form scrolls.
    page->addWidget(drawerScrollArea(QStringLiteral("stockEntryScroll"), body, m_theme), 1);
    page->addWidget(buildBottomBar());

    // Only the loading flag is followed; saveEntry() reads the list and its phase when it needs
    // them.
    m_ref.select(materialNotifierProvider, &MaterialState::isLoading, this, [this](bool loading) { followBusy(loading); });
}

QWidget *StockEntryScreen::buildScanNote()
{
    auto *note = new QWidget;
    note->setObjectName(QStringLiteral("barcodeNote"));
    auto *row = new QHBoxLayout(note);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k12);

    auto *box = new TintedTile({.fill = colours::kPrimarySoft, .radius = radius::k12}, m_theme);
    auto *boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(space::k12, space::k12, space::k12, space::k12);
    boxRow->setSpacing(space::k8);
    auto *icon = new TintedTile({.fill = 0x00000000, .radius = 0, .icon = materialIcons::kInfo, .iconColour = colours::kPrimary, .iconSide = 20}, m_theme);
    // The fixed size and the top alignment keep the icon beside the first line when the note
    // wraps.
    icon->setFixedSize(20, 20);
    boxRow->addWidget(icon, 0, Qt::AlignTop);
    boxRow->addWidget(plainParagraph(QStringLiteral("barcodeNoteText"), QStringLiteral("A unique barcode will be generated for this stock entry"),
                                     type::bodySmall(), m_theme, colours::kPrimaryHover),
                      1);
    row->addWidget(box, 1);

    auto *scan = stockScanButton(QStringLiteral("scanInButton"), QStringLiteral("Scan a material's barcode"), m_theme);
    connect(scan, &QAbstractButton::clicked, this, [this] { openScanner(true); });
    // Set only here, and the note is built only for stock in, so the pointer stays null for stock
    // out.
    m_scanIn = scan;
    row->addWidget(scan, 0, Qt::AlignVCenter);
    return note;
}

QWidget *StockEntryScreen::shownValue(const QString &objectName, const QString &text, const QFont &font)
{
    QLabel *label = plainParagraph(objectName, text, font, m_theme, colours::kInk);
    // Lets the user select and copy a value that cannot be edited.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QWidget *StockEntryScreen::buildForm()
{
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k16);

    auto *heading = new QVBoxLayout;
    heading->setSpacing(space::k4);
    heading->addWidget(plainLineLabel(QStringLiteral("formHeading"), QStringLiteral("Material Information"), AppFonts::ui(17, 700), m_theme, colours::kInk));
    heading->addWidget(plainParagraph(QStringLiteral("formSubtitle"), stockEntrySubtitle(m_mode), type::bodySmall(), m_theme, colours::kInkMuted));
    column->addLayout(heading);

    // Either branch below fills these with inputs or with plain labels, so the fields after them
    // are built the same way for every mode.
    QWidget *name = nullptr;
    QWidget *description = nullptr;
    QWidget *measure = nullptr;
    // Only this branch creates the name, description and measure inputs. Elsewhere their members
    // stay null, so code shared by the modes must test them before use.
    if (m_isManualEntry) {
        m_nameInput = new ModalInput(QStringLiteral("Enter material type"), m_theme);
        m_nameInput->setObjectName(QStringLiteral("nameInput"));
        connect(m_nameInput, &QLineEdit::returnPressed, this, &StockEntryScreen::save);
        name = m_nameInput;
        auto *textarea = new ModalTextarea(QStringLiteral("Describe material specifications, color, brand, etc."), m_theme);
        textarea->setObjectName(QStringLiteral("descriptionInput"));
        textarea->setVisibleLines(kStockEntryDescriptionLines);
        m_descriptionInput = textarea;
        description = textarea;
        std::vector<ModalDropdownItem<MeasureType>> items;
        for (const MeasureType type : kMeasureTypes)
            items.push_back({type, getMeasureTypeDisplayName(type)});
        m_measureInput = new ModalDropdown<MeasureType>(
            {.value = m_measureType, .items = std::move(items), .onChanged = [this](std::optional<MeasureType> type) {
                 // An empty choice is ignored, so m_measureType keeps the last type picked.
                 if (type)
                     chooseMeasureType(*type);
             }},
            m_theme);
        m_measureInput->setObjectName(QStringLiteral("measureTypeInput"));
        measure = m_measureInput;
    } else {
        name = shownValue(QStringLiteral("nameText"), m_material->name(), AppFonts::ui(20, 700));
        description = shownValue(QStringLiteral("descriptionText"), m_description, type::body());
        measure = shownValue(QStringLiteral("measureTypeText"), getMeasureTypeDisplayName(m_measureType), type::heading());
    }
    // The mark appears only when the name is typed, which is also the only case where validate()
    // checks it.
    m_nameField = new StockEntryField({.objectName = QStringLiteral("nameField"), .caption = QStringLiteral("Material Type"),
                                       .requiredMark = m_isManualEntry, .child = name},
                                      m_theme);
    // No mark in any mode: a description left empty is accepted and saved as none.
    m_descriptionField = new StockEntryField({.objectName = QStringLiteral("descriptionField"), .caption = QStringLiteral("Description"),
                                              .child = description},
                                             m_theme);
    m_measureField = new StockEntryField({.objectName = QStringLiteral("measureTypeField"), .caption = QStringLiteral("Measure Type"),
                                          .requiredMark = m_isManualEntry, .child = measure},
                                         m_theme);
    m_quantityInput = new ModalInput(QStringLiteral("0.00"), m_theme);
    m_quantityInput->setObjectName(QStringLiteral("quantityInput"));
    // This is a hint to on-screen keyboards and does not restrict what a hardware keyboard types
    // or what is pasted, so validate() still has to check the text.
    m_quantityInput->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(m_quantityInput, &QLineEdit::returnPressed, this, &StockEntryScreen::save);
    // The star is part of the caption, so it shows in every mode and in the caption's colour,
    // unlike the separate red mark of the other fields.
    m_quantityField = new StockEntryField({.objectName = QStringLiteral("quantityField"), .caption = QStringLiteral("Quantity*"),
                                           .child = m_quantityInput},
                                          m_theme);
    column->addWidget(m_nameField);
    column->addWidget(m_descriptionField);
    auto *row = new QHBoxLayout;
    row->setSpacing(space::k12);
    // Aligned to the top so that the two fields stay level when only one of them shows an error.
    row->addWidget(m_measureField, 3, Qt::AlignTop);
    // The quantity gets 2 parts against 3 beside the dropdown, but 1 against 3 beside plain text:
    // of 400 free pixels, about 160 or 100.
    row->addWidget(m_quantityField, m_isManualEntry ? 2 : 1, Qt::AlignTop);
    column->addLayout(row);
    return form;
}

QWidget *StockEntryScreen::buildBottomBar()
{
    auto *bar = new StockEntryBottomBar(m_theme);
    QHBoxLayout *row = bar->row();
    m_cancel = new RoleButton(QStringLiteral("cancelButton"), QStringLiteral("Cancel"), ButtonRole::outlined, m_theme);
    m_cancel->setButtonSize(ButtonSize::large);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { close(std::nullopt); });
    m_save = new RoleButton(QStringLiteral("saveButton"), m_isStockIn ? QStringLiteral("Add to Stock") : QStringLiteral("Add Stock out"),
                            ButtonRole::primary, m_theme);
    m_save->setButtonSize(ButtonSize::large);
    // Both variants use the primary role; stock out only replaces its colour.
    if (!m_isStockIn)
        m_save->setAccent(kStockOutAccent);
    connect(m_save, &QAbstractButton::clicked, this, &StockEntryScreen::save);
    row->addWidget(m_cancel, 1);
    row->addWidget(m_save, 2);
    return bar;
}

// Serves the dropdown's callback and outside callers alike. The member is what gets saved; the
// dropdown is only brought in line with it, and is absent when the material is known.
void StockEntryScreen::chooseMeasureType(MeasureType type)
{
    m_measureType = type;
    if (m_measureInput)
        m_measureInput->setValue(type);
}

bool StockEntryScreen::validate()
{
    bool passed = true;
    // Each check runs even after an earlier one failed, so all messages appear together. A field
    // that passes is given an empty optional, which removes its message from the previous attempt.
    // The error is tested before it is moved into the field.
    const auto check = [&passed](StockEntryField *field, std::optional<QString> error) {
        passed = passed && !error;
        field->setError(std::move(error));
    };
    if (m_isManualEntry)
        check(m_nameField, materialTypeError(m_nameInput->text()));
    check(m_quantityField, stockQuantityError(m_quantityInput->text()));
    return passed;
}

void StockEntryScreen::save()
{
    // The button and the Enter key in the name and quantity inputs all arrive here. saveEntry()
    // sets the flag before its first co_await, so a second press during a running save finds it
    // set.
    if (!m_saving)
        tk::launch(this, saveEntry());
}

QCoro::Task<> StockEntryScreen::saveEntry()
{
    // validate() does not touch this field, so a conflict message from an earlier attempt would
    // otherwise stay after the user has changed the name or the type.
    if (m_isManualEntry)
        m_measureField->setError(std::nullopt);
    if (!validate()) {
        // The flag is not set yet, so this exit has nothing to undo.
        AppToast::warning(kFillRequired);
        co_return;
    }
    // The name, description and quantity are copied before the first wait, so later edits in the
    // inputs do not change what is recorded.
    const QString name = m_isManualEntry ? m_nameInput->text().trimmed() : m_material->name();
    const QString description = m_isManualEntry ? m_descriptionInput->toPlainText().trimmed() : m_description;
    // The text has already passed validate(); the 0 only fills in for an empty result.
    const double quantity = readDecimal(m_quantityInput->text()).value_or(0);
    MaterialNotifier &holder = m_ref.notifier(materialNotifierProvider);
    m_saving = true;
    if (m_isManualEntry) {
        // A typed name of a kept material takes the stock in its measure and is never created
        // again: the check needs the list, so a form opened before it came in loads it first.
        if (m_ref.read(materialNotifierProvider).listPhase.kind != LoadPhase::Kind::loaded) {
            auto listing = tk::guarded(this, holder.fetchMaterials());
            co_await listing;
        }
        // The state is read again here instead of being kept from the check above, because the
        // fetch may just have filled the list. For example, a typed name that is kept in running
        // meters stops the save when another type is chosen.
        if (std::optional<QString> conflict = measureTypeConflict(name, m_measureType, m_ref.read(materialNotifierProvider).materials)) {
            // This exit does not pass through the error handler, so it must release the flag
            // itself.
            m_saving = false;
            m_measureField->setError(std::move(conflict));
            co_return;
        }
    }

    const tk::ErrorHandler failed = stockEntryFailure(&m_saving);
    // Starts as the known material; a manual entry replaces it with the one the notifier returns,
    // whose id the stock in below needs.
    std::optional<MaterialModel> material = m_material;
    if (m_isManualEntry) {
        // An empty description is passed on as none, not as an empty text.
        const MaterialModel typed = MaterialModel::create(name, description.isEmpty() ? std::nullopt : std::optional(description), m_measureType);
        auto creating = tk::guarded(this, holder.createMaterial(typed));
        material = co_await tk::guardedCall(std::move(creating), failed);
        // No material means that the creation failed. Releasing the flag and showing the toast are
        // the handler's work, so nothing is left to do here, and no stock is recorded.
        if (!material)
            co_return;
    }
    std::optional<StockTransaction> recorded;
    // Stock in is recorded against the material's id, stock out against the barcode of the batch
    // drawn from.
    if (m_isStockIn) {
        auto recording = tk::guarded(this, holder.stockIn(material->id.value_or(QString()), quantity));
        recorded = co_await tk::guardedCall(std::move(recording), failed);
    } else {
        const QString batch = m_transaction ? m_transaction->barcode.value_or(QString()) : QString();
        auto recording = tk::guarded(this, holder.stockOut(batch, quantity));
        recorded = co_await tk::guardedCall(std::move(recording), failed);
    }
    if (!recorded)
        co_return;

    // Looked up after the waits, so it reflects where the form is now. Without a navigator the
    // transaction page is skipped and the form is still reset below.
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (navigator) {
        // For stock in no code is passed, so the page falls back to the barcode of the transaction
        // just recorded. For stock out it gets the code of the batch that was drawn from.
        const std::optional<QString> batchBarcode = m_isStockIn || !m_transaction ? std::nullopt : m_transaction->barcode;
        auto *details = new StockEntryDetailsScreen(*recorded, name, m_measureType, batchBarcode, m_theme);
        // Waits until the transaction page is closed; its result is not used. m_saving stays set
        // all the while, so the form underneath cannot record the movement a second time.
        auto shown = tk::guarded(this, navigator->push(details, routes::kStockCheckout));
        (void)co_await shown;
    }
    m_saving = false;
    // The opener receives the quantity as the page's result: a text of "2.5" gives 2.5. The lines
    // after this still use the inputs, so the pop must not delete the form on the spot.
    close(quantity);
    if (m_nameInput)
        m_nameInput->clear();
    if (m_descriptionInput)
        m_descriptionInput->clear();
    // Should the form stay open, because there is no navigator or it is not the top page, the
    // emptied quantity makes the next save fail its check instead of repeating the movement.
    m_quantityInput->clear();
}

CameraPermission StockEntryScreen::requestCameraPermission()
{
    return BarcodeScanner::requestPermission();
}

void StockEntryScreen::openScanner(bool stockIn)
{
    // Asked only on the way to the stock-out scanner.
    if (!stockIn)
        (void)requestCameraPermission();
    tk::Navigator *navigator = tk::Navigator::of(this);
    // Only the page on top may be replaced. A second tap after the scanner has taken over finds
    // another current page and does nothing, and so does a tap while the transaction page is in
    // front.
    if (!navigator || navigator->currentPage() != this)
        return;
    (void)navigator->pushReplacement({.page = new BarcodeScanScreen(m_ref, stockIn, m_theme),
                                      .name = stockIn ? routes::kBarcodeScanIn : routes::kBarcodeScanOut});
}

void StockEntryScreen::close(std::optional<double> quantity)
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!navigator)
        return;
    // With a quantity the opener learns that a movement was saved; without one it gets no result,
    // as after Cancel or going back.
    if (quantity)
        navigator->popIfTop(this, *quantity);
    else
        navigator->popIfTop(this);
}

void StockEntryScreen::followBusy(bool holderBusy)
{
    // Flags of true, true, false show one overlay, do nothing, then dismiss it. A form that is not
    // visible shows none. m_busy is a QPointer, so it also turns null if the overlay is destroyed
    // elsewhere, and the next busy spell can show a new one.
    if (holderBusy && !m_busy && isVisible())
        m_busy = BusyOverlay::show(this);
    else if (!holderBusy && m_busy) {
        m_busy->dismiss();
        // Cleared at once instead of when the overlay is destroyed, so showsBusy() is false from
        // here on.
        m_busy = nullptr;
    }
}

void StockEntryScreen::paintEvent(QPaintEvent *)
{
    // A plain QWidget subclass does not draw a themed page colour by itself, so the whole area is
    // filled here, behind the children.
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
