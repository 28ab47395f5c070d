/*
 * Stacks a top bar, a scrolling form and a bottom band with the save button, and runs the save as
 * a coroutine. A press goes through validate(), then marks the page as saving, then awaits the
 * creation; a failure makes the button usable again, a success asks the navigator to close the
 * page. The build methods do more than lay out: they set the field, card and option pointers that
 * validate(), savePrinter() and chooseStatus() use, so they must run in the constructor.
 */
#include "screens/printers/add_printer_screen.h"

#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "components/toast/app_toast.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "notifiers/printer_notifier.h"
#include "providers/printer_provider.h"
#include "screens/printers/add_printer_field.h"
#include "screens/printers/line_icon_view.h"
#include "screens/printers/printer_detail_parts.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/printer_section_card.h"
#include "screens/printers/printer_staff_card.h"
#include "screens/printers/printer_status_option.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr QRgb kDetailsTint = 0xFFEFF6FF;

// Falls back to the first look when no entry has the status. The table must therefore hold at
// least one entry, since front() of an empty one is undefined.
const PrinterStatusOptionLook &choiceOf(PrinterStatus status)
{
    for (const PrinterStatusOptionLook &choice : printerStatusOptionLooks()) {
        if (choice.status == status)
            return choice;
    }
    return printerStatusOptionLooks().front();
}

// "Hardware Status": a grey box that cannot be edited.
QWidget *readOnlyField(const QString &label, const QString &value, const char *icon, const ScreenTheme &theme)
{
    // A tile with a label stands where the editable fields have a line edit, so there is nothing
    // to focus or type into. Its height of 48, margins and icon size repeat those of
    // AddPrinterField and have to be changed along with them to keep the rows alike.
    auto *field = new QWidget;
    field->setObjectName(QStringLiteral("hardwareStatus"));
    auto *column = new QVBoxLayout(field);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k6);
    column->addWidget(plainLineLabel(QStringLiteral("fieldLabel"), label, AppFonts::ui(12, 700), theme, colours::kInkMuted));
    auto *box = new TintedTile({.fill = colours::kSurfaceMuted, .radius = radius::k10}, theme);
    box->setFixedHeight(48);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(space::k14, 0, space::k14, 0);
    row->setSpacing(space::k10);
    row->addWidget(new LineIconView(icon, 18, colours::kInkFaint, theme));
    row->addWidget(plainLineLabel(QStringLiteral("readOnlyValue"), value, type::field(), theme, colours::kInkMuted), 1);
    column->addWidget(box);
    return field;
}

} // namespace

// The staff card and the save button are created without a parent and get one through the layouts
// they are added to.
AddPrinterScreen::AddPrinterScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(theme)
    , m_staff(new PrinterStaffCard(theme))
    , m_save(new RoleButton(QStringLiteral("addPrinter"), QStringLiteral("Add Printer"), ButtonRole::primary, theme))
{
    setObjectName(QStringLiteral("addPrinterScreen"));
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(space::k10, space::k12, space::k10, space::k24);
    column->setSpacing(space::k8);
    column->addWidget(buildDetails());
    column->addWidget(buildStatus());
    // The extra row exists for its side margins, which set the staff card k6 further in than the
    // two cards above it.
    auto *staffRow = new QHBoxLayout;
    staffRow->setContentsMargins(space::k6, 0, space::k6, 0);
    staffRow->addWidget(m_staff);
    column->addLayout(staffRow);
    // Takes up the spare height, so the cards stay at the top when the form is shorter than the
    // view.
    column->addStretch(1);
    connect(m_staff, &QAbstractButton::clicked, this, [this] { showStaffPicker(); });

    QWidget *bottomBar = surfaceBand(m_theme);
    auto *bottomRow = new QHBoxLayout(bottomBar);
    bottomRow->setContentsMargins(space::k16, space::k12, space::k16, space::k16);
    m_save->setButtonSize(ButtonSize::large);
    m_save->setFullWidth(true);
    m_save->setKitIcon(FormIcon::Plus);
    bottomRow->addWidget(m_save);
    // The flag is checked before launching, so a second savePrinter() cannot start while one is
    // waiting for its creation.
    connect(m_save, &QAbstractButton::clicked, this, [this] {
        if (!m_saving)
            tk::launch(this, savePrinter());
    });

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(buildTopbar());
    // Only the scroll area stretches; the top bar and the bottom band keep their own heights at
    // any page height.
    page->addWidget(phoneScroll(form), 1);
    page->addWidget(bottomBar);
}

