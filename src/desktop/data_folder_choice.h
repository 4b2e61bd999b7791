#pragma once
// Where the program keeps its data: the folder named on the command line, the current folder of
// a start from a terminal, or the operator's own folder for a start from the applications menu.

#include <QString>
#include <filesystem>

namespace vc::desktop {

struct FolderPlaces {
  std::filesystem::path current;        // the folder a terminal start works in
  std::filesystem::path home;           // the operator's own folder, for a start from the menu
  std::filesystem::path suppliedTable;  // the chapter table installed with the program; empty when none
};

// The places of this machine: the current folder, the operator's own folder (~/VCWinLog, on
// Windows Documents\VCWinLog) and the installed chapter table.
FolderPlaces installedPlaces();

// Why `folder` cannot hold the data (missing, not a folder, not writable); empty when it can.
QString folderProblem(const std::filesystem::path& folder);

// Makes the operator's own folder ready: creates it when missing and copies the supplied chapter
// table in when it holds none (a table of its own is never replaced). Returns what went wrong,
// empty on success.
QString prepareHomeFolder(const std::filesystem::path& folder, const std::filesystem::path& suppliedTable);

}  // namespace vc::desktop
