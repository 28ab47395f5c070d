#pragma once
// How every chart and table of the material reports presents a material by its id: its colour
// (the palette colour at its position in the material list, modulo 10; the first for an id no
// material has), its display name (the id itself for an unknown id) and its short unit (empty
// then). The page hands them over reading the material list of the moment, not the list the
// report was computed from.
#include "core/models/material_model.h"

#include <QRgb>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace oz {

inline constexpr std::array<QRgb, 10> kMaterialPalette = {0xFF2563EB, 0xFF10B981, 0xFF8B5CF6, 0xFFF59E0B, 0xFF0EA5E9,
                                                          0xFFF97316, 0xFFEC4899, 0xFFEF4444, 0xFF06B6D4, 0xFF84CC16};

[[nodiscard]] QRgb materialColourIn(const std::vector<MaterialModel> &materials, const QString &materialId);
[[nodiscard]] QString materialNameIn(const std::vector<MaterialModel> &materials, const QString &materialId);
[[nodiscard]] QString materialUnitIn(const std::vector<MaterialModel> &materials, const QString &materialId);

struct MaterialLookups {
    std::function<QRgb(const QString &)> colour;
    std::function<QString(const QString &)> name;
    std::function<QString(const QString &)> unit;
};

} // namespace oz
