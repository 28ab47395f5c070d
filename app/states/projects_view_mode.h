#pragma once
// How the projects workspace shows its projects: as a table or as a grid of cards. Stored by
// the value's name ("list", "grid") in the preference store.
namespace oz {

enum class ProjectsViewMode { list, grid };

} // namespace oz
