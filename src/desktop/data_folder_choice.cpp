/*
 * Finds the folders the program could keep its data in, and checks or prepares the chosen one.
 * installedPlaces only looks, while prepareHomeFolder creates and copies. Problems come back as
 * text for the command line to refuse with, and an empty string means success.
 */
#include "desktop/data_folder_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "desktop/qt_paths.h"
#include "records/chapter_table.h"
#include "records/data_folder.h"

#ifndef VC_DATA_FROM_PROGRAM
// Relative to the program's folder: a program in /opt/log/bin looks in /opt/log/share/vcwinlog.
#define VC_DATA_FROM_PROGRAM "../share/vcwinlog"
#endif

namespace vc::desktop {
namespace {

QString shown(const std::filesystem::path& folder) {
  return QDir::toNativeSeparators(qStringFromPath(folder));
}

// The chapter table beside the installed program first (any install prefix), then in the
// system's shared data folders.
std::filesystem::path findSuppliedTable() {
  const QString name = QString::fromStdString(kChapterTableFile);
  const QString besideProgram =
      QCoreApplication::applicationDirPath() + "/" VC_DATA_FROM_PROGRAM "/" + name;
  if (QFileInfo(besideProgram).isFile()) return pathFromQString(QFileInfo(besideProgram).absoluteFilePath());
  // locate returns an empty string when it finds nothing, and the empty path tells
  // prepareHomeFolder that there is no table to copy.
  const QString shared = QStandardPaths::locate(QStandardPaths::GenericDataLocation, "vcwinlog/" + name);
  return pathFromQString(shared);
}

}  // namespace

FolderPlaces installedPlaces() {
  std::error_code error;
  // With an error code this call doesn't throw; on failure the path is empty, which
  // readCommandLine tests for.
  std::filesystem::path current = std::filesystem::current_path(error);
  return {current, operatorFolder(), findSuppliedTable()};
}

QString folderProblem(const std::filesystem::path& folder) {
  const QFileInfo info(qStringFromPath(folder));
  if (folder.empty() || !info.exists()) return QString("no such folder: %1").arg(shown(folder));
  if (!info.isDir()) return QString("not a folder: %1").arg(shown(folder));
  if (!info.isWritable()) return QString("folder not writable: %1").arg(shown(folder));
  return {};
}

QString prepareHomeFolder(const std::filesystem::path& folder, const std::filesystem::path& suppliedTable) {
  std::error_code error;
  // A folder that already exists is no error here, so folderProblem must still check that it can
  // be written.
  std::filesystem::create_directories(folder, error);
  if (error) return QString("cannot create %1: %2").arg(shown(folder), QString::fromStdString(error.message()));
  if (QString problem = folderProblem(folder); !problem.isEmpty()) return problem;

  const std::filesystem::path table = DataFolder(folder).file(kChapterTableFile);
  // Having no supplied table counts as success; start-up reports the missing table later.
  if (suppliedTable.empty() || std::filesystem::exists(table, error)) return {};
  std::filesystem::copy_file(suppliedTable, table, error);
  if (error) return QString("cannot copy %1: %2").arg(shown(suppliedTable), QString::fromStdString(error.message()));
  return {};
}

}  // namespace vc::desktop
