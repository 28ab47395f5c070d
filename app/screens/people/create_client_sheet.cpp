/*
 * Shows one form for adding or editing a company and saves it through clientCompaniesProvider. The
 * constructor fills the fields from the given company, if there is one, and then takes a snapshot
 * of the entries by which unsaved changes are recognized. The main button starts submit(), which
 * checks the name, disables the footer buttons and awaits createCompany() or updateCompany(). A
 * failure is shown and leaves the form open with its entries; a success pops the sheet. While a
 * save runs, m_saving holds off a second save, the Cancel button and the unsaved-work test.
 */
#include "screens/people/create_client_sheet.h"

#include "components/entrance_effect.h"
#include "components/form_kit/modal_dropdown.h"
#include "components/keep_toned.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "components/toast/app_toast.h"
#include "components/unsaved_work_question.h"
#include "core/theme/app_fonts.h"
#include "providers/client_companies_provider.h"
#include "screens/people/client_format.h"
#include "screens/people/client_marks.h"
#include "screens/people/directory_icons.h"
#include "screens/people/icon_btn.h"
#include "screens/people/people_tokens.h"
#include "screens/people/sheet_text_field.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/unhandled_error.h>
#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz::people {
namespace {

constexpr int kClientSheetRadius = 20;
constexpr int kClientSheetWidth = 600;
constexpr int kClientSheetInset = 22;
// Comes to 24 and serves as the content's top margin. It has to agree with paintEvent(), which
// draws the handle 12 below the top and 4 high, or the title would run into it.
constexpr int kClientHandleRoom = 12 + 4 + 4 + 4; // above the handle, the handle, below it, the gap
constexpr const char *kCategoryGlyph =
    R"(<path d="M8 3l4.5 7h-9z"/><path d="M17.5 13.5a3.5 3.5 0 1 0 0 7a3.5 3.5 0 1 0 0-7z"/><path d="M3.5 14h7v7h-7z"/>)";

QLabel *clientSheetText(const QString &text, qreal pixelSize, int weight, QRgb colour, const ScreenTheme &theme, const char *name)
{
    auto *label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = AppFonts::ui(pixelSize, weight);
    // Of the texts on this sheet only the title is this heavy; its letters are set 0.3 pixels
    // closer.
    if (weight >= 800)
        font.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    label->setFont(font);
    // A style sheet rather than the palette: the window's look, set after it on a change, would
    // win over a palette role.
    keepStyleSheet(label, [colour, theme] { return QStringLiteral("QLabel { color: %1; }").arg(T(theme).toned(colour).name()); });
    return label;
}

// A field's label, with a red "*" after a required one.
QWidget *fieldLabel(const QString &text, bool required, const ScreenTheme &theme)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(clientSheetText(text, 12, 600, T::kInk3, theme, "fieldLabel"));
    if (required)
        layout->addWidget(clientSheetText(QStringLiteral("*"), 12, 600, T::kRed, theme, "requiredMark"));
    // The stretch takes the spare width, so the star stays right beside the text.
    layout->addStretch(1);
    return row;
}

// Callers fill this with designated initializers, which must follow the order of the fields;
// moving a field here breaks those calls. `text` is what the input holds at the start.
struct ClientFieldParams {
    QString label;
    QString hint;
    IconGlyph icon;
    bool required = false;
    Qt::InputMethodHints keyboard = Qt::ImhNone;
    QString text;
};

// The label over the input, 6 apart; the input is handed back through `input`.
QWidget *clientField(ClientFieldParams params, SheetTextField *&input, const ScreenTheme &theme)
{
    auto *field = new QWidget;
    auto *column = new QVBoxLayout(field);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(fieldLabel(params.label, params.required, theme));
    // `input` refers to the caller's member, such as m_name, so that member is usable as soon as
    // this returns. The starting text is set here too, ahead of the snapshot that the constructor
    // takes for unsaved changes.
    input = new SheetTextField(params.hint, params.icon, theme);
    input->input()->setInputMethodHints(params.keyboard);
    input->input()->setText(params.text);
    column->addWidget(input);
    return field;
}

