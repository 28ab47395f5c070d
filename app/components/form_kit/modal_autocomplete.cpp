#include "components/form_kit/modal_autocomplete.h"

#include "components/form_kit/form_icon.h"
#include "components/form_kit/kit_overlay.h"
#include "components/form_kit/modal_input_look.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/navigation/overlay.h>

#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace oz {
namespace {

constexpr int kRowHeight = 34;
constexpr int kCreateRole = Qt::UserRole + 1;

QString createLabel(const QString &query)
{
    return QStringLiteral("Create new customer: \"%1\"").arg(query);
}

// Option rows in plain text; the create entry with a plus, in blue on a pale blue ground.
class EntryDelegate final : public QStyledItemDelegate
{
public:
    EntryDelegate(ScreenTheme theme, QObject *parent) : QStyledItemDelegate(parent), m_theme(std::move(theme)) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const bool creates = index.data(kCreateRole).toBool();
        const bool lit = option.state.testFlag(QStyle::State_Selected) || option.state.testFlag(QStyle::State_MouseOver);
        const QRectF row = QRectF(option.rect).adjusted(4, 1, -4, -1);
        if (creates || lit) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(creates ? m_theme(colours::kPrimarySoft) : m_theme(colours::kSurfaceMuted));
            if (creates && lit)
                painter->setBrush(m_theme(colours::kPrimarySoft).darker(104));
            painter->drawRoundedRect(row, 6, 6);
        }
        QRectF text = row.adjusted(10, 0, -10, 0);
        const QFont font = AppFonts::ui(13, creates ? 600 : 400);
        if (creates) {
            paintFormIcon(*painter, FormIcon::Plus, QRectF(text.left(), row.center().y() - 7, 14, 14),
                          m_theme(colours::kPrimary));
            text.setLeft(text.left() + 14 + 8);
        }
        painter->setFont(font);
        painter->setPen(m_theme(creates ? colours::kPrimary : colours::kInk));
        painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                          QFontMetrics(font).elidedText(index.data().toString(), Qt::ElideRight, int(text.width())));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }

private:
    ScreenTheme m_theme;
};

// The list's panel: white, a light border, rounded corners and a small shadow.
class EntryList final : public QListView
{
public:
    EntryList(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("autocompleteList"));
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setUniformItemSizes(true);
        setAutoFillBackground(false);
        setAttribute(Qt::WA_TranslucentBackground);
        viewport()->setAutoFillBackground(false);
        setViewportMargins(1, 4, 1, 4);
        setFixedHeight(ModalAutocompleteBase::kListHeight);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF panel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
            painter.setPen(QPen(m_theme(colours::kBorder), 1));
            painter.setBrush(m_theme(colours::kSurface));
            painter.drawRoundedRect(panel, 8, 8);
        }
        QListView::paintEvent(event);
    }

private:
    ScreenTheme m_theme;
};

} // namespace

ModalAutocompleteBase::ModalAutocompleteBase(const QString &hint, ScreenTheme theme, QWidget *parent)
    : QLineEdit(parent)
    , m_theme(std::move(theme))
    , m_model(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("modalAutocomplete"));
    setPlaceholderText(hint);
    // Room at the end for the arrow painted over the input.
    applyModalInputLook(this, "QLineEdit", m_theme, QStringLiteral(" QLineEdit { padding-right: 32px; }"
                                                                   " QLineEdit:focus { padding-right: 31px; }"));
    connect(this, &QLineEdit::textEdited, this, &ModalAutocompleteBase::refreshEntries);
}

ModalAutocompleteBase::~ModalAutocompleteBase()
{
    closeList();
}

bool ModalAutocompleteBase::isListOpen() const
{
    return m_list && m_list->isVisible();
}

void ModalAutocompleteBase::refreshEntries()
{
    m_entries = offeredEntries(displayStrings(), text());
    if (!canCreate())
        std::erase_if(m_entries, [](const AutocompleteEntry &entry) { return entry.creates(); });
    if (!hasFocus() || m_entries.empty()) {
        closeList();
        return;
    }
    fillList();
}

void ModalAutocompleteBase::fillList()
{
    const QStringList texts = displayStrings();
    m_model->clear();
    for (const AutocompleteEntry &entry : m_entries) {
        auto *item = new QStandardItem(entry.creates() ? createLabel(entry.createQuery) : texts.at(entry.option));
        item->setData(entry.creates(), kCreateRole);
        item->setEditable(false);
        m_model->appendRow(item);
    }
    if (!m_list) {
        auto *list = new EntryList(m_theme);
        list->setModel(m_model);
        list->setItemDelegate(new EntryDelegate(m_theme, list));
        connect(list, &QListView::clicked, this, [this](const QModelIndex &index) { chooseEntry(index.row()); });
        list->setFixedWidth(width());
        kitOverlayFor(this)->insert(list, tk::placement::anchoredTo(this, 4));
        m_list = list;
    }
    m_list->setCurrentIndex({});
}

void ModalAutocompleteBase::closeList()
{
    if (!m_list)
        return;
    if (auto *overlay = dynamic_cast<tk::Overlay *>(m_list->parentWidget()); overlay && overlay->contains(m_list))
        overlay->remove(m_list);
    else
        m_list->deleteLater();
    m_list = nullptr;
}

void ModalAutocompleteBase::chooseEntry(int row)
{
    if (row < 0 || row >= int(m_entries.size()))
        return;
    const AutocompleteEntry entry = m_entries.at(std::size_t(row));
    if (entry.creates())
        chooseCreate(entry.createQuery);
    else
        chooseOption(entry.option);
}

void ModalAutocompleteBase::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    refreshEntries();
}

void ModalAutocompleteBase::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    closeList();
}

void ModalAutocompleteBase::keyPressEvent(QKeyEvent *event)
{
    if (isListOpen()) {
        const int rows = m_model->rowCount();
        const int current = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
        switch (event->key()) {
        case Qt::Key_Down:
            m_list->setCurrentIndex(m_model->index(std::min(current + 1, rows - 1), 0));
            return;
        case Qt::Key_Up:
            m_list->setCurrentIndex(m_model->index(std::max(current - 1, 0), 0));
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (current >= 0) {
                chooseEntry(current);
                return;
            }
            break;
        case Qt::Key_Escape:
            closeList();
            return;
        default:
            break;
        }
    } else if (event->key() == Qt::Key_Down) {
        refreshEntries();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ModalAutocompleteBase::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    if (m_list)
        m_list->setFixedWidth(width());
}

void ModalAutocompleteBase::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    paintFormIcon(painter, FormIcon::ChevronDown, QRectF(width() - 12 - 14, (height() - 14) / 2.0, 14, 14),
                  m_theme(colours::kInkMuted));
}

} // namespace oz
