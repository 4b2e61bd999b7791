/*
 * Converts paths between Qt and the standard library, and names the operator's data folder. The
 * path type's own character decides at compile time between wide and narrow strings, so both
 * directions use the same form.
 */
#include "desktop/qt_paths.h"

#include <QDir>
#include <QStandardPaths>
#include <type_traits>

namespace vc::desktop {
namespace {

constexpr bool kWidePaths = std::is_same_v<std::filesystem::path::value_type, wchar_t>;

}  // namespace

std::filesystem::path pathFromQString(const QString& text) {
  if constexpr (kWidePaths) return text.toStdWString();
  else return text.toStdString();
}

QString qStringFromPath(const std::filesystem::path& path) {
  if constexpr (kWidePaths) return QString::fromStdWString(path.wstring());
  else return QString::fromStdString(path.string());
}

std::filesystem::path operatorFolder() {
#if defined(Q_OS_WIN)
  // Windows users keep their files in Documents (which may be redirected to another drive).
  return pathFromQString(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) / "VCWinLog";
#else
  return pathFromQString(QDir::homePath()) / "VCWinLog";
#endif
}

// Text for display only: "~" is not expanded in a path. It must be kept in step with
// operatorFolder by hand.
QString operatorFolderShown() {
#if defined(Q_OS_WIN)
  return QStringLiteral("Documents\\VCWinLog");
#else
  return QStringLiteral("~/VCWinLog");
#endif
}

}  // namespace vc::desktop
