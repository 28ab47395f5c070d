/*
 * Stacks a caption row, the child widget and an error label in one column. The error label exists
 * from the start, and setError() swaps its text and shows or hides it.
 */
#include "screens/materials/stock_entry_field.h"

#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz {

StockEntryField::StockEntryField(Params params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_caption(plainLineLabel(QStringLiteral("fieldCaption"), params.caption, AppFonts::ui(13, 600), theme, colours::kInkSlate))
    , m_child(params.child)
    , m_error(plainParagraph(QStringLiteral("fieldError"), QString(), type::caption(), theme, colours::kDanger))
{
    setObjectName(params.objectName);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k6);
    auto *caption = new QHBoxLayout;
    caption->setSpacing(0);
    caption->addWidget(m_caption);
    if (params.requiredMark)
        caption->addWidget(plainLineLabel(QStringLiteral("requiredMark"), QStringLiteral("*"), AppFonts::ui(13, 600), theme, colours::kDanger));
    caption->addStretch(1);
    column->addLayout(caption);
    // A null child is accepted here and clears the buddy, but a layout refuses a null widget,
    // hence the check below.
    m_caption->setBuddy(m_child);
    if (m_child)
        column->addWidget(m_child);
    column->addWidget(m_error);
    m_error->hide();
}

void StockEntryField::setError(std::optional<QString> error)
{
    m_error->setText(error.value_or(QString()));
    // Visibility follows the presence of a message, not its length. A hidden label takes no room
    // in the column, so the field grows and shrinks with its error.
    m_error->setVisible(error.has_value());
}

} // namespace oz
