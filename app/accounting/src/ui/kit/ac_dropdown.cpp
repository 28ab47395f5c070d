/*
 * Paints a closed drop-down and runs its menu, working by item position alone; the header's
 * template maps positions to values. A tap on the face calls openMenu, and the picked row reports
 * its position to the callback without changing the selection, which moves only through
 * setSelectedIndex. The face keeps no text or state of its own but reads the dropdown at each
 * paint, so what changes its look here is followed by an update() of it.
 */
#include "accounting/src/ui/kit/ac_dropdown.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_field.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_menu.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/accounting_tokens.h"

#include <QPainter>
#include <QVBoxLayout>

namespace oz::accounting {

// The field itself: the chosen text and the expand icon, outlined unless inline.
class AcDropdownFace final : public AcTapTarget
{
public:
    explicit AcDropdownFace(AcDropdownBase *dropdown)
        : AcTapTarget([dropdown] { dropdown->openMenu(); }), m_dropdown(dropdown)
    {
        setObjectName(QStringLiteral("acDropdownField"));
        repaintOnHover();
        setFixedHeight(dropdown->isInline() ? 32 : 36);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    [[nodiscard]] QSize sizeHint() const override { return {160, height()}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {48, height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool isInline = m_dropdown->isInline();
        const bool open = m_dropdown->menu() != nullptr;
        if (!isInline) {
            const bool lit = hasFocus() || open;
            const qreal pen = lit ? 1.5 : 1.0;
            painter.setPen(QPen(lit ? AcColors::blue() : AcColors::line(), pen));
            // A choice that cannot be changed now sits on the muted ground of a disabled input.
            painter.setBrush(isEnabled() ? AcColors::surface() : AcColors::slate50());
            // Half the pen is taken off each side so that the stroke, centred on its path, stays
            // inside the widget: 0.75 for the lit 1.5 outline.
            painter.drawRoundedRect(QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), kAcFieldRadius, kAcFieldRadius);
        } else if (underMouse() || hasFocus()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(AcColors::slate50());
            painter.drawRoundedRect(QRectF(rect()), 6, 6);
        }
        const int side = isInline ? 8 : 10;
        const int icon = isInline ? 16 : 18;
        // The text ends 4 before the icon: a 160 wide outlined field leaves 160 - 20 - 18 - 4 =
        // 118, an inline one 124.
        const QRect room(side, 0, width() - 2 * side - icon - 4, height());
        painter.setFont(type::ac::body());
        painter.setPen(isEnabled() ? AcColors::ink() : AcColors::slate500());
        painter.drawText(room, Qt::AlignVCenter | Qt::AlignLeft, acElided(painter.font(), m_dropdown->shownText(), room.width()));
        paintAcIcon(painter, AcIcon::chevronDown, QRectF(width() - side - icon, (height() - icon) / 2.0, icon, icon), AcColors::slate400());
    }

private:
    AcDropdownBase *m_dropdown;
};

// The face calls isInline() while it is being built, so m_inline must stay declared before
// m_field.
AcDropdownBase::AcDropdownBase(const QString &label, const QString &help, bool isInline, std::function<void(int)> onChosen, QWidget *parent)
    : QWidget(parent), m_inline(isInline), m_onChosen(std::move(onChosen)), m_field(new AcDropdownFace(this))
{
    setObjectName(QStringLiteral("acDropdown"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(isInline ? m_field : acLabelled(label, m_field, help));
    setFocusProxy(m_field);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

// Leaves the selected index alone, so a shorter list has to be followed by setSelectedIndex, as
// AcDropdown does: index 4 over three texts makes shownText throw. The update() only schedules a
// paint, which leaves room for that second call.
void AcDropdownBase::setTexts(std::vector<QString> texts)
{
    m_texts = std::move(texts);
    m_field->update();
}

void AcDropdownBase::setSelectedIndex(std::optional<int> index)
{
    m_selected = index;
    m_field->setAccessibleName(shownText());
    m_field->update();
}

QString AcDropdownBase::shownText() const
{
    return m_selected ? m_texts.at(std::size_t(*m_selected)) : QString();
}

// Acts as a toggle: with the menu already open, a second call closes it and opens nothing.
void AcDropdownBase::openMenu()
{
    if (m_menu) {
        m_menu->dismiss();
        return;
    }
    std::vector<AcMenuItem> items;
    for (std::size_t index = 0; index < m_texts.size(); ++index)
        items.push_back({m_texts[index], [this, index] { m_onChosen(int(index)); }});
    // The closing callback holds a QPointer because the dropdown may be gone by the time it runs.
    // It clears m_menu itself, since paintEvent takes a menu that is not null for an open one.
    m_menu = AcMenu::open(m_field, std::move(items), [self = QPointer<AcDropdownBase>(this)] {
        if (!self)
            return;
        self->m_menu = nullptr;
        self->m_field->update();
    }, {.width = m_field->width(), .maxHeight = kMenuMaxHeight});
    m_field->update();
}

} // namespace oz::accounting
