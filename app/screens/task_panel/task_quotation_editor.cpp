// The Quotation section's edit form and its save: the product button and picker, the option
// pills, the parameter fields, the area and reprint switches, the heading with the headings
// known in the project, the price block and the form's buttons.
#include "screens/task_panel/task_quotation_section.h"

#include "components/app_icon.h"
#include "components/flow_layout.h"
#include "components/form_kit/hover_flag.h"
#include "components/pill_switch.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "core/theme/theme_tokens.h"
#include "providers/task_provider.h"
#include "screens/task_panel/layout_emptying.h"
#include "screens/task_panel/materials_field.h"
#include "screens/task_panel/quote_option_pill.h"
#include "screens/task_panel/quote_price_block.h"
#include "screens/task_panel/quote_product_picker.h"
#include "utils/exception_text.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kQuoteProductButtonHeight = 36;

QLabel *quoteCaption(const QString &text, const ScreenTheme &theme)
{
    return plainLineLabel(QStringLiteral("quoteCaption"), text, AppFonts::ui(11.5, 600), theme, colours::kInkMuted);
}

QString quoteOptionalLabel(const QString &label, bool required)
{
    return required ? label : label + QStringLiteral(" (optional)");
}

// The field-like button of the form's product: its name, or the grey "Choose a product", and a
// magnifier at the far end.
class QuoteProductButton final : public QAbstractButton
{
public:
    // The product is read here and its pointer is not kept, so the button may outlive the
    // catalogue it came from. A new choice takes a new button, which renderEditor() makes each
    // time it runs.
    QuoteProductButton(const QuoteProduct *product, ScreenTheme theme) : m_theme(std::move(theme)), m_hover(this)
    {
        setObjectName(QStringLiteral("quoteProductButton"));
        m_chosen = product != nullptr;
        setText(product ? product->name : QStringLiteral("Choose a product"));
        setAccessibleName(text());
        setCursor(Qt::PointingHandCursor);
        setFont(AppFonts::ui(13, m_chosen ? 500 : 400));
        setFixedHeight(kQuoteProductButtonHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // The 200 is only a preferred width: the Expanding policy lets the button fill the row.
    [[nodiscard]] QSize sizeHint() const override { return {200, kQuoteProductButtonHeight}; }

protected:
    // Paints the whole button, as QAbstractButton has no look of its own. Hover and keyboard focus
    // share the primary border colour.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_theme(m_hover.isOn() || hasFocus() ? colours::kPrimary : colours::kBorder), 1));
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        // Moving in by half a pixel centres the 1-wide pen on the pixels, so the border is sharp
        // and not cut off at the edges.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k8, radius::k8);
        const QRect inner = rect().adjusted(space::k12, 0, -space::k12, 0);
        const int iconSize = 16;
        painter.setPen(m_theme(m_chosen ? colours::kInk : colours::kInkFaint));
        // Leaves out the 16 of the icon and a gap, so a long name is cut before it reaches the
        // magnifier.
        const QRect textRect = inner.adjusted(0, 0, -iconSize - space::k8, 0);
        painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));
        paintLineDrawing(painter, kFieldSearchDrawing,
                         QRectF(inner.right() - iconSize, inner.center().y() - iconSize / 2.0, iconSize, iconSize), m_theme(colours::kInkMuted));
    }

private:
    ScreenTheme m_theme;
    HoverFlag m_hover;
    bool m_chosen = false;
};

// A switch and its label, in one row.
QWidget *quoteToggleRow(PillSwitch *toggle, const QString &label, const ScreenTheme &theme, QWidget *beside = nullptr)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(space::k8);
    line->addWidget(toggle);
    // Changing a widget's parent hides it in Qt, and the section passes the same switches in for
    // each form, so the switch is shown explicitly.
    toggle->show();
    line->addWidget(plainLineLabel(QStringLiteral("quoteToggleLabel"), label, AppFonts::ui(12.5, 500), theme, colours::kInk));
    line->addStretch(1);
    if (beside)
        line->addWidget(beside);
    return row;
}

} // namespace