QWidget *AddPrinterScreen::buildTopbar()
{
    return phoneTopbar(this, QStringLiteral("Add Printer"), QStringLiteral("Configure printer settings"), m_theme).band;
}

QWidget *AddPrinterScreen::buildDetails()
{
    auto *card = new PrinterSectionCard({.title = QStringLiteral("Printer Details"), .subtitle = QStringLiteral("Model, nickname and location"),
                                         .icon = printerIcons::kPrinter, .ink = colours::kPrimary, .tint = kDetailsTint},
                                        m_theme);
    // The braces fill Params in its declared order: object name, label, hint, icon. The first also
    // names the line edit inside, with "Input" added, so this field holds "printerNameInput".
    m_name = new AddPrinterField({QStringLiteral("printerName"), QStringLiteral("Printer Name"), QStringLiteral("e.g. Epson SureColor P8000"),
                                  printerIcons::kPrinter},
                                 m_theme);
    m_nickname = new AddPrinterField(
        {QStringLiteral("printerNickname"), QStringLiteral("Nickname"), QStringLiteral("e.g. Large Format A"), printerIcons::kTag}, m_theme);
    m_location = new AddPrinterField(
        {QStringLiteral("printerLocation"), QStringLiteral("Location"), QStringLiteral("e.g. Section A"), printerIcons::kPin}, m_theme);
    card->content()->addWidget(m_name);
    card->content()->addWidget(m_nickname);
    card->content()->addWidget(m_location);
    card->content()->addWidget(readOnlyField(QStringLiteral("Hardware Status"), QStringLiteral("N/a"), printerIcons::kSensor, m_theme));
    return card;
}

QWidget *AddPrinterScreen::buildStatus()
{
    // The card starts in the colours of the initial choice, as chooseStatus() sets them only on a
    // later click.
    const PrinterStatusOptionLook &chosen = choiceOf(m_selectedStatus);
    m_statusCard = new PrinterSectionCard({.title = QStringLiteral("Printer Status"), .subtitle = QStringLiteral("Set the operational state"),
                                           .icon = printerIcons::kToggle, .ink = chosen.accent, .tint = chosen.tint},
                                          m_theme);
    m_statusCard->content()->setSpacing(space::k8);
    for (const PrinterStatusOptionLook &choice : printerStatusOptionLooks()) {
        auto *option = new PrinterStatusOption(choice, m_theme);
        option->setChosen(choice.status == m_selectedStatus);
        // The status is copied into the handler, which then needs nothing from the loop when the
        // click comes.
        connect(option, &QAbstractButton::clicked, this, [this, status = choice.status] { chooseStatus(status); });
        m_statusCard->content()->addWidget(option);
        // Kept so that chooseStatus() can reach the options again; the widgets belong to the
        // card's widget tree, not to this list.
        m_statusOptions.push_back(option);
    }
    return m_statusCard;
}

// Every option is compared with the new status, so the former choice is unmarked in the same pass.
// Clicking the chosen option again leaves it chosen: there is no state without a choice.
void AddPrinterScreen::chooseStatus(PrinterStatus status)
{
    m_selectedStatus = status;
    for (PrinterStatusOption *option : m_statusOptions)
        option->setChosen(option->status() == status);
    const PrinterStatusOptionLook &chosen = choiceOf(status);
    m_statusCard->setIconColours(chosen.accent, chosen.tint);
}

