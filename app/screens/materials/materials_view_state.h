#pragma once
// The materials workspace's own state: which material the drawer shows and in which mode, the
// filters and the sort. Pure transitions; the page holds one value and renders from it.
#include "screens/materials/material_list_rules.h"

#include <QString>

#include <optional>

namespace oz {

enum class DrawerMode { closed, details, edit, create };

struct MaterialsViewState {
    std::optional<MaterialModel> selected;
    bool creating = false;
    bool editing = false; // only while a material is selected
    MaterialFilters filters;
    MaterialSort sort;

    [[nodiscard]] DrawerMode drawerMode() const;
    [[nodiscard]] bool drawerOpen() const { return selected || creating; }
    // The identity of the drawer's panel: "create", "edit_" and the id, or the id.
    [[nodiscard]] QString panelKey() const;

    [[nodiscard]] MaterialsViewState selectMaterial(MaterialModel material) const;
    [[nodiscard]] MaterialsViewState editMaterial(MaterialModel material) const;
    [[nodiscard]] MaterialsViewState openCreate() const;
    [[nodiscard]] MaterialsViewState closePanel() const;
    // From the edit form back to the details of the same material.
    [[nodiscard]] MaterialsViewState backToDetails() const;
    [[nodiscard]] MaterialsViewState onSort(MaterialSortKey key) const;
    // The search and both filters go; the sort stays.
    [[nodiscard]] MaterialsViewState clearFilters() const;
    // The selected material replaced by its loaded copy, when one is loaded: the drawer shows
    // what a reload brought, and keeps the last values of a material that left.
    [[nodiscard]] MaterialsViewState keptCurrent(const std::vector<MaterialModel> &loaded) const;
    // What a back request does at phone width while the drawer is open: the edit form goes back
    // to the details, anything else closes. None when the drawer is shut (back leaves the page).
    [[nodiscard]] std::optional<MaterialsViewState> back() const;
};

} // namespace oz
