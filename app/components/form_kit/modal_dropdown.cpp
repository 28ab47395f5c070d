/*
 * Gives a combo box the modal kit's look and paints the arrow that its style sheet leaves out. The
 * popup's view gets a style sheet of its own. The template in the header does the choosing and
 * uses showRow() to move the shown row from code.
 */
#include "components/form_kit/modal_dropdown.h"

#include "components/form_kit/form_icon.h"
#include "components/form_kit/modal_input_look.h"
#include "components/keep_toned.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <QAbstractItemView>
#include <QPainter>

namespace oz {

ModalDropdownBase::ModalDropdownBase(ScreenTheme theme, QWidget *parent)
    : QComboBox(parent)
    , m_theme(theme)
{
    setObjectName(QStringLiteral("modalDropdown"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The arrow is painted in paintEvent, in the theme's colour.
    applyModalInputLook(this, "QComboBox", theme,
                        QStringLiteral(" QComboBox::drop-down { border: none; width: 24px; }"
                                       " QComboBox::down-arrow { image: none; }"));
    // Text and selected text share %2, so a selected row differs by its ground alone.
    keepStyleSheet(view(), [theme] {
        return QStringLiteral("QAbstractItemView { background: %1; color: %2; border: 1px solid %3;"
                              " border-radius: 8px; padding: 4px; outline: none;"
                              " selection-background-color: %4; selection-color: %2; }")
                   .arg(cssColour(theme(colours::kSurface)), cssColour(theme(colours::kInk)),
                        cssColour(theme(colours::kBorder)), cssColour(theme(colours::kSurfaceMuted)));
    });
}

void ModalDropdownBase::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    QPainter painter(this);
    // For a control 200 wide and 40 high the arrow spans 174 to 188 across and 13 to 27 down.
    const QRectF arrow(width() - 12 - 14, (height() - 14) / 2.0, 14, 14);
    paintFormIcon(painter, FormIcon::ChevronDown, arrow, m_theme(colours::kInkMuted));
}

void ModalDropdownBase::showRow(int index)
{
    // Blocked until the method returns, so listeners to currentIndexChanged hear nothing.
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}

} // namespace oz
