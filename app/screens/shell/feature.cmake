# The shell hosts the task detail panel (side panel, inbox, phone task page), the task workspace,
# the printer and materials workspaces (their views and phone pages), the material reports and the
# settings page.
oz_screen_feature(DEPENDS kit self_update task_panel tasks projects printers materials reports settings people)
