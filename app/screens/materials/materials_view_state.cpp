/*
 * Derives what the materials drawer shows from a small value and computes the next value for each
 * user step. Every transition copies the state, changes the copy and returns it, so nothing
 * happens until the caller keeps the result. The drawer's mode is not stored: it is worked out
 * from the selection and two flags, and both the panel key and the back step follow from it.
 */
#include "screens/materials/materials_view_state.h"

namespace oz {

// The order of the tests decides: creating wins over a selection, and editing counts only with a
// material selected, so a stray editing flag alone still reads as closed.
DrawerMode MaterialsViewState::drawerMode() const
{
    if (creating)
        return DrawerMode::create;
    if (!selected)
        return DrawerMode::closed;
    return editing ? DrawerMode::edit : DrawerMode::details;
}

QString MaterialsViewState::panelKey() const
{
    switch (drawerMode()) {
    case DrawerMode::closed:
        return {};
    case DrawerMode::create:
        return QStringLiteral("create");
    case DrawerMode::edit:
        // The dereference relies on drawerMode, which returns edit or details only when selected
        // holds a material.
        return QStringLiteral("edit_") + selected->id.value_or(QString());
    case DrawerMode::details:
        break;
    }
    return selected->id.value_or(QString());
}

MaterialsViewState MaterialsViewState::selectMaterial(MaterialModel material) const
{
    MaterialsViewState next = *this;
    next.selected = std::move(material);
    next.creating = false;
    next.editing = false;
    return next;
}

MaterialsViewState MaterialsViewState::editMaterial(MaterialModel material) const
{
    MaterialsViewState next = selectMaterial(std::move(material));
    next.editing = true;
    return next;
}

MaterialsViewState MaterialsViewState::openCreate() const
{
    // Starting from closePanel drops the selection and the editing flag, so a later close cannot
    // uncover an old material.
    MaterialsViewState next = closePanel();
    next.creating = true;
    return next;
}

MaterialsViewState MaterialsViewState::closePanel() const
{
    MaterialsViewState next = *this;
    next.selected.reset();
    next.creating = false;
    next.editing = false;
    return next;
}

MaterialsViewState MaterialsViewState::backToDetails() const
{
    MaterialsViewState next = *this;
    next.editing = false;
    return next;
}

MaterialsViewState MaterialsViewState::onSort(MaterialSortKey key) const
{
    MaterialsViewState next = *this;
    next.sort = sortedBy(sort, key);
    return next;
}

MaterialsViewState MaterialsViewState::clearFilters() const
{
    MaterialsViewState next = *this;
    next.filters = {};
    return next;
}

// Only selected is replaced; the flags stay, so an open edit form remains in edit mode across a
// reload.
MaterialsViewState MaterialsViewState::keptCurrent(const std::vector<MaterialModel> &loaded) const
{
    if (!selected)
        return *this;
    for (const MaterialModel &material : loaded) {
        if (material.id == selected->id) {
            MaterialsViewState next = *this;
            next.selected = material;
            return next;
        }
    }
    return *this;
}

std::optional<MaterialsViewState> MaterialsViewState::back() const
{
    switch (drawerMode()) {
    case DrawerMode::closed:
        return std::nullopt;
    case DrawerMode::edit:
        return backToDetails();
    case DrawerMode::details:
    case DrawerMode::create:
        break;
    }
    return closePanel();
}

} // namespace oz
