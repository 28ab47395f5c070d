/*
 * Each lookup scans the material list from the front for the id and falls back to a value of its
 * own when nothing matches, so callers need not check first. If an id occurs twice, the first
 * entry wins.
 */
#include "screens/reports/material_lookups.h"

#include <algorithm>

namespace oz {
namespace {

std::vector<MaterialModel>::const_iterator lookedUpMaterial(const std::vector<MaterialModel> &materials, const QString &materialId)
{
    return std::ranges::find_if(materials, [&](const MaterialModel &material) { return material.id == materialId; });
}

} // namespace

QRgb materialColourIn(const std::vector<MaterialModel> &materials, const QString &materialId)
{
    const auto material = lookedUpMaterial(materials, materialId);
    // Position 12 takes palette entry 2. Since the colour hangs on the position, reordering the
    // list recolours the materials.
    const auto position = material == materials.end() ? 0 : std::size_t(material - materials.begin());
    return kMaterialPalette[position % kMaterialPalette.size()];
}

QString materialNameIn(const std::vector<MaterialModel> &materials, const QString &materialId)
{
    const auto material = lookedUpMaterial(materials, materialId);
    return material == materials.end() ? materialId : material->name();
}

QString materialUnitIn(const std::vector<MaterialModel> &materials, const QString &materialId)
{
    const auto material = lookedUpMaterial(materials, materialId);
    return material == materials.end() ? QString() : material->unitShort();
}

} // namespace oz
