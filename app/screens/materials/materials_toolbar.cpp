/*
 * Holds the controls that narrow the materials list: stock tabs, a search field and a type picker,
 * on one row or, when compact, on two. Edits go out through the callbacks in m_actions, and the
 * owner answers with render(), which sets the controls to the given inputs. Signals are blocked
 * while render() writes to the search field and the picker, so an owner's update does not come
 * back as an edit. m_inputs keeps the last inputs, to tell what has changed and to colour the
 * picker.
 */
#include "screens/materials/materials_toolbar.h"

#include "components/app_icon.h"
#include "components/keep_toned.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/stock_tabs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSignalBlocker>

namespace oz {
namespace {

constexpr int kSearchWidth = 260;
constexpr int kFieldHeight = 32;
constexpr int kCompactFieldHeight = 36;

// A line drawing as a small picture for the picker's entries.
QWidget *searchIcon(const ScreenTheme &theme)
{
    auto *icon = new TintedTile({.fill = 0, .radius = 0, .icon = materialIcons::kSearch, .iconColour = colours::kInkFaint, .iconSide = 16}, theme);
    icon->setFixedSize(16, 16);
    return icon;
}

} // namespace

MaterialsToolbar::MaterialsToolbar(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_tabs(new StockTabs(m_actions.stockChosen, m_theme))
    , m_tabScroll(new QScrollArea)
    , m_searchBar(new TintedTile({.fill = colours::kSurfaceMuted, .radius = radius::k8}, m_theme))
    , m_search(new QLineEdit)
    , m_clear(new RoleButton(QStringLiteral("clearSearch"), QStringLiteral("×"), ButtonRole::ghost, m_theme))
    , m_picker(new QComboBox)
    , m_grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("materialsToolbar"));
    m_tabScroll->setObjectName(QStringLiteral("tabScroll"));
    m_tabScroll->setWidget(m_tabs);
    // The tabs keep their own width, so render() has to resize them. Where they are wider than the
    // space, they scroll with no bar shown.
    m_tabScroll->setWidgetResizable(false);
    // setWidget() turns the tabs' background fill on, so this has to come after it; otherwise they
    // would cover the toolbar's surface.
    m_tabs->setAutoFillBackground(false);
    m_tabScroll->setFrameShape(QFrame::NoFrame);
    m_tabScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tabScroll->setFixedHeight(StockTabs::kHeight);
    m_tabScroll->viewport()->setAutoFillBackground(false);
    m_tabScroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));

    m_search->setObjectName(QStringLiteral("materialSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search materials…"));
    m_search->setFrame(false);
    m_search->setFont(type::field());
    keepStyleSheet(m_search, [theme = m_theme] {
        return QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }").arg(cssColour(theme(colours::kInk)));
    });
    m_clear->setButtonSize(ButtonSize::small);
    m_clear->setFixedSize(22, 22);
    m_clear->setToolTip(QStringLiteral("Clear search"));
    m_clear->setVisible(false);
    auto *searchRow = new QHBoxLayout(m_searchBar);
    searchRow->setContentsMargins(space::k10, 0, space::k6, 0);
    searchRow->setSpacing(space::k8);
    searchRow->addWidget(searchIcon(m_theme));
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_clear);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_clear->setVisible(!text.isEmpty());
        if (m_actions.searchEdited)
            m_actions.searchEdited(text);
    });
    connect(m_clear, &QAbstractButton::clicked, this, &MaterialsToolbar::clearSearch);

    m_picker->setObjectName(QStringLiteral("typePicker"));
    m_picker->setFont(type::field());
    m_picker->setCursor(Qt::PointingHandCursor);
    m_picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated comes from the user's choice and not from setCurrentIndex(), so render() does not
    // set it off. "All types" is added without data, and its invalid QVariant becomes nullopt: no
    // type chosen.
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        const QVariant data = m_picker->itemData(index);
        if (m_actions.typeChosen)
            m_actions.typeChosen(data.isValid() ? std::optional<MeasureType>(MeasureType(data.toInt())) : std::nullopt);
    });
    keepStyleSheet(m_picker, [this] { return pickerSheet(); });
    m_grid->setVerticalSpacing(space::k10);
    m_inputs.compact = true; // so that the first render lays the row out
    render({});
}

// clear() emits textChanged, whose handler hides the button and reports the empty text, so nothing
// more is needed here.
void MaterialsToolbar::clearSearch()
{
    m_search->clear();
}

