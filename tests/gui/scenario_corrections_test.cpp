// Contacts corrected through the real windows: Alt+V, E opens the last contact, keys type over
// it, Enter saves; the log and the tallies on screen follow.

#include <QLineEdit>

#include "gui/scenario_fixture.h"

namespace vc::test {
namespace {

std::string marked(std::string line, const std::string& comment) {
  return line.substr(0, line.size() - 2) + "\"" + comment + "\"";
}

TEST_F(ScenarioTest, ACallsignCorrectedToAnEarlierContactsIsADupeAndBackIsNot) {
  startRegistered();
  logContact("K1ABC", "", "", "012", "SAM");
  logContact("W1AW", "", "", "013", "BOB");
  logContact("N2XYZ", "", "", "014", "TOM");
  run->wait(1100);
  ASSERT_EQ(run->field("txtTOTTOT")->text(), " 3");
  const std::string first = logLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "09/18/2021", "19:35 ");
  const std::string second = logLine("W1AW    ", "59  ", "59  ", "013", "BOB    ", "09/18/2021", "19:35 ");

  // The third was K1ABC again, on the same band and mode: corrected, it is a dupe.
  const auto correctLastCallsign = [this](const QString& callsign) {
    run->key(Qt::Key_V, Qt::AltModifier);
    run->key(Qt::Key_E);
    run->wait(300);  // the edit window comes up and takes the keyboard
    ASSERT_EQ(run->focused()->objectName(), "txtEditCallsign");
    run->key(Qt::Key_A, Qt::ControlModifier);
    run->type(callsign);
    run->key(Qt::Key_Return);
    ASSERT_NE(run->focused(), nullptr);
    EXPECT_EQ(run->focused()->objectName(), "txtCallsign");  // back in the entry row
  };
  correctLastCallsign("k1abc");
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt"),
            (std::vector<std::string>{
                first, second,
                marked(logLine("K1ABC   ", "59  ", "59  ", "014", "TOM    ", "09/18/2021", "19:35 "), "DUPE")}));
  run->wait(1100);
  EXPECT_EQ(run->field("txtTOTTOT")->text(), " 2");

  // And back: counted again.
  correctLastCallsign("n2xyz");
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt"),
            (std::vector<std::string>{first, second,
                                      logLine("N2XYZ   ", "59  ", "59  ", "014", "TOM    ", "09/18/2021", "19:35 ")}));
  run->wait(1100);
  EXPECT_EQ(run->field("txtTOTTOT")->text(), " 3");
  EXPECT_TRUE(run->boxes().empty());
}

}  // namespace
}  // namespace vc::test
