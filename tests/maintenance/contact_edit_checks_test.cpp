// What "&Edit Contact" saves, as the operator meets it in the window model: values the entry
// row would refuse are refused naming their field, a save that changes nothing writes nothing,
// and the DUPE marks and tallies follow a correction.

#include <gtest/gtest.h>

#include "app/contact_lines.h"
#include "maintenance/contact_edit.h"
#include "support/form_driver.h"

namespace vc::test {
namespace {

class ContactEditChecksTest : public ::testing::Test {
 protected:
  void start(const std::string& log) {
    driver.folder.write("vcqsolog.txt", log);
    driver.startNormally();
    driver.tick(driver.form().Timer1);
    driver.op.clear();
  }
  ContactEditForm& edit() { return driver.contactEdit(); }
  std::string log() const { return driver.folder.read("vcqsolog.txt"); }

  // Click into the field, select its text and type over it.
  void typeOver(TextBox& box, const std::string& text) {
    driver.click(box);
    box.selectAll();
    driver.type(text);
  }

  FormDriver driver;
};

TEST_F(ContactEditChecksTest, AValueTheEntryRowWouldRefuseIsRefusedNamingItsField) {
  const std::string original = contactLine("K1AAA", "20 ", "PHN") + contactLine("K1BBB", "40 ", "CW ");
  start(original);
  const struct {
    TextBox ContactEditForm::*field;
    std::string typed, message;
  } cases[] = {
      {&ContactEditForm::txtEditRptRcv, "5 9", "The Rcvd report must be a number: \"5 9\" can't be logged."},
      {&ContactEditForm::txtEditRptRcv, "-5", "The Rcvd report must be a number: \"-5\" can't be logged."},
      {&ContactEditForm::txtEditTime, "13:-5", "The Time must be written hh:mm, from 00:00 to 23:59: \"13:-5\" can't be logged."},
      {&ContactEditForm::txtEditTime, "24:00", "The Time must be written hh:mm, from 00:00 to 23:59: \"24:00\" can't be logged."},
      {&ContactEditForm::txtEditTime, "1435", "The Time must be written hh:mm, from 00:00 to 23:59: \"1435\" can't be logged."},
      {&ContactEditForm::txtEditDate, "tomorrow",
       "The Date must be a day of the calendar written mm/dd/yyyy: \"tomorrow\" can't be logged."},
      {&ContactEditForm::txtEditDate, "02/31/2026",
       "The Date must be a day of the calendar written mm/dd/yyyy: \"02/31/2026\" can't be logged."},
      {&ContactEditForm::txtEditDate, "16/12/2026",
       "The Date must be a day of the calendar written mm/dd/yyyy: \"16/12/2026\" can't be logged."},
      {&ContactEditForm::txtEditDate, "12/16/26",
       "The Date must be a day of the calendar written mm/dd/yyyy: \"12/16/26\" can't be logged."},
  };
  for (const auto& c : cases) {
    driver.command("mnuEditContact");
    TextBox& field = edit().*c.field;
    typeOver(field, c.typed);
    driver.op.clear();
    driver.command("cmdEditSave");
    EXPECT_EQ(driver.op.texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(driver.focusedControl(), &field) << c.typed;
    EXPECT_TRUE(edit().visible);
    driver.command("cmdEditCancel");
  }
  EXPECT_EQ(log(), original);
  EXPECT_FALSE(driver.folder.exists(kLogBackupFile));

  // A real day and time are taken.
  driver.command("mnuEditContact");
  typeOver(edit().txtEditDate, "02/29/2024");
  typeOver(edit().txtEditTime, "23:59");
  driver.op.clear();
  driver.command("cmdEditSave");
  EXPECT_TRUE(driver.op.texts().empty());
  EXPECT_EQ(log(), contactLine("K1AAA", "20 ", "PHN") +
                       "\"K1BBB   \",\"59  \",\"59  \",\"012\",\"SAM    \",\"40 \",\"CW \",\"02/29/2024\",\"23:59 \",\"\"\r\n");
}

TEST_F(ContactEditChecksTest, ASaveThatChangesNothingWritesNothing) {
  // Typed into the log by hand: spaces before the callsign, a report "099", no padding.
  const std::string handTyped = "\" K1BBB\",\"099\",\"59\",\"12\",\"BOB\",\"40\",\"CW\",\"09/18/2021\",\"14:35\",\"\"\r\n";
  const std::string original = contactLine("K1AAA", "20 ", "PHN") + handTyped;
  start(original);
  driver.command("mnuEditContact");
  for (int i = 0; i < 10; ++i) driver.tab();  // through every field: the report shows "99"
  EXPECT_EQ(edit().txtEditRptSent.text, "99");
  driver.command("cmdEditSave");
  EXPECT_FALSE(edit().visible);
  EXPECT_TRUE(driver.op.texts().empty());
  EXPECT_EQ(log(), original);
  EXPECT_FALSE(driver.folder.exists(kLogBackupFile));

  // A new name changes that line alone, and the values left alone keep their bytes.
  driver.command("mnuEditContact");
  typeOver(edit().txtEditName, "ROBERT");
  driver.command("cmdEditSave");
  EXPECT_EQ(log(), contactLine("K1AAA", "20 ", "PHN") +
                       "\" K1BBB  \",\"099 \",\"59  \",\"12 \",\"ROBERT \",\"40 \",\"CW \",\"09/18/2021\",\"14:35 \",\"\"\r\n");
  EXPECT_EQ(driver.folder.read(kLogBackupFile), original);
}

TEST_F(ContactEditChecksTest, DupeMarksAndTalliesFollowACorrectedCallsign) {
  start(contactLine("K1AAA", "20 ", "PHN") + contactLine("K1BBB", "20 ", "PHN") + contactLine("K1CCC", "40 ", "PHN"));
  ASSERT_EQ(driver.form().counters.ttot, 3);
  driver.command("mnuEditContact");  // the last contact
  typeOver(edit().txtEditCallsign, "K1BBB");
  driver.command("cmdEditSave");
  EXPECT_EQ(log(), contactLine("K1AAA", "20 ", "PHN") + contactLine("K1BBB", "20 ", "PHN") +
                       contactLine("K1BBB", "40 ", "PHN"));  // another band: no dupe
  EXPECT_EQ(driver.form().counters.ttot, 3);

  driver.session().lineDoubleClicked(driver.form().txtRecentLog, 0);  // the first contact
  typeOver(edit().txtEditCallsign, "K1BBB");
  driver.command("cmdEditSave");
  EXPECT_EQ(log(), contactLine("K1BBB", "20 ", "PHN") + contactLine("K1BBB", "20 ", "PHN", "DUPE") +
                       contactLine("K1BBB", "40 ", "PHN"));
  EXPECT_EQ(driver.form().counters.ttot, 2);
  EXPECT_EQ(driver.form().counters.p20, 1);

  // Removing the first makes the second the one that counts.
  driver.session().lineDoubleClicked(driver.form().txtRecentLog, 0);
  driver.op.answer(true);
  driver.command("cmdEditDelete");
  EXPECT_EQ(log(), contactLine("K1BBB", "20 ", "PHN") + contactLine("K1BBB", "40 ", "PHN"));
  EXPECT_EQ(driver.form().counters.ttot, 2);
  EXPECT_EQ(driver.form().counters.p20, 1);
}

}  // namespace
}  // namespace vc::test
