// Contacts typed into the real entry row, as an operator types them, and the log they leave.

#include <QLineEdit>

#include "gui/scenario_fixture.h"

namespace vc::test {
namespace {

// Each field selects its default on every entry, also when the last contact left it as it was.
TEST_F(ScenarioTest, ThreeContactsInARowTypeOverTheDefaultReports) {
  startRegistered();
  logContact("K1ABC", "", "", "012", "SAM");
  logContact("W1AW", "56", "", "013", "BOB");
  logContact("N2XYZ", "58", "53", "014", "TOM");

  // The clock stands at 14:35 local; the station is five hours behind UTC.
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt"),
            (std::vector<std::string>{
                logLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "09/18/2021", "19:35 "),
                logLine("W1AW    ", "56  ", "59  ", "013", "BOB    ", "09/18/2021", "19:35 "),
                logLine("N2XYZ   ", "58  ", "53  ", "014", "TOM    ", "09/18/2021", "19:35 "),
            }));
  EXPECT_EQ(run->focused(), run->field("txtCallsign"));
}

TEST_F(ScenarioTest, ADayOfDatesAndTimesTypedByHand) {
  startRegistered();
  run->clickMenu({"Date/Time", "OFF"});
  ASSERT_EQ(run->focused(), run->field("txtDate"));

  run->typeAndTab("09/18/2021");
  run->typeAndTab("14:35");
  logContact("K1ABC", "57", "55", "012", "SAM");
  // The date is selected on every entry, and in the time only the minutes.
  run->tab();  // the same date
  run->typeAndTab("50");
  logContact("W1AW", "56", "54", "013", "BOB");
  run->typeAndTab("09/19/2021");
  run->typeAndTab("05");
  logContact("N2XYZ", "58", "53", "014", "TOM");

  EXPECT_EQ(fileLines(folder, "vcqsolog.txt"),
            (std::vector<std::string>{
                logLine("K1ABC   ", "57  ", "55  ", "012", "SAM    ", "09/18/2021", "14:35 "),
                logLine("W1AW    ", "56  ", "54  ", "013", "BOB    ", "09/18/2021", "14:50 "),
                logLine("N2XYZ   ", "58  ", "53  ", "014", "TOM    ", "09/19/2021", "14:05 "),
            }));
}

// A station worked before, on 40 m: leaving the callsign fills the row from that contact.
class EarlierContactTest : public ScenarioTest {
 protected:
  void SetUp() override {
    folder.write("vcqsolog.txt", logLine("K1ABC   ", "57  ", "55  ", "012", "SAM    ", "09/18/2021", "18:00 ", "40 ") + "\r\n");
    startRegistered();
    run->typeAndTab("K1ABC");
  }
};

TEST_F(EarlierContactTest, TheNameIsShownWithoutPaddingAndTypingGoesOnAfterIt) {
  QLineEdit* name = run->field("txtName");
  ASSERT_EQ(run->focused(), name);
  EXPECT_EQ(name->text(), "SAM");
  EXPECT_EQ(name->cursorPosition(), 3);
  run->type("UE");
  run->key(Qt::Key_Insert);
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt").back(),
            logLine("K1ABC   ", "59  ", "59  ", "012", "SAMUE  ", "09/18/2021", "19:35 "));
}

TEST_F(EarlierContactTest, AnUntouchedRowIsLoggedWithTheEarlierFieldsAsTheyWere) {
  run->key(Qt::Key_Insert);
  EXPECT_EQ(fileLines(folder, "vcqsolog.txt").back(),
            logLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", "09/18/2021", "19:35 "));
}

}  // namespace
}  // namespace vc::test
