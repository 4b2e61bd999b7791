// The running tallies agree with the log whatever the order of the operator's keys: random
// sessions of row keys, band and mode keys, bonus claims and Insert, each seeded so a failure
// can be replayed. After every contact logged, the counters, the worked-chapter lists and their
// files and "BonusCall.txt" are what a recount from the log gives, and no station is counted
// twice on one band and mode.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <ostream>

#include "entry/entry_fixture.h"
#include "records/line_format.h"

namespace vc::test {
namespace {

// Everything a recount rebuilds, as the window and the files hold it.
struct Tallies {
  std::vector<int> counters;
  std::vector<std::string> phone, cw, digital;
  std::string phoneFile, cwFile, digitalFile, bonusFile;
  bool operator==(const Tallies&) const = default;
};

// As a failed comparison shows them.
void PrintTo(const Tallies& t, std::ostream* stream) {
  std::ostream& out = *stream;
  for (int counter : t.counters) out << counter << ' ';
  auto list = [&](const char* name, const std::vector<std::string>& items) {
    out << "\n" << name << ":";
    for (const std::string& item : items) out << ' ' << item;
  };
  list("phone", t.phone);
  list("cw", t.cw);
  list("digital", t.digital);
  out << "\nfiles: [" << t.phoneFile << "] [" << t.cwFile << "] [" << t.digitalFile << "] bonus [" << t.bonusFile << "]";
}

const char* const kCallsigns[] = {"K1ABC", "W1AW", "N3HIS", "VE3XYZ"};
const char* const kChapters[] = {"12", "3", "007", "599", "599", ""};  // "": the station's own chapter
const char* const kBandAndModeCommands[] = {"mnuPhoneMode",  "mnuCWMode",     "mnuDigitalMode",
                                            "mnuBandMode20", "mnuBandMode40", "mnuBandMode80"};

class TalliesProperty : public EntryTest, public ::testing::WithParamInterface<int> {
 protected:
  int pick(std::size_t count) { return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random); }
  bool chance(int percent) { return pick(100) < percent; }

  Tallies tallies() {
    Tallies t;
    for (int row = 0; row < kBandRows; ++row)
      for (int column = 0; column < kModeColumns; ++column) t.counters.push_back(gridCell(form().counters, row, column));
    t.counters.insert(t.counters.end(), {form().counters.chptot, form().counters.ochptot, form().counters.dchptot});
    t.phone = form().lstChptrswrked.items;
    t.cw = form().lstCWChapswrked.items;
    t.digital = form().lstDigChapsWrk.items;
    t.phoneFile = driver.folder.read("Chapsworked.txt");
    t.cwFile = driver.folder.read("CWchapsworked.txt");
    t.digitalFile = driver.folder.read("DIGchapswrk.txt");
    t.bonusFile = driver.folder.read("BonusCall.txt");
    return t;
  }

  // What the operator may do between two keys of the row: change band or mode (the command
  // keys mostly, now and then the boxes), step back a field, claim the bonus.
  void somethingBetween() {
    if (chance(25)) {
      if (chance(85)) {
        driver.command(kBandAndModeCommands[pick(std::size(kBandAndModeCommands))]);
      } else {
        Control* back = driver.focusedControl();
        ComboBox& box = chance(50) ? form().cboBand : form().cboMode;
        driver.choose(box, box.items[pick(3) + (&box == &form().cboBand ? 2 : 0)]);
        if (back) driver.click(*back);
      }
    }
    if (chance(6)) driver.shiftTab();
    if (chance(6)) driver.press(Key::F12);
  }

  // A contact typed as the cursor leads: into each field what belongs there, then Tab; Insert
  // from the name or wherever the checks left the cursor. Between two keys anything may come;
  // the dupe question is answered at random.
  void oneContact() {
    for (int key = 0; key < 16; ++key) {
      const std::string field = driver.focusName();
      driver.op.answers = {chance(50), chance(50)};
      if (field == "txtCallsign") {
        driver.type(kCallsigns[pick(std::size(kCallsigns))]);
      } else if (field == "txtYears") {
        if (chance(20)) driver.type("57");
      } else if (field == "txtChapter") {
        driver.type(chance(3) ? "88" : kChapters[pick(std::size(kChapters))]);
      } else if (field != "txtRptRcv") {
        if (field == "txtName" && form().txtName.text.empty()) driver.type("SAM");
        break;
      }
      driver.tab();
      somethingBetween();
    }
    driver.op.answers = {chance(50), chance(50)};
    driver.insert();
  }

  // A row Insert refused is cleared, from the chapter field through its check first.
  void dropTheRow() {
    if (driver.focusName() == "txtChapter") driver.tab();
    driver.command("mnuClear");
  }

  // Each station's contacts counted once per band and mode: any other is marked "DUPE".
  void expectNoCountedDupe() {
    std::set<std::string> counted;
    for (const std::string& line : logLines()) {
      const std::vector<std::string> values = splitValues(line).values;
      ASSERT_EQ(values.size(), 10u) << line;
      if (values[9] == "DUPE") continue;
      EXPECT_TRUE(counted.insert(trimmed(values[0]) + " " + trimmed(values[5]) + " " + trimmed(values[6])).second)
          << "counted twice: " << line;
    }
  }

  std::mt19937 random{static_cast<std::mt19937::result_type>(GetParam())};
};

TEST_P(TalliesProperty, TalliesAfterEveryContactAreWhatTheRecountGivesFromTheLog) {
  for (int contact = 0; contact < 10; ++contact) {
    const std::size_t logged = logLines().size();
    oneContact();
    if (logLines().size() == logged) {
      dropTheRow();
      continue;
    }
    const Tallies live = tallies();
    driver.command("mnuRecount");
    const Tallies recounted = tallies();
    ASSERT_EQ(live, recounted) << "after contact " << logged + 1;
    expectNoCountedDupe();
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TalliesProperty, ::testing::Range(1, 301));

}  // namespace
}  // namespace vc::test
