#pragma once
// The brand typeface "Plus Jakarta Sans", shipped in assets/fonts and registered with the font
// database once at start. Views ask for it through brand(), which registers it first when the
// start-up did not, so a view never falls back silently because of the order of start-up steps.
#include <QFont>
#include <QString>

namespace oz {

class AppFonts final
{
public:
    AppFonts() = delete;

    static constexpr const char *kBrandFamily = "Plus Jakarta Sans";

    // Registers every typeface of assets/fonts; later calls do nothing. True when the brand
    // family is available afterwards.
    static bool load();

    // The brand family at `pixelSize` logical pixels and `weight` (100 to 900).
    [[nodiscard]] static QFont brand(qreal pixelSize, int weight);
    // The same size and weight in the application's default family.
    [[nodiscard]] static QFont ui(qreal pixelSize, int weight);
};

} // namespace oz
