/*
 * Draws a two-step form for recording a use of stock and reports clicks through the given actions.
 * Both steps are built once in the constructor; render() stores the facts, shows one step
 * depending on whether an item is picked, and then refreshes the parts from the stored facts. A
 * click does not change the pick or the warehouse here: it calls an action, and the form follows
 * when the owner renders again. Typing in the search is the exception, as it redraws the matches
 * at once from the last facts. Suggestions and the warehouse box are rebuilt only when their data
 * differ, while matches are rebuilt each time.
 */
#include "screens/task_panel/materials_composer.h"

#include "components/flow_layout.h"
#include "components/form_kit/hover_flag.h"
#include "components/form_kit/modal_dropdown.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/layout_emptying.h"
#include "screens/task_panel/materials_field.h"
#include "screens/task_panel/task_materials_rules.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kMaterialPillHeight = 28;
constexpr int kMaterialMatchHeight = 32;

QString stockText(const StockItemOption &item)
{
    return materialQuantityText(item.onHand) + QLatin1Char(' ') + item.unit;
}

// Stock can be negative as well as zero, and both count as none left.
QRgb stockColour(const StockItemOption &item)
{
    return item.onHand <= 0 ? colours::kWarningInk : colours::kInkMuted;
}

// A suggested item: its name, two blanks and its stock (amber when there is none left).
class MaterialPill final : public QAbstractButton
{
public:
    MaterialPill(StockItemOption item, ScreenTheme theme) : m_item(std::move(item)), m_theme(std::move(theme)), m_hover(this)
    {
        setObjectName(QStringLiteral("materialPill"));
        // The full string is set as the button's text so that sizeHint() measures the same
        // characters that paintEvent() draws in two pieces.
        setText(m_item.name + QStringLiteral("  ") + stockText(m_item));
        setAccessibleName(text());
        setCursor(Qt::PointingHandCursor);
        setFont(AppFonts::ui(12.5, 500));
        setFixedHeight(kMaterialPillHeight);
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        // The two k12 are the left and right margins that paintEvent() takes off again before
        // drawing the text.
        return {metrics.horizontalAdvance(text()) + 2 * space::k12, kMaterialPillHeight};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_theme(m_hover.isOn() ? colours::kPrimary : colours::kBorder), 1));
        painter.setBrush(m_theme(m_hover.isOn() ? colours::kPrimarySoft : colours::kSurface));
        // Half a pixel is taken off each side so that the one-pixel outline lies inside the widget
        // and on whole pixels. The 28-point pill gives an outline 27 high, hence a corner radius
        // of 13.5 and fully round ends.
        const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        const QFontMetrics metrics(font());
        const QString name = m_item.name + QStringLiteral("  ");
        QRect text = rect().adjusted(space::k12, 0, -space::k12, 0);
        painter.setPen(m_theme(colours::kInk));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, name);
        // Name and stock have different colours and need two draws. The second starts where the
        // name and its two blanks end, so both draws must use the same font as the measurement.
        text.setLeft(text.left() + metrics.horizontalAdvance(name));
        painter.setPen(m_theme(stockColour(m_item)));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, stockText(m_item));
    }

private:
    StockItemOption m_item;
    ScreenTheme m_theme;
    HoverFlag m_hover;
};

// A search match: the name, and on the right its stock and " in stock".
class MaterialMatchRow final : public QAbstractButton
{
public:
    // The row takes whatever width the column offers, so a long name is shortened in paintEvent()
    // while the accessible name keeps it whole.
    MaterialMatchRow(StockItemOption item, ScreenTheme theme) : m_item(std::move(item)), m_theme(std::move(theme)), m_hover(this)
    {
        setObjectName(QStringLiteral("materialMatch"));
        setText(m_item.name);
        setAccessibleName(m_item.name);
        setCursor(Qt::PointingHandCursor);
        setFont(AppFonts::ui(12.5, 500));
        setFixedHeight(kMaterialMatchHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_hover.isOn()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme(colours::kSurfaceMuted));
            painter.drawRoundedRect(QRectF(rect()), radius::k6, radius::k6);
        }
        const QString stock = stockText(m_item) + QStringLiteral(" in stock");
        const QFontMetrics metrics(font());
        const QRect inner = rect().adjusted(space::k8, 0, -space::k8, 0);
        // The stock text is measured first and stays whole; the name gets what is left. With 200
        // inside the margins and a stock text 60 wide, the name has 140 less the k8 gap and is
        // elided beyond that.
        const int stockWidth = metrics.horizontalAdvance(stock);
        painter.setPen(m_theme(stockColour(m_item)));
        painter.drawText(inner, Qt::AlignRight | Qt::AlignVCenter, stock);
        painter.setPen(m_theme(colours::kInk));
        painter.drawText(inner.adjusted(0, 0, -stockWidth - space::k8, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(m_item.name, Qt::ElideRight, inner.width() - stockWidth - space::k8));
    }

private:
    StockItemOption m_item;
    ScreenTheme m_theme;
    HoverFlag m_hover;
};

