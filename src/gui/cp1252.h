#pragma once
// The program keeps its texts as Windows-1252 bytes; Qt speaks Unicode. These two are the only
// place where one becomes the other.

#include <QString>
#include <string>

namespace vc::gui {

QString fromCp1252(const std::string& bytes);

// Characters that Windows-1252 can't hold become "?".
std::string toCp1252(const QString& text);

}  // namespace vc::gui
