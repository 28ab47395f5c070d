/*
 * Lets the user pick a length in whole millimetres while its owner works in points. A move of the
 * slider refreshes the text and reports the new value through onChanged; setPoints goes the other
 * way and stays silent, so an owner can write a value back without starting a loop. The slider's
 * own value is the only state, and valueText reads it.
 */
#include "accounting/src/ui/kit/logo_size_slider.h"

#include "accounting/src/domain/logo_size.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/keep_toned.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace oz::accounting {
namespace {

QString sizeSliderSheet()
{
    // The second colour is used twice, for the filled part of the groove and for the handle's
    // border. Colours are read at each call, so a new call picks up the current ones.
    return QStringLiteral("QSlider::groove:horizontal { height: 4px; border-radius: 2px; background: %1; }"
                          "QSlider::sub-page:horizontal { height: 4px; border-radius: 2px; background: %2; }"
                          "QSlider::handle:horizontal { width: 16px; height: 16px; margin: -6px 0; border-radius: 8px;"
                          " background: %3; border: 2px solid %2; }")
        .arg(AcColors::line().name(QColor::HexArgb), AcColors::blue().name(QColor::HexArgb), AcColors::surface().name(QColor::HexArgb));
}

} // namespace

LogoSizeSlider::LogoSizeSlider(LogoSizeSliderParams params, QWidget *parent)
    : QWidget(parent), m_params(std::move(params)), m_slider(new QSlider(Qt::Horizontal)),
      m_value(acLabel(QStringLiteral("logoSizeValue"), {}, &AcText::amount))
{
    setObjectName(QStringLiteral("logoSizeSlider"));
    // Set before the signal is connected: a lowest stop above 0 moves the slider off its initial
    // 0, and that must not be reported as a choice of the user.
    m_slider->setRange(lowestMillimetres(), highestMillimetres());
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_slider->setTickPosition(QSlider::NoTicks);
    m_slider->setAccessibleName(m_params.label);
    keepToned(m_slider, [slider = m_slider] { slider->setStyleSheet(sizeSliderSheet()); });
    // The slider already holds the new value when this signal arrives, so valueText() gives the
    // new text.
    connect(m_slider, &QSlider::valueChanged, this, [this](int millimetres) {
        m_value->setText(valueText());
        m_slider->setAccessibleDescription(valueText());
        if (m_params.onChanged)
            m_params.onChanged(millimetres * kPointsPerMillimetre);
    });
    auto *label = acLabel(QStringLiteral("logoSizeLabel"), m_params.label, &AcText::label);
    label->setFixedWidth(60);
    m_value->setFixedWidth(64);
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k10);
    row->addWidget(label);
    row->addWidget(m_slider, 1);
    row->addWidget(m_value);
    // The range was set before the connection, so the first text has to be written by hand.
    m_value->setText(valueText());
}

int LogoSizeSlider::lowestMillimetres() const
{
    // Rounds up so the lowest stop is not under the limit: 10.6 mm becomes 11.
    return int(std::ceil(m_params.lowest / kPointsPerMillimetre));
}

int LogoSizeSlider::highestMillimetres() const
{
    // Rounds down for the same reason: 70.5 mm becomes 70.
    return int(std::floor(m_params.highest / kPointsPerMillimetre));
}

void LogoSizeSlider::setPoints(double points)
{
    // Clamped after rounding, because rounding can leave the range: with a lowest limit of 10.3 mm
    // the first stop is 11, yet 10.3 rounds to 10. std::clamp needs the lowest stop not to exceed
    // the highest, so the limits must have a whole millimetre between them; 10.2 to 10.8 would
    // give 11 and 10.
    const int shown = std::clamp(int(std::lround(logoMillimetres(points))), lowestMillimetres(), highestMillimetres());
    // Blocking the signal also silences the handler that updates the text and the accessible
    // description, so both are set below.
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(shown);
    m_value->setText(valueText());
    m_slider->setAccessibleDescription(valueText());
}

QString LogoSizeSlider::valueText() const
{
    return QString::number(m_slider->value()) + QStringLiteral(" mm");
}

} // namespace oz::accounting