QLabel *materialsCaption(const QString &name, const QString &text, const ScreenTheme &theme)
{
    return plainLineLabel(name, text, AppFonts::ui(11.5, 600), theme, colours::kInkMuted);
}

} // namespace

// Members are initialised in the order of their declaration, so m_theme is already filled when the
// widgets below take it. They must use m_theme and not the parameter, which has been moved from.
// Widgets made without a parent get one when their layout is installed or they are added to it.
MaterialsComposer::MaterialsComposer(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_pickStep(new QWidget)
    , m_hint(plainParagraph(QStringLiteral("suggestionHint"), {}, AppFonts::ui(12, 400), m_theme, colours::kInkMuted))
    , m_groups(new QVBoxLayout)
    , m_searchCaption(materialsCaption(QStringLiteral("searchCaption"), {}, m_theme))
    , m_search(new MaterialsField(QStringLiteral("materialSearch"), QStringLiteral("Search stock items"), kFieldSearchDrawing, m_theme))
    , m_matches(new QVBoxLayout)
    , m_noMatch(plainLineLabel(QStringLiteral("noMaterialMatch"), QStringLiteral("No stock items match."), AppFonts::ui(12, 400), m_theme,
                               colours::kInkMuted))
    , m_amountStep(new QWidget)
    , m_pickedName(plainLineLabel(QStringLiteral("pickedName"), {}, AppFonts::ui(13.5, 700), m_theme, colours::kInk))
    , m_pickedStock(plainLineLabel(QStringLiteral("pickedStock"), {}, AppFonts::ui(12, 400), m_theme, colours::kInkMuted))
    , m_quantity(new MaterialsField(QStringLiteral("usedQuantity"), QStringLiteral("0"), nullptr, m_theme))
    , m_warehouseRow(new QWidget)
    , m_warehouseBox(new QVBoxLayout)
    , m_note(new MaterialsField(QStringLiteral("usageNote"), QStringLiteral("e.g. front panel, reprint"), nullptr, m_theme))
    , m_doneButton(new RoleButton(QStringLiteral("composerDone"), QStringLiteral("Done"), ButtonRole::outlined, m_theme))
    , m_recordButton(new RoleButton(QStringLiteral("recordUsage"), QStringLiteral("Record"), ButtonRole::primary, m_theme))
{
    setObjectName(QStringLiteral("materialsComposer"));
    m_pickStep->setObjectName(QStringLiteral("composerPickStep"));
    m_amountStep->setObjectName(QStringLiteral("composerAmountStep"));
    // This only advises on-screen keyboards and checks nothing, so quantityText() can return text
    // that is not a number.
    m_quantity->setInputMethodHints(Qt::ImhFormattedNumbersOnly);

    auto *pick = new QVBoxLayout(m_pickStep);
    pick->setContentsMargins(0, 0, 0, 0);
    pick->setSpacing(space::k8);
    pick->addWidget(m_hint);
    m_groups->setSpacing(space::k8);
    pick->addLayout(m_groups);
    pick->addWidget(m_searchCaption);
    pick->addWidget(m_search);
    m_matches->setSpacing(0);
    pick->addLayout(m_matches);
    pick->addWidget(m_noMatch);

    auto *change = new RoleButton(QStringLiteral("changePick"), QStringLiteral("Change"), ButtonRole::ghost, m_theme);
    change->setButtonSize(ButtonSize::small);
    auto *heading = new QHBoxLayout;
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(m_pickedName);
    names->addWidget(m_pickedStock);
    heading->addLayout(names, 1);
    heading->addWidget(change, 0, Qt::AlignTop);
    // Caption and box share one widget, so renderWarehouses() can hide both with a single call.
    auto *warehouse = new QVBoxLayout(m_warehouseRow);
    warehouse->setContentsMargins(0, 0, 0, 0);
    warehouse->setSpacing(space::k4);
    warehouse->addWidget(materialsCaption(QStringLiteral("warehouseCaption"), QStringLiteral("Taken from"), m_theme));
    warehouse->addLayout(m_warehouseBox);
    auto *amount = new QVBoxLayout(m_amountStep);
    amount->setContentsMargins(0, 0, 0, 0);
    amount->setSpacing(space::k4);
    amount->addLayout(heading);
    amount->addSpacing(space::k4);
    amount->addWidget(materialsCaption(QStringLiteral("quantityCaption"), QStringLiteral("Quantity used"), m_theme));
    amount->addWidget(m_quantity);
    amount->addSpacing(space::k4);
    amount->addWidget(m_warehouseRow);
    amount->addSpacing(space::k4);
    amount->addWidget(materialsCaption(QStringLiteral("noteCaption"), QStringLiteral("Note (optional)"), m_theme));
    amount->addWidget(m_note);

    for (RoleButton *button : {m_doneButton, m_recordButton})
        button->setButtonSize(ButtonSize::small);
    m_recordButton->setDisabledLook(DisabledLook::solid);
    // The footer lies outside both steps: Done stays available in either, while render() shows
    // Record only in the second.
    auto *footer = new QHBoxLayout;
    footer->setSpacing(space::k8);
    footer->addStretch(1);
    footer->addWidget(m_doneButton);
    footer->addWidget(m_recordButton);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, space::k4, 0, 0);
    column->setSpacing(space::k12);
    column->addWidget(m_pickStep);
    column->addWidget(m_amountStep);
    column->addLayout(footer);

    // An action may be left empty, in which case its button or key does nothing.
    const auto run = [](const std::function<void()> &action) {
        if (action)
            action();
    };
    // Matches depend only on the stored items and this text, so the search works without a
    // render() from the owner.
    connect(m_search, &QLineEdit::textChanged, this, [this] { renderMatches(); });
    connect(m_quantity, &QLineEdit::returnPressed, this, [this, run] { run(m_actions.record); });
    connect(m_recordButton, &QAbstractButton::clicked, this, [this, run] { run(m_actions.record); });
    connect(m_doneButton, &QAbstractButton::clicked, this, [this, run] { run(m_actions.done); });
    connect(change, &QAbstractButton::clicked, this, [this, run] { run(m_actions.change); });
}

