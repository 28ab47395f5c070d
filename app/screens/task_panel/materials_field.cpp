/*
 * A styled line edit that can show a unit inside its right edge. The unit is a child label laid
 * over the box, and both setSuffix() and a resize lead to placeSuffix(), which keeps the label's
 * place and the text margin in step.
 */
#include "screens/task_panel/materials_field.h"

#include "components/app_icon.h"
#include "components/form_kit/modal_input_look.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace oz {
namespace {

constexpr int kMaterialsFieldHeight = 34;
constexpr int kMaterialsFieldIcon = 15;

} // namespace

MaterialsField::MaterialsField(const QString &objectName, const QString &hint, const char *leading, ScreenTheme theme,
                               QWidget *parent)
    : QLineEdit(parent)
    , m_suffix(plainLineLabel(QStringLiteral("fieldSuffix"), {}, AppFonts::ui(12.5, 500), theme, colours::kInkMuted))
{
    setObjectName(objectName);
    setPlaceholderText(hint);
    setFixedHeight(kMaterialsFieldHeight);
    applyModalInputLook(this, "QLineEdit", theme);
    if (leading) {
        auto *icon = addAction(QIcon(), QLineEdit::LeadingPosition);
        keepToned(this, [icon, leading, theme] { icon->setIcon(lineDrawingIcon(leading, theme(colours::kInkFaint), kMaterialsFieldIcon)); });
    }
    m_suffix->setParent(this);
    // Clicks on the unit go through to the line edit beneath, as if the label were not there.
    m_suffix->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_suffix->hide();
}

void MaterialsField::setSuffix(const QString &suffix)
{
    m_suffix->setText(suffix);
    m_suffix->setVisible(!suffix.isEmpty());
    placeSuffix();
}

void MaterialsField::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    placeSuffix();
}

// A unit 20 wide reserves 20 plus two k10: one gap before the unit and one after it. The label
// starts at the reserved room and ends k10 short of the edge. With no unit the room is 0, and
// std::max keeps the label's width from going negative.
void MaterialsField::placeSuffix()
{
    // The typed text stops short of the unit, which sits inside the box's right edge.
    const int room = m_suffix->text().isEmpty() ? 0 : QFontMetrics(m_suffix->font()).horizontalAdvance(m_suffix->text()) + 2 * space::k10;
    setTextMargins(0, 0, room, 0);
    m_suffix->setGeometry(width() - room, 0, std::max(0, room - space::k10), height());
    m_suffix->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace oz
