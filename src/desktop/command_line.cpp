/*
 * Turns the program's arguments into a LaunchRequest, which holds either a folder to run in or a
 * text and an exit code to end with. The window system's options are dropped first, then the rest
 * is parsed and checked step by step, and the first check that applies decides the answer. Making
 * the home folder ready is the one step that changes the disk, so it comes after the option and
 * radio checks.
 */
#include "desktop/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "desktop/qt_paths.h"
#include "desktop/radio_options.h"

#ifndef VC_VERSION
// Used when the build defines no version. It must be a string literal, as it is joined to its
// neighbours at compile time.
#define VC_VERSION "0"
#endif

namespace vc::desktop {
namespace {

// The three builders keep the request consistent: a refusal has no folder and code 2, a printed
// answer has no folder and code 0, and a run has a folder and no text.
LaunchRequest refuse(const QString& reason) { return {std::nullopt, std::nullopt, 2, {}, "vcwinlog: " + reason + "\n"}; }
LaunchRequest print(const QString& text) { return {std::nullopt, std::nullopt, 0, text, {}}; }
LaunchRequest runIn(const std::filesystem::path& folder, std::optional<RadioSettings> radio) {
  return {folder, std::move(radio), 0, {}, {}};
}

// The program's options; its own help and version, as Qt's would also offer Qt's options.
struct Options {
  // readCommandLine unpacks these members by position, so their order here must match the names
  // there. Swapping two of them would still compile, as they share a type.
  QCommandLineOption help{{"h", "help"}, "Print this help and end."};
  QCommandLineOption version{{"v", "version"}, "Print the version and end."};
  QCommandLineOption dir{"dir", "Keep the data in <folder>.", "folder"};
  QCommandLineOption home{"home",
                          "Keep the data in " + operatorFolderShown() +
                              ", created with the supplied chapter table when missing "
                              "(the applications menu starts the program so)."};

  explicit Options(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        "A contest logger for the Varden Corvale QSO Party.\n"
        "Without options it keeps its data in the current folder.");
    parser.addOptions({help, version, dir, home});
    addRadioOptions(parser);
  }
};

// The options the window system reads for itself (QGuiApplication, QApplication, the X11
// platform), with one dash or two, and whether each takes the next argument as its value.
bool isWindowSystemOption(const QString& argument, bool& takesValue) {
  static const QStringList withValue = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                        "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                        "display", "geometry", "title", "name", "style", "stylesheet"};
  static const QStringList alone = {"reverse", "widgetcount", "nograb", "dograb", "sync", "qmljsdebugger"};
  if (!argument.startsWith('-')) return false;
  // Example: "-platform=xcb" gives the name "platform" with its value joined, so takesValue is
  // false and one argument is dropped. "--platform xcb" sets takesValue, and the caller drops two.
  QString name = argument.mid(argument.startsWith("--") ? 2 : 1);
  const bool valueJoined = name.contains('=');
  name = name.section('=', 0, 0);
  takesValue = !valueJoined && withValue.contains(name);
  return withValue.contains(name) || alone.contains(name);
}

// The arguments without the window system's own options and their values.
QStringList withoutWindowSystemOptions(const QStringList& arguments) {
  QStringList ours;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    bool takesValue = false;
    // The program's name at index 0 is kept, because the parser expects it there. With "vcwinlog
    // -style fusion --dir logs" the result is "vcwinlog --dir logs".
    if (i > 0 && arguments[i] != "--" && isWindowSystemOption(arguments[i], takesValue)) {
      if (takesValue) ++i;
      continue;
    }
    ours << arguments[i];
  }
  return ours;
}

}  // namespace

LaunchRequest readCommandLine(const QStringList& arguments, const FolderPlaces& places) {
  QCommandLineParser parser;
  const auto [help, version, dir, home] = Options(parser);

  // parse only reports failure, where process would print and end the program itself. As this
  // comes before the help check, "--help" beside an unknown option is refused.
  if (!parser.parse(arguments)) return refuse(parser.errorText() + " See --help.");
  if (parser.isSet(help)) return print(parser.helpText());
  if (parser.isSet(version)) return print("vcwinlog " VC_VERSION "\n");
  if (!parser.positionalArguments().isEmpty()) {
    return refuse("unexpected argument '" + parser.positionalArguments().first() + "'. See --help.");
  }
  if (parser.isSet(dir) && parser.isSet(home)) return refuse("--dir and --home cannot be used together");
  QString radioProblem;
  // An empty result means either that no radio was named or that its options were wrong; only the
  // problem text tells the two apart.
  std::optional<RadioSettings> radio = radioSettingsFrom(parser, radioProblem);
  if (!radioProblem.isEmpty()) return refuse(radioProblem);

  if (parser.isSet(home)) {
    if (QString problem = prepareHomeFolder(places.home, places.suppliedTable); !problem.isEmpty()) {
      return refuse(problem);
    }
    return runIn(places.home, std::move(radio));
  }
  // Unlike the home folder, a folder named here must already exist. It is made absolute so that a
  // later change of the working folder can't move the data.
  if (parser.isSet(dir)) {
    const std::filesystem::path folder = pathFromQString(parser.value(dir));
    if (QString problem = folderProblem(folder); !problem.isEmpty()) return refuse("--dir: " + problem);
    return runIn(std::filesystem::absolute(folder), std::move(radio));
  }
  // Checked last, so an unreadable current folder does not stop a start with --home.
  if (places.current.empty()) return refuse("the current folder cannot be read");
  return runIn(places.current, std::move(radio));
}

LaunchRequest readBeforeWindows(int& argc, char** argv) {
  // This short-lived object decodes the arguments and lets installedPlaces find the program's own
  // folder. It is gone when the function returns, which matters because Qt allows one application
  // object at a time.
  const QCoreApplication plain(argc, argv);
  return readCommandLine(withoutWindowSystemOptions(QCoreApplication::arguments()), installedPlaces());
}

int answer(const LaunchRequest& request) {
  // The text is converted to the local encoding for the terminal. An empty text prints nothing.
  std::fputs(request.output.toLocal8Bit().constData(), stdout);
  std::fputs(request.error.toLocal8Bit().constData(), stderr);
  return request.exitCode;
}

}  // namespace vc::desktop
