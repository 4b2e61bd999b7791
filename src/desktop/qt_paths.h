#pragma once
// Paths between Qt's strings and the standard library's. On Windows a path is UTF-16 and
// mingw's library reads a narrow string in the local code page, not as UTF-8, so the way there
// is through wide strings; elsewhere a path is the UTF-8 bytes as before.

#include <QString>
#include <filesystem>

namespace vc::desktop {

std::filesystem::path pathFromQString(const QString& text);
QString qStringFromPath(const std::filesystem::path& path);

// The operator's own data folder: Documents\VCWinLog on Windows, ~/VCWinLog elsewhere.
std::filesystem::path operatorFolder();
// How the help names it.
QString operatorFolderShown();

}  // namespace vc::desktop
