#pragma once
// The conversion run: every row (or every selected row) of the main window's list goes
// through the one conversion job into the target the output panel names, and gets its
// status. With the progress window the run can be cancelled and asks before a file is
// replaced; without it (unattended runs) existing targets are written over.

// Works on MainForm. Only a source that cannot be opened becomes a row status and lets
// the run go on; any other exception ends the run and reaches the caller, the statuses
// stored so far staying.
void ProcessFiles(bool show_progress, bool selected_only, bool no_row_refresh);