void MaterialsToolbar::render(const Inputs &inputs)
{
    if (!m_placed || inputs.compact != m_inputs.compact)
        place(inputs.compact);
    m_placed = true;
    // An equal text is left alone, since setText() would move the caret to the end while the user
    // types. With signals blocked the textChanged handler does not run, so the clear button has to
    // be set here as well.
    if (m_search->text() != inputs.search) {
        const QSignalBlocker quiet(m_search);
        m_search->setText(inputs.search);
        m_clear->setVisible(!inputs.search.isEmpty());
    }
    m_tabs->render(inputs.counts, inputs.stock);
    m_tabs->resize(m_tabs->sizeHint());
    // Also filled when still empty, as on the constructor's render. The entries after "All types"
    // carry their type as an int, which findData() below and the activated handler rely on.
    if (inputs.typeOptions != m_inputs.typeOptions || m_picker->count() == 0) {
        const QSignalBlocker quiet(m_picker);
        m_picker->clear();
        m_picker->addItem(QStringLiteral("All types"));
        for (MeasureType type : inputs.typeOptions)
            m_picker->addItem(lineDrawingIcon(measureTypeIcon(type), m_theme(colours::kInkMuted), 16), measureTypeLabel(type), int(type));
    }
    {
        const QSignalBlocker quiet(m_picker);
        // With two types offered and the second one shown, findData() gives 2, as "All types"
        // takes 0. A type that is not offered gives -1, which leaves the picker without a current
        // entry.
        m_picker->setCurrentIndex(inputs.shownType ? m_picker->findData(int(*inputs.shownType)) : 0);
    }
    // Compared before m_inputs is replaced, and applied after, because pickerSheet() reads
    // m_inputs. Going from one type to another keeps the same colours and needs no new sheet.
    const bool restyle = inputs.shownType.has_value() != m_inputs.shownType.has_value();
    m_inputs = inputs;
    if (restyle)
        m_picker->setStyleSheet(pickerSheet());
}

QString MaterialsToolbar::pickerSheet() const
{
    // Blue while a type is chosen.
    const bool chosen = m_inputs.shownType.has_value();
    const QRgb ink = chosen ? colours::kPrimary : colours::kInkSoft;
    const QRgb fill = chosen ? colours::kPrimarySoft : colours::kSurface;
    const QRgb frame = chosen ? colours::kPrimaryTint : colours::kBorder;
    return QStringLiteral("QComboBox { color: %1; background: %2; border: 1px solid %3; border-radius: 8px; padding: 0 10px; }"
                          "QComboBox::drop-down { border: none; width: 18px; }")
        .arg(cssColour(m_theme(ink)), cssColour(m_theme(fill)), cssColour(m_theme(frame)));
}

void MaterialsToolbar::place(bool compact)
{
    // Taken out of the grid first so that they can be added to other cells; they stay children of
    // the toolbar meanwhile.
    m_grid->removeWidget(m_tabScroll);
    m_grid->removeWidget(m_searchBar);
    m_grid->removeWidget(m_picker);
    const int side = compact ? space::k16 : space::k24;
    m_grid->setContentsMargins(side, space::k10, side, space::k10);
    m_grid->setHorizontalSpacing(space::k10);
    const int height = compact ? kCompactFieldHeight : kFieldHeight;
    m_searchBar->setFixedHeight(height);
    m_picker->setFixedHeight(height);
    for (int column = 0; column < 3; ++column)
        m_grid->setColumnStretch(column, 0);
    if (compact) {
        // Undoes the fixed width of the wide form, so that the field can grow with column 0.
        m_searchBar->setMinimumWidth(0);
        m_searchBar->setMaximumWidth(QWIDGETSIZE_MAX);
        m_grid->addWidget(m_searchBar, 0, 0);
        m_grid->addWidget(m_picker, 0, 1);
        m_grid->addWidget(m_tabScroll, 1, 0, 1, 2);
        m_grid->setColumnStretch(0, 1);
    } else {
        m_searchBar->setFixedWidth(kSearchWidth);
        m_grid->addWidget(m_tabScroll, 0, 0);
        m_grid->addWidget(m_searchBar, 0, 1);
        m_grid->addWidget(m_picker, 0, 2);
        m_grid->setColumnStretch(0, 1);
    }
}

void MaterialsToolbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    // This line lies in the bottom margin that place() sets, so the controls do not cover it.
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