// Both fields get an equal share of the width. AlignTop without a horizontal flag keeps each at
// its own height at the top of the row, while it still fills its half.
QHBoxLayout *fieldPair(QWidget *left, QWidget *right)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    row->addWidget(left, 1, Qt::AlignTop);
    row->addWidget(right, 1, Qt::AlignTop);
    return row;
}

QWidget *sheetLine(const ScreenTheme &theme)
{
    auto *line = new QWidget;
    line->setFixedHeight(1);
    line->setAttribute(Qt::WA_StyledBackground);
    keepStyleSheet(line, [theme] { return QStringLiteral("background: %1;").arg(T(theme).slate100().name()); });
    return line;
}

// The text of a failure as the user reads it: without the first "Exception: ".
QString refusalText(QString text)
{
    // The prefix is cut wherever it stands, and only once: "Save failed: Exception: Name taken"
    // becomes "Save failed: Name taken". A text without it comes back unchanged.
    const qsizetype at = text.indexOf(QLatin1String("Exception: "));
    if (at >= 0)
        text.remove(at, int(qstrlen("Exception: ")));
    return text;
}

} // namespace

// These texts are also the values that get stored. Rewording one turns the old wording, in
// companies already saved with it, into an extra choice at the end of the list.
const QStringList &CreateClientSheet::industries()
{
    static const QStringList choices{QStringLiteral("Advertising"), QStringLiteral("Finance"),     QStringLiteral("Fashion"),
                                     QStringLiteral("Media"),       QStringLiteral("Real Estate"), QStringLiteral("Retail"),
                                     QStringLiteral("Technology"),  QStringLiteral("Healthcare"),  QStringLiteral("Education"),
                                     QStringLiteral("Other")};
    return choices;
}

