// The operating aids as the operator meets them in the window model: the partial check while
// typing a callsign and as the log and the history file change, the rate line, and the two
// windows of the View menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "aids/aid_commands.h"
#include "entry/callsign_fixture.h"

namespace vc::test {
namespace {

using Lines = std::vector<std::string>;

class OperatingAidsTest : public CallsignFixture {
 protected:
  // Contacts at 19:00, 19:10 and 19:20 UTC; the clock stands at 14:35 local, 19:35 UTC.
  void startWithThreeContacts() {
    start(logLine("K1ABC", "012", "SAM", "20", "PHN", "19:00") + logLine("W1ABC", "003", "BOB", "40", "CW", "19:10") +
              logLine("N7XYZ", "045", "TIM", "20", "PHN", "19:20"),
          historyLine({"W1ABD", "007", "JOE"}) + historyLine({"KA1ABZ", "", ""}));
    driver.tick(form().Timer1);
  }
  // Types into the callsign field key by key, and gives the list after each key.
  std::vector<Lines> typeCallsign(const std::string& text) {
    driver.click(form().txtCallsign);
    std::vector<Lines> seen;
    for (char c : text) {
      driver.type(std::string(1, c));
      seen.push_back(form().lstPartialCheck.items);
    }
    return seen;
  }
  void logRow(const std::string& call, const std::string& chapter) {
    driver.typeInto(form().txtCallsign, call);
    for (const std::string& text : {std::string(), std::string(), chapter, std::string("AL")}) {
      driver.tab();
      driver.type(text);
    }
    driver.tab();
    driver.insert();
  }
};

TEST_F(OperatingAidsTest, ThePartialCheckFollowsEachKeyAndMarksCallsWorkedOnTheBandAndMode) {
  startWithThreeContacts();
  const std::vector<Lines> seen = typeCallsign("1AB");
  EXPECT_EQ(seen[0], Lines{});
  EXPECT_EQ(seen[2], (Lines{"K1ABC     DUPE", "W1ABC", "KA1ABZ", "W1ABD"}));

  driver.choose(form().cboMode, "CW");
  driver.choose(form().cboBand, "40");
  EXPECT_EQ(form().lstPartialCheck.items, (Lines{"K1ABC", "W1ABC     DUPE", "KA1ABZ", "W1ABD"}));

  driver.command("mnuClear");
  EXPECT_EQ(form().lstPartialCheck.items, Lines{});
  typeCallsign("W1ABE");  // nothing holds it; the calls one away may be meant
  EXPECT_EQ(form().lstPartialCheck.items, (Lines{"- N+1 -", "W1ABC     DUPE", "W1ABD"}));
}

TEST_F(OperatingAidsTest, ThePartialCheckFollowsContactsLoggedStationsAddedAndCorrections) {
  startWithThreeContacts();
  logRow("W1ABF", "007");  // 20 m phone
  typeCallsign("W1AB");
  EXPECT_EQ(form().lstPartialCheck.items, (Lines{"W1ABC", "W1ABF     DUPE", "W1ABD"}));
  driver.command("mnuClear");

  // A station neither file knows, added with F11 and not logged.
  driver.typeInto(form().txtCallsign, "VE3QQ");
  driver.tab();
  driver.tab();
  driver.tab();
  driver.type("012");
  driver.tab();
  driver.op.answer(false);
  driver.command("mnuHistFileAdd");
  typeCallsign("E3Q");
  EXPECT_EQ(form().lstPartialCheck.items, Lines{"VE3QQ"});
  driver.command("mnuClear");

  // The last contact corrected from W1ABF to W1ABE: the log no longer holds W1ABF.
  driver.command("mnuEditContact");
  ContactEditForm& edit = driver.contactEdit();
  driver.click(edit.txtEditCallsign);
  edit.txtEditCallsign.selectAll();
  driver.type("W1ABE");
  driver.command("cmdEditSave");
  ASSERT_FALSE(edit.visible);
  typeCallsign("W1AB");
  EXPECT_EQ(form().lstPartialCheck.items, (Lines{"W1ABC", "W1ABE     DUPE", "W1ABD"}));
  driver.command("mnuClear");

  driver.op.answer(true);
  driver.op.answer(true);
  driver.command("mnuDeleteLog");
  driver.command("mnuClear");
  typeCallsign("1AB");
  EXPECT_EQ(form().lstPartialCheck.items, (Lines{"KA1ABZ", "W1ABD"})) << "only the history is left";
}

TEST_F(OperatingAidsTest, TheRateFollowsEachContactAndEachMinute) {
  start();
  driver.tick(form().Timer1);
  EXPECT_EQ(form().lblRate.caption, "Rate: no contacts yet");
  logRow("K1ABC", "012");
  logRow("W1ABC", "003");
  logRow("N7XYZ", "045");
  EXPECT_EQ(form().lblRate.caption, "Rate: 180/h over the last 3 contacts    Last 60 min: 3");

  driver.clock.time.minute = 45;  // ten minutes later
  driver.tick(form().Timer1);
  EXPECT_EQ(form().lblRate.caption, "Rate: 18/h over the last 3 contacts    Last 60 min: 3");
  driver.clock.time.hour = 15;
  driver.clock.time.minute = 36;  // an hour and a minute after the three
  driver.tick(form().Timer1);
  EXPECT_EQ(form().lblRate.caption, "Rate: 3/h over the last 3 contacts    Last 60 min: 0");

  // Date and time typed by hand: the rate is taken at the last contact.
  driver.command("mnuOFF");
  EXPECT_EQ(form().lblRate.caption, "Rate: 180/h over the last 3 contacts    Last 60 min: 3");
}

TEST_F(OperatingAidsTest, TheRateGraphStacksEachHourByBandAndFollowsTheLog) {
  startWithThreeContacts();
  driver.command("mnuRateGraph");
  RateGraphWindow& graph = form().rateGraph;
  ASSERT_TRUE(graph.visible);
  ASSERT_EQ(graph.bars.size(), 1u);
  EXPECT_EQ(graph.bars[0].label, "19");
  EXPECT_EQ(graph.bars[0].day, "09/18");
  EXPECT_EQ(graph.bars[0].byBand, (std::vector<int>{0, 0, 1, 2, 0, 0, 0, 0}));
  EXPECT_EQ(graph.bandNames.front(), "160 m");
  EXPECT_EQ(graph.countTop, 3);
  EXPECT_EQ(graph.countStep, 1);
  EXPECT_EQ(graph.caption, "Contacts per UTC hour, stacked by band: 3 contacts in 1 hour");
  const int revision = graph.revision;

  driver.tick(form().Timer1);
  EXPECT_EQ(graph.revision, revision) << "nothing changed, nothing to redraw";
  driver.choose(form().cboBand, "80");
  logRow("K9AA", "020");
  EXPECT_GT(graph.revision, revision);
  EXPECT_EQ(graph.bars[0].byBand, (std::vector<int>{0, 1, 1, 2, 0, 0, 0, 0}));

  driver.command("cmdRateGraphClose");
  EXPECT_FALSE(graph.visible);
  // The menu entry that opens the window closes it again.
  driver.command("mnuRateGraph");
  EXPECT_TRUE(graph.visible);
  driver.command("mnuRateGraph");
  EXPECT_FALSE(graph.visible);
}

TEST_F(OperatingAidsTest, ChaptersNeededListsEachModesUnworkedChaptersAndFollowsTheLog) {
  start();
  driver.command("mnuChaptersNeeded");
  ChaptersNeededWindow& window = form().chaptersNeeded;
  ASSERT_TRUE(window.visible);
  // The shipped table: chapters 001 to 120, the non-member 599 and the closing 999.
  EXPECT_EQ(window.modes[0].caption, "Phone: 120 needed");
  EXPECT_EQ(window.modes[0].lines.front(), "001  Kestrelfield Chapter");
  for (const auto& mode : window.modes) {
    EXPECT_EQ(std::count_if(mode.lines.begin(), mode.lines.end(),
                            [](const std::string& l) { return l.starts_with("599") || l.starts_with("999"); }),
              0);
  }

  logRow("K1ABC", "012");
  EXPECT_EQ(window.modes[0].caption, "Phone: 119 needed");
  EXPECT_EQ(std::find(window.modes[0].lines.begin(), window.modes[0].lines.end(), "012  Rivermoor Chapter"),
            window.modes[0].lines.end());
  EXPECT_EQ(window.modes[1].caption, "CW: 120 needed");
  EXPECT_EQ(window.modes[1].lines[11], "012  Rivermoor Chapter");

  driver.command("cmdChaptersNeededClose");
  EXPECT_FALSE(window.visible);
}

TEST_F(OperatingAidsTest, SavePictureWritesTheDrawnPictureUnderTheStationsNameAndReplacesAnOlderOne) {
  start();
  driver.folder.write("vc1xyz2026-RATE.png", "old");
  driver.command("mnuRateGraph");
  form().rateGraph.picture = "\x89PNG picture";
  driver.command("cmdSaveRatePicture");
  EXPECT_TRUE(driver.op.texts().empty());
  EXPECT_EQ(driver.folder.read("vc1xyz2026-RATE.png"), "\x89PNG picture");
  EXPECT_EQ(form().rateGraph.status, "Saved as vc1xyz2026-RATE.png");
  EXPECT_TRUE(form().rateGraph.picture.empty());
}

TEST_F(OperatingAidsTest, SavePictureWithoutAStationCallsignSaysSoAndWritesNothing) {
  driver.folder.write("LogOnFile.txt",
                      "\"\",\"012\",\"1 Main St\",\"VC\",\"599\",\"ANN\",\"Kestrelfield\",\"Corvale\",\"12345\","
                      "\"2026\",5,\"ann@example.org\"\r\n");
  start();
  driver.op.clear();
  form().rateGraph.picture = "\x89PNG";
  driver.command("cmdSaveRatePicture");
  ASSERT_EQ(driver.op.texts().size(), 1u);
  EXPECT_NE(driver.op.texts()[0].find("This error occurred saving the rate graph"), std::string::npos);
  EXPECT_FALSE(driver.folder.exists("2026-rate.png"));
  EXPECT_EQ(form().rateGraph.status, "");
}

}  // namespace
}  // namespace vc::test
