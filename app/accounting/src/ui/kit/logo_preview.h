#pragma once
// The top of an A4 quotation drawn at the scale of a 380-wide card, so the user sees how large
// the logo prints beside the company name and the title: the logo box at its printed size,
// the image stretched to fill it exactly (or a "Your logo" placeholder), and under the card
// "Prints at W × H mm".
#include "accounting/src/domain/logo_size.h"

#include <QImage>
#include <QWidget>

class QLabel;

namespace oz::accounting {

class LogoPreviewCard;

class LogoPreview final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCardWidth = 380;
    static constexpr int kCardHeight = 250;

    explicit LogoPreview(QWidget *parent = nullptr);

    // A null image: no logo.
    void setLogo(const QImage &logo, LogoSize size, const QString &companyName);

private:
    LogoPreviewCard *m_card;
    QLabel *m_caption;
};

} // namespace oz::accounting
