// The tallies in the real window after band and mode changed by hand under a checked row, and
// after a non-member worked twice: what the window shows is what Ctrl+R rebuilds from the log.

#include <QComboBox>
#include <QLineEdit>

#include "gui/scenario_fixture.h"

namespace vc::test {
namespace {

// A log line with its empty comment replaced.
std::string withComment(const std::string& line, const std::string& comment) {
  return line.substr(0, line.size() - 1) + comment + "\"";
}

class TalliesScenarioTest : public ScenarioTest {
 protected:
  // The chapter totals and the score as the window shows them (the CW and digital totals
  // share one place; both boxes hold their numbers).
  QStringList tallies() {
    run->wait(1100);  // the clock's next tick writes the totals
    QStringList shown;
    for (const char* box : {"txtTotChap", "txtOChptot", "txtDigChapTot", "txtTotScore"}) shown << run->field(box)->text();
    return shown;
  }
  // Ctrl+R, answered; the tallies it leaves.
  QStringList recounted() {
    run->answerOk();
    run->key(Qt::Key_R, Qt::ControlModifier);
    return tallies();
  }
  QString shownBand() { return qobject_cast<QComboBox*>(run->widget("cboBand"))->currentText(); }
};

// Chapter 064 worked on phone, W1AW on 40 m phone, before this session.
TEST_F(TalliesScenarioTest, BandAndModeChangedByHandAfterTheChecksAreCountedAsLogged) {
  folder.write("vcqsolog.txt", logLine("K1ABC   ", "59  ", "59  ", "064", "SAM    ", "09/18/2021", "18:00 ") + "\r\n" +
                                   logLine("W1AW    ", "59  ", "59  ", "013", "BOB    ", "09/18/2021", "18:05 ", "40 ") +
                                   "\r\n");
  folder.write("Chapsworked.txt", "\"064\"\r\n\"013\"\r\n");
  startRegistered();
  const QStringList before = tallies();
  ASSERT_EQ(before, (QStringList{" 2", " 0", " 0", "4"}));

  // 064 is not new on phone; Ctrl+W before Insert makes it a CW contact, new on CW.
  run->typeAndTab("N2XYZ");
  run->typeAndTab("");
  run->typeAndTab("");
  run->typeAndTab("064");
  run->key(Qt::Key_W, Qt::ControlModifier);
  run->type("TOM");
  run->key(Qt::Key_Insert);

  // W1AW on 20 m CW is no dupe and its row is filled from 40 m phone; Ctrl+P and Ctrl+F4 make
  // it one, and Insert asks first.
  run->typeAndTab("W1AW");
  run->key(Qt::Key_P, Qt::ControlModifier);
  run->key(Qt::Key_F4, Qt::ControlModifier);
  run->answerYes();
  run->key(Qt::Key_Insert);

  // Chapter 014 checked on 40 m phone, then Ctrl+D: new on digital.
  run->typeAndTab("K2DEF");
  run->typeAndTab("");
  run->typeAndTab("");
  run->typeAndTab("014");
  run->key(Qt::Key_D, Qt::ControlModifier);
  run->type("ANN");
  run->key(Qt::Key_Insert);

  EXPECT_EQ(fileLines(folder, "vcqsolog.txt"),
            (std::vector<std::string>{
                logLine("K1ABC   ", "59  ", "59  ", "064", "SAM    ", "09/18/2021", "18:00 "),
                logLine("W1AW    ", "59  ", "59  ", "013", "BOB    ", "09/18/2021", "18:05 ", "40 "),
                logLine("N2XYZ   ", "599 ", "599 ", "064", "TOM    ", "09/18/2021", "19:35 ", "20 ", "CW "),
                withComment(logLine("W1AW    ", "59  ", "59  ", "013", "BOB    ", "09/18/2021", "19:35 ", "40 "), "DUPE"),
                logLine("K2DEF   ", "599 ", "599 ", "014", "ANN    ", "09/18/2021", "19:35 ", "40 ", "DIG"),
            }));
  EXPECT_EQ(folder.read("CWchapsworked.txt"), "\"064\"\r\n");
  EXPECT_EQ(folder.read("DIGchapswrk.txt"), "\"014\"\r\n");
  const QStringList live = tallies();
  EXPECT_EQ(live, (QStringList{" 2", " 1", " 1", "16"}));  // 4 contacts counted, 4 chapters
  EXPECT_EQ(recounted(), live);
  EXPECT_EQ(shownBand(), "40");
  ASSERT_EQ(run->boxes().size(), 2u);
  EXPECT_TRUE(run->boxes()[0].question) << "the dupe question, at the Insert that followed the change";
}

// N3HIS, a non-member, claimed on 20 m phone; worked again there (a dupe, gone on with), and on
// 40 m: the dupe is logged uncounted and claims nothing, and the station is claimed once.
TEST_F(TalliesScenarioTest, DupeOfANonMemberIsLoggedUncountedAndTheStationClaimedOnce) {
  startRegistered();
  run->typeAndTab("N3HIS");
  run->typeAndTab("");
  run->typeAndTab("");
  run->typeAndTab("599");
  run->type("JO");
  run->key(Qt::Key_F12);
  run->key(Qt::Key_Insert);

  run->answerYes();
  run->typeAndTab("N3HIS");
  EXPECT_EQ(run->field("txtComment")->text(), "DUPE");
  run->key(Qt::Key_F12);
  EXPECT_EQ(run->field("txtComment")->text(), "DUPE");
  run->key(Qt::Key_Insert);

  run->key(Qt::Key_F4, Qt::ControlModifier);
  run->typeAndTab("N3HIS");
  EXPECT_EQ(run->field("txtComment")->text(), "VEV");
  run->key(Qt::Key_F12);
  run->key(Qt::Key_Insert);

  const std::vector<std::string> log = fileLines(folder, "vcqsolog.txt");
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].substr(log[0].size() - 6), "\"BNVC\"");
  EXPECT_EQ(log[1].substr(log[1].size() - 6), "\"DUPE\"");
  EXPECT_EQ(log[2].substr(log[2].size() - 6), "\"BNVC\"");
  EXPECT_EQ(folder.read("BonusCall.txt"), "\"N3HIS\"\r\n");
  const QStringList live = tallies();
  EXPECT_EQ(live, (QStringList{" 1", " 0", " 0", "2"}));
  EXPECT_EQ(recounted(), live);
  EXPECT_EQ(folder.read("BonusCall.txt"), "\"N3HIS\"\r\n");
  EXPECT_EQ(run->boxes().size(), 2u) << "the dupe question and the recount's message";
}

}  // namespace
}  // namespace vc::test