// m_industry is initialized from m_client, so m_client has to be declared before it.
CreateClientSheet::CreateClientSheet(tk::Ref ref, std::optional<Company> client, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_client(std::move(client))
    , m_theme(std::move(theme))
    , m_industry(m_client ? val(m_client->industry) : std::nullopt)
    , m_content(new QWidget)
    , m_form(new QWidget)
{
    setObjectName(QStringLiteral("createClientSheet"));
    setAttribute(Qt::WA_TranslucentBackground);
    const bool edit = isEdit();

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The content takes the width up to its maximum, the sides share what is left.
    outer->addStretch(1);
    // With stretches of 1, 600 and 1, a sheet 400 wide gives the content all but a pixel or two;
    // at 1000 the maximum of 600 leaves 200 on each side.
    outer->addWidget(m_content, kClientSheetWidth);
    outer->addStretch(1);
    m_content->setObjectName(QStringLiteral("clientSheetContent"));
    m_content->setMaximumWidth(kClientSheetWidth);
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, kClientHandleRoom, 0, 0);
    column->setSpacing(0);

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(kClientSheetInset, 8, kClientSheetInset - 6, 0);
    titleRow->addWidget(clientSheetText(edit ? QStringLiteral("Edit Company") : QStringLiteral("Add New Company"), 16, 800, T::kInk,
                                        m_theme, "sheetTitle"),
                        1);
    titleRow->addWidget(iconBtn(QStringLiteral("sheetClose"), directoryIcons::kClose, QStringLiteral("Close"), [this] { close(); },
                                m_theme));
    column->addLayout(titleRow);
    column->addSpacing(4);
    QLabel *subtitle = clientSheetText(edit ? QStringLiteral("Update the company details below.")
                                            : QStringLiteral("Fill in the details to create a new company."),
                                       12.5, 400, T::kSlate400, m_theme, "sheetSubtitle");
    subtitle->setContentsMargins(kClientSheetInset, 0, kClientSheetInset, 0);
    column->addWidget(subtitle);
    column->addSpacing(20);
    column->addWidget(sheetLine(m_theme));

    m_form->setObjectName(QStringLiteral("clientSheetForm"));
    auto *form = new QVBoxLayout(m_form);
    form->setContentsMargins(kClientSheetInset, 20, kClientSheetInset, 24);
    form->setSpacing(0);
    // An absent value becomes an empty field. The calls still test m_client themselves, because
    // their argument is evaluated before this lambda runs and must not reach into an empty
    // optional.
    const auto textOf = [this](const std::optional<QString> &field) { return m_client ? field.value_or(QString()) : QString(); };
    form->addLayout(fieldPair(clientField({.label = QStringLiteral("Company Name"),
                                           .hint = QStringLiteral("Northwind Signs Ltd."),
                                           .icon = AppIcon::Building,
                                           .required = true,
                                           .text = m_client ? m_client->name : QString()},
                                          m_name, m_theme),
                              clientField({.label = QStringLiteral("Contact Name"),
                                           .hint = QStringLiteral("Primary contact person"),
                                           .icon = AppIcon::Person,
                                           .text = textOf(m_client ? m_client->contactName : std::nullopt)},
                                          m_contact, m_theme)));
    form->addSpacing(14);
    form->addLayout(fieldPair(clientField({.label = QStringLiteral("Email Address"),
                                           .hint = QStringLiteral("hello@northwind.example"),
                                           .icon = AppIcon::Envelope,
                                           .keyboard = Qt::ImhEmailCharactersOnly,
                                           .text = textOf(m_client ? m_client->email : std::nullopt)},
                                          m_email, m_theme),
                              clientField({.label = QStringLiteral("Phone"),
                                           .hint = QStringLiteral("+1 212 555 0100"),
                                           .icon = AppIcon::Phone,
                                           .keyboard = Qt::ImhDialableCharactersOnly,
                                           .text = textOf(m_client ? m_client->phone : std::nullopt)},
                                          m_phone, m_theme)));
    form->addSpacing(14);
    form->addWidget(fieldLabel(QStringLiteral("Industry"), false, m_theme));
    form->addSpacing(6);
    // A stored industry outside the choices is offered after them, so saving keeps it.
    std::vector<ModalDropdownItem<QString>> items;
    QStringList offered = industries();
    // A stored "Logistics", for example, becomes the eleventh choice, while a stored "Retail" is
    // already among the ten and is not added again.
    if (m_industry && !offered.contains(*m_industry))
        offered << *m_industry;
    const QIcon category = lineDrawingIcon(kCategoryGlyph, T(m_theme).slate400(), 15);
    for (const QString &choice : offered)
        items.push_back({.value = choice, .label = choice, .icon = category});
    auto *dropdown = new ModalDropdown<QString>({.value = m_industry,
                                                 .items = std::move(items),
                                                 .onChanged =
                                                     [this](std::optional<QString> chosen) {
                                                         // The sheet holds the chosen value and hands it back
                                                         // to the dropdown to show. The callback reaches the
                                                         // dropdown through m_dropdown, since the dropdown is
                                                         // still being built when the lambda is made;
                                                         // m_dropdown is set just below, before the user can
                                                         // choose anything.
                                                         m_industry = std::move(chosen);
                                                         static_cast<ModalDropdown<QString> *>(m_dropdown)->setValue(m_industry);
                                                     }},
                                                m_theme);
    dropdown->setObjectName(QStringLiteral("industryDropdown"));
    dropdown->setPlaceholderText(QStringLiteral("Select an industry"));
    m_dropdown = dropdown;
    form->addWidget(m_dropdown);
    form->addStretch(1);
    // m_main is created further down, so the lambda reads it only when Enter is pressed; naming it
    // as the receiver here would connect to a button that does not exist yet. Enter in the other
    // three fields is not connected.
    connect(m_name->input(), &QLineEdit::returnPressed, this, [this] { m_main->click(); });

    auto *scroll = m_scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("clientSheetScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The white body is painted by the sheet's paintEvent(), so the scroll area and the form have
    // to let it show through.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    keepSlimScrollBar(scroll, m_theme);
    scroll->setWidget(m_form);
    column->addWidget(scroll, 1);

    column->addWidget(sheetLine(m_theme));
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(kClientSheetInset, 14, kClientSheetInset, 22);
    footer->setSpacing(10);
    m_cancel = new RoleButton(QStringLiteral("sheetCancel"), QStringLiteral("Cancel"), ButtonRole::outlined, m_theme);
    m_cancel->setButtonSize(ButtonSize::medium);
    m_cancel->setFullWidth(true);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] {
        if (!m_saving)
            close();
    });
    // The label is left empty because setSaving(false) below sets it, together with the icon.
    m_main = new RoleButton(QStringLiteral("sheetSubmit"), {}, ButtonRole::primary, m_theme);
    m_main->setButtonSize(ButtonSize::medium);
    m_main->setFullWidth(true);
    m_main->setDisabledLook(DisabledLook::solid);
    // submit() sets m_saving before it first waits for anything, so a further click finds it set
    // and starts no second save.
    connect(m_main, &QAbstractButton::clicked, this, [this] {
        if (!m_saving)
            tk::launch(this, submit());
    });
    footer->addWidget(m_cancel, 1);
    footer->addWidget(m_main, 2);
    column->addLayout(footer);
    // Needs both buttons to exist already, as it sets the label and icon of one and enables the
    // two.
    setSaving(false);
    setFocusProxy(m_name->input());
    // Its own save is a click away: on the way out the entries are kept or discarded.
    declareUnsavedWork(this, {.isDirty = [this, start = entries()] { return !m_saving && entries() != start; }});

    EntranceEffect::play(this, kFadeIn, [](QPainter &painter, const QPixmap &picture, QPointF at, qreal progress) {
        // The progress multiplies the painter's opacity instead of replacing it, so fading already
        // in force still counts: 0.5 at half progress draws at 0.25.
        painter.setOpacity(painter.opacity() * progress);
        painter.drawPixmap(at, picture);
    });
}

