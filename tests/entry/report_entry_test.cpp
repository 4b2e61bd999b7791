/*
 * Checks how the entry row reacts as the operator moves through callsign, reports, chapter and
 * name. Entering and leaving fields is what sets off the default reports, the two-digit form and
 * the callsign check, so most steps go through the driver's keys in field order, and the tests
 * then look at the text, the focus and the messages.
 */
#include "entry/entry_fixture.h"

namespace vc::test {
namespace {

class ReportEntryTest : public EntryTest {};

TEST_F(ReportEntryTest, EnteringTheReportFieldFillsTheModesDefaultSelected) {
  for (auto [mode, report] : {std::pair{"PHN", "59"}, std::pair{"CW", "599"}, std::pair{"DIG", "599"}}) {
    SCOPED_TRACE(mode);
    driver.choose(form().cboMode, mode);
    driver.typeInto(form().txtCallsign, "W1AW");
    form().txtYears.text = "57";  // reports already there are replaced
    form().txtRptRcv.text = "55";
    driver.tab();
    EXPECT_EQ(driver.focusName(), "txtYears");
    // Entering the first report fills both boxes. The selection covers the whole text, 2
    // characters for 59 and 3 for 599, so that the first key typed replaces it.
    for (TextBox* box : {&form().txtYears, &form().txtRptRcv}) {
      EXPECT_EQ(box->text, report);
      EXPECT_EQ(box->selStart, 0);
      EXPECT_EQ(box->selLength, static_cast<int>(std::string(report).size()));
    }
    driver.command("mnuClear");
  }
  EXPECT_TRUE(driver.op.shown.empty());
}

TEST_F(ReportEntryTest, TypingReplacesTheDefaultAndLeavingWritesTwoDigits) {
  field("W1AW");
  // The 5 replaces the selected 59, and leaving the field pads it to 05. The 599 typed further
  // down is already long enough and stays.
  field("5");
  EXPECT_EQ(form().txtYears.text, "05");
  driver.type("57");
  EXPECT_EQ(form().txtRptRcv.text, "57");
  driver.shiftTab();  // back into the report field: the defaults come again
  field("599");
  EXPECT_EQ(form().txtYears.text, "599");
}

TEST_F(ReportEntryTest, InvalidCallsignFormClearsTheRow) {
  field("ABC");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"Invalid Callsign"});
  EXPECT_EQ(driver.op.shown[0].title, std::nullopt);
  EXPECT_EQ(form().txtCallsign.text, "");
  EXPECT_EQ(form().txtYears.text, "");
  EXPECT_EQ(driver.focusName(), "txtCallsign");
}

TEST_F(ReportEntryTest, NumberFieldsRefuseAnythingButDigits) {
  field("W1AW");
  // The refused letter takes the valid 5 before it along: the whole field is emptied and the
  // cursor stays.
  driver.type("5a");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"Invalid Entry"});
  EXPECT_EQ(driver.op.shown[0].title, std::nullopt);
  EXPECT_EQ(form().txtYears.text, "");  // emptied, and not filled again with the default
  EXPECT_EQ(driver.focusName(), "txtYears");

  driver.tab();
  EXPECT_EQ(form().txtYears.text, "");  // an empty report stays empty
  // The first Tab went to the received report, this one goes on to the chapter.
  driver.tab();
  driver.op.clear();
  driver.type("1-");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"Invalid Entry"});
  EXPECT_EQ(form().txtChapter.text, "");
  EXPECT_EQ(driver.focusName(), "txtChapter");
}

TEST_F(ReportEntryTest, NameIsTypedInUpperCase) {
  typeUpToName("W1AW", "12");
  // Bytes above 127 are raised too: \xE9 becomes \xC9.
  driver.type("jos\xE9");
  EXPECT_EQ(form().txtName.text, "JOS\xC9");
}

TEST_F(ReportEntryTest, ClearCommandIsUnavailableFromTheChapterField) {
  field("W1AW");
  EXPECT_TRUE(form().menu.at("mnuClear").enabled);
  // Two empty entries keep the default reports and bring the cursor to the chapter, where the
  // command is switched off.
  field("");
  field("");
  EXPECT_FALSE(form().menu.at("mnuClear").enabled);
  driver.type("12");
  driver.command("mnuClear");
  EXPECT_EQ(form().txtCallsign.text, "W1AW");  // nothing cleared

  driver.tab();
  EXPECT_TRUE(form().menu.at("mnuClear").enabled);  // a valid chapter enables it again
  driver.command("mnuClear");
  EXPECT_EQ(form().txtCallsign.text, "");
}

}  // namespace
}  // namespace vc::test