bool AddPrinterScreen::validate()
{
    // Texts are taken as typed: a name of blanks passes.
    const auto required = [](AddPrinterField *field, const QString &message) {
        // A passing field is given nullopt, which takes down the message of an earlier failed
        // attempt.
        const bool empty = field->text().isEmpty();
        field->setError(empty ? std::optional(message) : std::nullopt);
        return !empty;
    };
    // Both checks run before their results are combined. Joined directly with &&, an empty name
    // would skip the second check, and an empty nickname would get its message only on the next
    // press. The location is not checked and may be empty.
    const bool name = required(m_name, kNameRequired);
    const bool nickname = required(m_nickname, kNicknameRequired);
    return name && nickname;
}

// The flag, the enabled state and the label change together here; setting m_saving elsewhere would
// let the button disagree with it.
void AddPrinterScreen::setSaving(bool saving)
{
    m_saving = saving;
    m_save->setEnabled(!saving);
    m_save->setLabel(saving ? QStringLiteral("Adding Printer...") : QStringLiteral("Add Printer"));
}

// The page is marked as saving before the first wait, so the click handler already sees the flag
// when control returns to the event loop. The success path leaves the mark set, which keeps the
// button disabled while the page closes.
QCoro::Task<> AddPrinterScreen::savePrinter()
{
    if (!validate())
        co_return;
    setSaving(true);
    // The texts are read once, before the wait, so later typing does not change what is sent.
    // Designated initialisers have to follow the order in which NewPrinter declares its fields.
    PrinterRepo::NewPrinter printer{.location = m_location->text(), .name = m_name->text(), .nickname = m_nickname->text()};
    try {
        // Starting the creation and awaiting it both stand inside the try, so a failure from
        // either ends in the same handler.
        auto creation = m_ref.notifier(printerNotifierProvider).createPrinter(std::move(printer));
        co_await tk::guarded(this, std::move(creation));
    } catch (const std::exception &error) {
        // The exception's text goes to the log only, while the user gets the fixed message. The
        // fields are not touched, so another press sends the same texts.
        qWarning().noquote() << "Adding a printer failed:" << error.what();
        setSaving(false);
        AppToast::error(kFailed);
        co_return;
    }
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
    // Shown whether or not a navigator was found, as the printer exists by now in either case.
    AppToast::success(kAdded);
}

// The navigator is looked up first, so without one no sheet is built that nobody would own.
void AddPrinterScreen::showStaffPicker()
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!navigator)
        return;
    auto *sheet = new TintedTile({.fill = colours::kSurface, .radius = 20}, m_theme);
    sheet->setObjectName(QStringLiteral("staffPicker"));
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(space::k20, 0, space::k20, space::k32);
    column->setSpacing(space::k12);
    column->addWidget(dragHandle(m_theme));
    column->addWidget(plainLineLabel(QStringLiteral("staffPickerTitle"), QStringLiteral("Assign Staff"), AppFonts::ui(18, 700), m_theme, colours::kInk));
    column->addWidget(plainLineLabel(QStringLiteral("staffPickerNote"), QStringLiteral("Staff picker will be implemented here"), type::body(), m_theme,
                                 colours::kInkMuted));
    column->addSpacing(space::k8);
    auto *done = new RoleButton(QStringLiteral("staffPickerDone"), QStringLiteral("Done"), ButtonRole::primary, m_theme);
    done->setButtonSize(ButtonSize::large);
    done->setFullWidth(true);
    // The sheet is also the connection's context, so the handler ends with it and never uses a
    // dead pointer. The navigator is looked up afresh from the sheet instead of being captured.
    connect(done, &QAbstractButton::clicked, sheet, [sheet] {
        if (tk::Navigator *navigator = tk::Navigator::of(sheet))
            navigator->popIfTop(sheet);
    });
    column->addWidget(done);
    (void)navigator->showBottomSheet(sheet, {.name = QStringLiteral("staffPicker"),
                                             .barrier = {.color = QColor::fromRgba(colours::elevation::kBarrier)}});
}

void AddPrinterScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