// Appends the form to the card column from the current draft, so the column must be empty
// beforehand. Captions, pills and buttons are made anew each time. The switches, the area field,
// the heading and the price block are members of the section that are put in again, so what they
// hold carries over from one form to the next.
void TaskQuotationSection::renderEditor(const QuoteCatalog &catalog)
{
    // Null when the draft's product cannot be found in the catalogue; the options, parameters and
    // price block are then left out, while the rest of the form still works.
    const QuoteProduct *product = catalog.byId(m_draftProductId);
    m_cardColumn->addWidget(quoteCaption(QStringLiteral("Product"), m_theme));
    auto *choose = new QuoteProductButton(product, m_theme);
    // The catalogue is copied into the handler, because the click comes after this reference may
    // have ended.
    connect(choose, &QAbstractButton::clicked, this, [this, catalog] { tk::launch(this, openPicker(catalog)); });
    m_cardColumn->addWidget(choose);
    if (product) {
        if (!product->optionGroups.empty())
            m_cardColumn->addWidget(optionGroups(*product));
        if (!product->params.empty())
            m_cardColumn->addWidget(paramFields(*product));
    }
    // The area field follows its switch, unlike the heading below, which is shown whenever the
    // form is.
    m_area->setVisible(m_areaSwitch->isChecked());
    m_cardColumn->addWidget(quoteToggleRow(m_areaSwitch, QStringLiteral("Quote as an area (m²)"), m_theme, m_area));
    m_cardColumn->addWidget(quoteToggleRow(m_reprintSwitch, QStringLiteral("Reprint"), m_theme));
    m_cardColumn->addWidget(quoteCaption(QStringLiteral("Quoted under (brand or zone heading)"), m_theme));
    m_cardColumn->addWidget(m_heading);
    m_heading->show();
    m_cardColumn->addWidget(knownHeadings());
    if (product) {
        m_cardColumn->addWidget(m_block);
        m_block->show();
    }
    m_cardColumn->addWidget(editorButtons(catalog));
}

// Builds a caption and a wrapping row of pills for each group. No pill keeps the choice itself: a
// click changes m_draftOptions and the pills are drawn again from it.
QWidget *TaskQuotationSection::optionGroups(const QuoteProduct &product)
{
    auto *groups = new QWidget;
    auto *column = new QVBoxLayout(groups);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k6);
    for (const QuoteOptionGroup &group : product.optionGroups) {
        column->addWidget(quoteCaption(quoteOptionalLabel(group.label, group.required), m_theme));
        auto *pills = new QWidget;
        auto *flow = new FlowLayout(space::k6, space::k6, pills);
        flow->setContentsMargins(0, 0, 0, 0);
        // The draft maps a group's code to the chosen option's code. With no entry the iterator is
        // end(), which must be tested before it is read, and no pill in the group is marked.
        const auto chosen = m_draftOptions.find(group.code);
        for (const QuoteOption &option : group.options) {
            auto *pill = new QuoteOptionPill(QStringLiteral("quoteOptionPill"), option.label,
                                             chosen != m_draftOptions.end() && chosen->second == option.code, m_theme);
            // The option pills share one object name, so this property tells which group a pill
            // belongs to.
            pill->setProperty("groupCode", group.code);
            // The group and the code are copied, as the loop variables are gone by the time of a
            // click. The draft changes before render(), which marks the pills from it.
            connect(pill, &QAbstractButton::clicked, this, [this, group, code = option.code] {
                clickQuoteOption(m_draftOptions, group, code);
                render();
                schedulePreview();
            });
            flow->addWidget(pill);
        }
        column->addWidget(pills);
    }
    return groups;
}

QWidget *TaskQuotationSection::paramFields(const QuoteProduct &product)
{
    auto *fields = new QWidget;
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k6);
    for (const QuoteParam &param : product.params) {
        column->addWidget(quoteCaption(quoteOptionalLabel(param.label, param.required), m_theme));
        // The field is looked up by the parameter's code and may have sat in an earlier form,
        // hence the explicit show() after it is added.
        MaterialsField *field = fieldFor(param.code);
        // This only suggests a keyboard to the input method and does not validate: a numeric field
        // can still receive other text.
        field->setInputMethodHints(param.isNumeric ? Qt::ImhFormattedNumbersOnly : Qt::ImhNone);
        column->addWidget(field);
        field->show();
    }
    return fields;
}

// Makes the holder of the pills and remembers it, so the pills can be refilled without building
// the whole form again. The member and its layout must be set before renderHeadingPills(), which
// reads both.
QWidget *TaskQuotationSection::knownHeadings()
{
    m_headingPills = new QWidget;
    m_headingPills->setObjectName(QStringLiteral("knownHeadings"));
    auto *flow = new FlowLayout(space::k6, space::k6, m_headingPills);
    flow->setContentsMargins(0, 0, 0, 0);
    renderHeadingPills();
    return m_headingPills;
}

void TaskQuotationSection::renderHeadingPills()
{
    // There is nothing to fill before a form has been built.
    if (!m_headingPills)
        return;
    // The old pills are taken out first, or each refill would add a second set beside them.
    emptyLayoutLater(m_headingPills->layout());
    m_headingPills->setVisible(!m_knownHeadings.isEmpty());
    // Trimmed as save() trims it, so a heading typed with spaces around it still marks the
    // matching pill.
    const QString typed = m_heading->text().trimmed();
    for (const QString &heading : m_knownHeadings) {
        auto *pill = new QuoteOptionPill(QStringLiteral("knownHeadingPill"), heading, heading == typed, m_theme);
        // The click only fills the field. As save() reads the heading from there, a clicked
        // heading and a typed one take the same path.
        connect(pill, &QAbstractButton::clicked, this, [this, heading] { m_heading->setText(heading); });
        m_headingPills->layout()->addWidget(pill);
    }
}