// Returns null when `context` is not in a navigator. The sheet is created only after that test, so
// nothing is left to free.
CreateClientSheet *CreateClientSheet::show(QWidget *context, tk::Ref ref, std::optional<Company> client, ScreenTheme theme)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        return nullptr;
    auto *sheet = new CreateClientSheet(std::move(ref), std::move(client), std::move(theme));
    (void)navigator->showBottomSheet(sheet, {.name = QStringLiteral("createClientSheet")});
    // The focus is set once the sheet has been handed to the navigator, so that typing can start
    // in the company name.
    sheet->m_name->input()->setFocus(Qt::OtherFocusReason);
    return sheet;
}

QSize CreateClientSheet::sizeHint() const
{
    const int over = parentWidget() ? parentWidget()->height() : 844;
    const int width = parentWidget() ? std::min(parentWidget()->width(), kClientSheetWidth) : kClientSheetWidth;
    // The wrapped texts grow taller as the sheet narrows, so a layout that can answer for a given
    // width is asked at the width the sheet will get, at most 600.
    const auto heightOf = [width](const QLayout *layout) {
        return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    };
    // The form's own height in place of the scroll area's guess.
    const int wanted = heightOf(m_content->layout()) - m_scroll->sizeHint().height() + heightOf(m_form->layout());
    // If the content asks for 420, of which 192 is the scroll area's hint, and the form needs 380,
    // then 608 is wanted. A parent 844 high allows 820, so 608 stands; one 500 high allows 476,
    // and the form scrolls.
    return {kClientSheetWidth, std::min(over - 24, wanted)};
}

// Changes the flag and the buttons in one place so that they cannot disagree. The main button
// drops its icon during a save and gets it back afterwards.
void CreateClientSheet::setSaving(bool saving)
{
    m_saving = saving;
    const bool edit = isEdit();
    if (saving) {
        m_main->setLabel(edit ? QStringLiteral("Saving\u2026") : QStringLiteral("Creating\u2026"));
        m_main->setKitIcon(std::nullopt);
    } else {
        m_main->setLabel(edit ? QStringLiteral("Save Changes") : QStringLiteral("Create Company"));
        m_main->setKitIcon(edit ? KitIcon(FormIcon::Check) : KitIcon(AppIcon::Plus));
    }
    m_main->setEnabled(!saving);
    m_cancel->setEnabled(!saving);
}

// The unsaved-work test compares this list with the one taken at construction, so a new field must
// be added here or changes to it would go unnoticed. The texts are compared untrimmed: one added
// space counts as a change. No industry counts as an empty text.
QStringList CreateClientSheet::entries() const
{
    return {m_name->input()->text(), m_contact->input()->text(), m_email->input()->text(), m_phone->input()->text(),
            m_industry.value_or(QString())};
}