void MaterialsComposer::render(const Facts &facts)
{
    // This must be worked out before m_facts is overwritten, as it compares the new pick with the
    // previous one. Going from no item to item A, or from A to B, counts as newly picked; a render
    // with an equal pick does not, so it will not pull the focus away from the note.
    const bool newlyPicked = facts.picked && facts.picked != m_facts.picked;
    m_facts = facts;
    const bool picked = m_facts.picked.has_value();
    m_pickStep->setVisible(!picked);
    m_amountStep->setVisible(picked);
    m_recordButton->setVisible(picked);
    // While a record is in flight the button says so and takes no click; Enter is held back
    // by the section as the click is.
    m_recordButton->setLabel(m_facts.recording ? QStringLiteral("Recording…") : QStringLiteral("Record"));
    m_recordButton->setEnabled(!m_facts.recording);
    // These four read m_facts and not the argument, so they must come after the assignment above.
    renderSuggestions();
    renderMatches();
    renderPicked();
    renderWarehouses();
    // The focus is moved last, when the amount step is already set visible and the quantity has
    // its unit.
    if (newlyPicked)
        m_quantity->setFocus(Qt::OtherFocusReason);
}

void MaterialsComposer::renderSuggestions()
{
    const std::vector<SuggestedMaterialGroup> &groups = m_facts.materials.suggested;
    // The hint and the caption are set ahead of the early return because the hint also depends on
    // taskHasProduct, which can change while the groups stay the same.
    m_hint->setVisible(groups.empty());
    m_hint->setText(noSuggestionsHint(m_facts.taskHasProduct));
    m_searchCaption->setText(groups.empty() ? QStringLiteral("Stock item") : QStringLiteral("Something else"));
    // Before the first render m_shownGroups has no value and so equals no list, not even an empty
    // one. Afterwards equal groups keep their pills, and with them the hover state.
    if (m_shownGroups == groups)
        return;
    m_shownGroups = groups;
    // A pill's click may lead the owner to render again while the pill is still handling it, so
    // the old pills must not be deleted on the spot.
    emptyLayoutLater(m_groups);
    for (const SuggestedMaterialGroup &group : groups) {
        m_groups->addWidget(materialsCaption(QStringLiteral("groupCaption"), group.name, m_theme));
        // A group without items keeps its caption and says so in a line, and gets no pill area.
        if (group.items.empty()) {
            m_groups->addWidget(plainLineLabel(QStringLiteral("emptyGroup"), QStringLiteral("No items in this group"), AppFonts::ui(12, 400),
                                               m_theme, colours::kInkFaint));
            continue;
        }
        auto *pills = new QWidget;
        auto *flow = new FlowLayout(space::k6, space::k6, pills);
        flow->setContentsMargins(0, 0, 0, 0);
        for (const StockItemOption &item : group.items) {
            auto *pill = new MaterialPill(item, m_theme);
            // The item is captured by copy: the group it comes from lives in m_facts, which the
            // next render() overwrites, possibly during this very click.
            connect(pill, &QAbstractButton::clicked, this, [this, item] {
                if (m_actions.pick)
                    m_actions.pick(item);
            });
            flow->addWidget(pill);
        }
        m_groups->addWidget(pills);
    }
}