QWidget *TaskQuotationSection::editorButtons(const QuoteCatalog &catalog)
{
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, space::k4, 0, 0);
    row->setSpacing(space::k8);
    // Depends on the draft's id and not on the product found, so a product that the catalogue does
    // not hold can still be removed.
    if (m_draftProductId) {
        auto *remove = new RoleButton(QStringLiteral("removeQuoteProduct"), QStringLiteral("Remove product"), ButtonRole::ghost, m_theme);
        remove->setButtonSize(ButtonSize::small);
        connect(remove, &QAbstractButton::clicked, this, [this] { removeProduct(); });
        row->addWidget(remove);
    }
    row->addStretch(1);
    auto *cancel = new RoleButton(QStringLiteral("cancelQuote"), QStringLiteral("Cancel"), ButtonRole::outlined, m_theme);
    cancel->setButtonSize(ButtonSize::small);
    connect(cancel, &QAbstractButton::clicked, this, [this] { stopEditing(); });
    row->addWidget(cancel);
    auto *save = new RoleButton(QStringLiteral("saveQuote"), m_saving ? QStringLiteral("Saving…") : QStringLiteral("Save"), ButtonRole::primary,
                                m_theme);
    save->setButtonSize(ButtonSize::small);
    save->setEnabled(!m_saving);
    // The button's variable is also called save and hides the method, so the call needs this->.
    // The catalogue is copied because the click comes later.
    connect(save, &QAbstractButton::clicked, this, [this, catalog] { this->save(catalog); });
    row->addWidget(save);
    return buttons;
}

// The catalogue is taken by value, so it lasts as long as the coroutine that waits for the picker.
QCoro::Task<> TaskQuotationSection::openPicker(QuoteCatalog catalog)
{
    auto picking = tk::guarded(this, pickQuoteProduct(this, catalog));
    const std::optional<QuoteProduct> picked = co_await picking;
    // Editing may have ended while the picker was open; the pick is then dropped.
    if (picked && m_editing)
        pickProduct(*picked);
}

// Gathers the draft and the fields into one QuoteChoice and hands it to saveChoice(). m_saving
// spans the time from here to the answer and keeps a second save from starting.
void TaskQuotationSection::save(const QuoteCatalog &catalog)
{
    if (m_saving)
        return;
    const QuoteProduct *product = catalog.byId(m_draftProductId);
    const QString heading = m_heading->text().trimmed();
    const std::optional<tk::Json> params = product ? std::optional(draftParams(product)) : std::nullopt;
    // Whatever is empty is passed as none. Options and parameters go along only with a product
    // found in the catalogue, even if the draft still holds some, while the product's id is passed
    // as drafted.
    QuoteChoice choice{.saleProductId = m_draftProductId,
                       .productOptions = product && !m_draftOptions.empty() ? std::optional(m_draftOptions) : std::nullopt,
                       .productParams = params && !params->empty() ? params : std::nullopt,
                       .areaM2Override = draftArea(),
                       .quoteGroup = heading.isEmpty() ? std::nullopt : std::optional(heading),
                       .isReprint = m_draftReprint};
    // Set before render(), so the Save button is redrawn disabled and with its waiting label.
    m_saving = true;
    render();
    // Not tied to the section: its failure is still told once the section has gone.
    tk::launch(qApp, saveChoice(QPointer(this), m_repo, m_task->id(), std::move(choice)));
}

// Everything the request needs arrives by value: the coroutine keeps the choice and a share of the
// repository alive without the section. The QPointer becomes null if the section is destroyed
// during the wait.
QCoro::Task<> TaskQuotationSection::saveChoice(QPointer<TaskQuotationSection> self, std::shared_ptr<const AutoQuoteRepo> repo, int taskId,
                                               QuoteChoice choice)
{
    // The failure is stored and not dealt with in the catch block, so success and failure both
    // pass the check of self below.
    std::optional<QString> failure;
    try {
        co_await repo->save(taskId, choice);
    } catch (const std::exception &error) {
        failure = textOf(error);
    }
    if (failure)
        AppToast::error(*failure);
    // From here on the section's members are used, and it may have been destroyed while the save
    // was waiting.
    if (!self)
        co_return;
    // Cleared on both paths and before either redraws, or the Save button would stay disabled.
    self->m_saving = false;
    // Only a successful save is adopted. After a failure the section is just rendered again, with
    // the draft left as it was for another try.
    if (!failure)
        self->adoptSaved(choice);
    else
        self->render();
}

} // namespace oz