// leave() is the way out on which unsaved entries are asked about; after a successful save
// submit() pops the sheet instead.
void CreateClientSheet::close()
{
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->leave(this);
}

void CreateClientSheet::showError(const QString &text)
{
    AppToast::error(text);
}

QCoro::Task<> CreateClientSheet::submit()
{
    // A name of nothing but spaces counts as missing. The test comes before setSaving(true), so an
    // early return leaves the buttons enabled.
    if (m_name->input()->text().trimmed().isEmpty()) {
        showError(QStringLiteral("Company name is required"));
        co_return;
    }
    setSaving(true);
    std::optional<QString> failure;
    auto saving = tk::guarded(this, isEdit() ? updateCompany() : createCompany());
    // The handler only keeps the text, and the message is shown further down, once the buttons are
    // enabled again. Capturing `failure` by reference works because it lives in this coroutine for
    // as long as the await lasts.
    const tk::ErrorHandler onFailure = [&failure](std::exception_ptr error) { failure = refusalText(tk::describeError(error)); };
    (void)co_await tk::guardedCall(std::move(saving), onFailure);
    // Runs after success and failure alike. From here m_saving no longer hides the changed entries
    // from the unsaved-work test, so after a success the sheet must not go out through close().
    setSaving(false);
    if (failure) {
        showError(*failure);
        co_return;
    }
    // Saved: nothing is left to ask about.
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
}

QCoro::Task<> CreateClientSheet::createCompany()
{
    // The fields are read before the await, so later typing cannot change what is sent. Only the
    // name is trimmed here; the description is sent empty, as the form has no field for it.
    Company company = Company::create({.name = m_name->input()->text().trimmed(),
                                       .description = QString(),
                                       .contactName = val(m_contact->input()->text()),
                                       .email = val(m_email->input()->text()),
                                       .industry = m_industry,
                                       .phone = val(m_phone->input()->text())});
    (void)co_await tk::guarded(this, m_ref.notifier(clientCompaniesProvider).create(std::move(company)));
}

QCoro::Task<> CreateClientSheet::updateCompany()
{
    // Starts from a copy of the stored company, so whatever the form does not show is kept as it
    // was. m_client must hold a company: submit() comes here only when isEdit() is true.
    Company company = *m_client;
    company.name = m_name->input()->text().trimmed();
    company.contactName = val(m_contact->input()->text());
    company.email = val(m_email->input()->text());
    company.phone = val(m_phone->input()->text());
    company.industry = m_industry;
    // A company without a colour is saved with kNoCompanyColour; an existing colour stays.
    if (!company.color)
        company.color = RecordColor(kNoCompanyColour);
    // update() reports a refusal as a returned text. Throwing it below sends it down the same path
    // as any other failure, so submit() shows it and keeps the sheet open.
    const std::optional<QString> refusal = co_await tk::guarded(this, m_ref.notifier(clientCompaniesProvider).update(std::move(company)));
    if (refusal)
        throw std::runtime_error(refusal->toStdString());
}

void CreateClientSheet::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the content's area is painted. On a sheet wider than 600 the strips at its sides stay
    // transparent.
    const QRectF area = m_content->geometry();
    QPainterPath body;
    // The shape reaches 20 below the area and is clipped to it, so only the top corners look
    // round: for a content 500 high the lower curves fall between 500 and 520 and are cut away.
    body.addRoundedRect(area.adjusted(0, 0, 0, kClientSheetRadius), kClientSheetRadius, kClientSheetRadius);
    painter.save();
    painter.setClipRect(area);
    painter.fillPath(body, t.white());
    painter.restore();
    // The drag handle, 12 below the top.
    painter.setPen(Qt::NoPen);
    painter.setBrush(t.slate200());
    // The handle is 36 wide and centred: over a content 600 wide that starts at 0, it runs from
    // 282 to 318.
    painter.drawRoundedRect(QRectF(area.center().x() - 18, area.top() + 12, 36, 4), 2, 2);
}

} // namespace oz::people
