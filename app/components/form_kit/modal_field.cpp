/*
 * Splits the label's trailing star off, builds a caption row from the text and the coloured mark,
 * and stacks that row over the input. Everything happens in the constructor, and m_caption is put
 * together from the same pieces the labels show.
 */
#include "components/form_kit/modal_field.h"

#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/layout.h>

#include <QLabel>

namespace oz {

ModalField::ModalField(ModalFieldParams params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_child(params.child)
{
    setObjectName(QStringLiteral("modalField"));
    // A star the label is written with is coloured like the required mark, without a gap.
    const bool starred = params.label.endsWith(QLatin1Char('*'));
    const QString text = starred ? params.label.chopped(1) : params.label;
    QLabel *label = plainLabel(QStringLiteral("fieldLabel"), text, AppFonts::ui(12, 600), theme, colours::kInkSlate);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setBuddy(m_child);
    auto *caption = new QWidget;
    // A written star wins over `required`: "Start Date*" gets one mark even when required is set,
    // and "Task Name" with required reads "Task Name *".
    if (params.required || starred) {
        QLabel *mark = plainLabel(QStringLiteral("requiredMark"), starred ? QStringLiteral("*") : QStringLiteral(" *"),
                                  AppFonts::ui(12, 600), theme, colours::kDanger);
        tk::layout::Row{tk::layout::noMargin, tk::layout::Spacing{0}, label, mark, tk::layout::stretch}.attachTo(caption);
        m_caption = text + mark->text();
    } else {
        m_caption = text;
        tk::layout::Row{tk::layout::noMargin, label, tk::layout::stretch}.attachTo(caption);
    }
    using namespace tk::layout;
    // Without a child the field is the caption alone, and child() returns null.
    if (m_child)
        Column{noMargin, Spacing{0}, caption, Space{6}, m_child}.attachTo(this);
    else
        Column{noMargin, caption}.attachTo(this);
}

} // namespace oz