// Runs on each change of the search text and on each render(), without comparing to what is shown,
// since the query, the items or their stock may have changed.
void MaterialsComposer::renderMatches()
{
    emptyLayoutLater(m_matches);
    const QString query = m_search->text().trimmed();
    const std::vector<StockItemOption> found = matchingStockItems(m_facts.materials.items, query);
    // An empty or blank search is not a failed one, so the message needs both a query and no
    // result.
    m_noMatch->setVisible(!query.isEmpty() && found.empty());
    for (const StockItemOption &item : found) {
        auto *row = new MaterialMatchRow(item, m_theme);
        // As with the pills, the row keeps its own copy, because the found list ends with this
        // function.
        connect(row, &QAbstractButton::clicked, this, [this, item] {
            if (m_actions.pick)
                m_actions.pick(item);
        });
        m_matches->addWidget(row);
    }
}

// Without a pick only the unit is taken off the quantity. The name and stock labels keep their
// last texts, which do not show because render() has hidden the amount step.
void MaterialsComposer::renderPicked()
{
    if (!m_facts.picked) {
        m_quantity->setSuffix({});
        return;
    }
    const StockItemOption &item = *m_facts.picked;
    m_pickedName->setText(item.name);
    m_pickedStock->setText(item.sku + QStringLiteral(" · ") + stockText(item) + QStringLiteral(" in stock"));
    // The colour is set anew for each pick, as the same label serves items with stock and items
    // without.
    m_pickedStock->setStyleSheet(plainTextStyle(m_theme(stockColour(item))));
    m_quantity->setSuffix(item.unit);
}

// A choice needs at least two warehouses. With none or one the row is hidden and no dropdown
// exists, so m_warehouses is null.
void MaterialsComposer::renderWarehouses()
{
    const std::vector<WarehouseOption> &warehouses = m_facts.materials.warehouses;
    m_warehouseRow->setVisible(warehouses.size() >= 2);
    if (m_shownWarehouses != warehouses) {
        m_shownWarehouses = warehouses;
        emptyLayoutLater(m_warehouseBox);
        // The old dropdown is about to be deleted, and with fewer than two warehouses nothing
        // replaces it. Without this reset the setValue() below would use a dangling pointer.
        m_warehouses = nullptr;
        if (warehouses.size() >= 2) {
            std::vector<ModalDropdownItem<QString>> items;
            for (const WarehouseOption &warehouse : warehouses)
                items.push_back({warehouse.id, warehouse.name});
            // The callback only passes a chosen id on and ignores an empty choice. The owner must
            // hand the id back as shownWarehouse, or the next render() sets the box to the former
            // value.
            m_warehouses = new ModalDropdown<QString>({.value = m_facts.shownWarehouse,
                                                       .items = std::move(items),
                                                       .onChanged = [this](std::optional<QString> id) {
                                                           if (id && m_actions.chooseWarehouse)
                                                               m_actions.chooseWarehouse(*id);
                                                       }},
                                                      m_theme);
            m_warehouses->setObjectName(QStringLiteral("takenFrom"));
            m_warehouseBox->addWidget(m_warehouses);
        }
    }
    // The value is set even when the list is unchanged, because the owner can change the warehouse
    // alone. The kept dropdown then shows it without being rebuilt.
    if (m_warehouses)
        m_warehouses->setValue(m_facts.shownWarehouse);
}

// The text is returned as typed, neither trimmed nor parsed; the caller has to do both.
QString MaterialsComposer::quantityText() const
{
    return m_quantity->text();
}

QString MaterialsComposer::noteText() const
{
    return m_note->text();
}

void MaterialsComposer::clearTexts()
{
    m_quantity->clear();
    m_note->clear();
    // Clearing a search that held text fires textChanged, so the matches are redrawn at once from
    // the last facts.
    m_search->clear();
}

// Leaves the quantity and the note as they are, unlike clearTexts().
void MaterialsComposer::clearSearch()
{
    m_search->clear();
}

} // namespace oz
