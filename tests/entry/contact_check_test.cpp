/*
 * Tests the contact check that needs no window: checkedContact() takes plain values and the
 * chapter table and returns either a QsoRecord ready for the log or a ContactRefusal naming the
 * field and the message. valuesOf() goes the other way, from a logged record to values without
 * padding. Together they must form a round trip, so that a logged contact taken apart and checked
 * again gives the same line.
 */
#include "entry/contact_check.h"

#include <gtest/gtest.h>

#include "records/chapter_table.h"
#include "support/temp_folder.h"

namespace vc::test {
namespace {

class ContactCheckTest : public ::testing::Test {
 protected:
  // The table is read once per test from the shipped file. It must not be empty, because then even
  // a good chapter would be refused.
  void SetUp() override {
    folder.addShippedChapterTable();
    table = readChapterTable(DataFolder(folder.path())).value;
    ASSERT_FALSE(table.empty());
  }
  // Values that pass as they stand, written short on purpose: the report 5 and the chapter 12
  // still need their zeros.
  static ContactValues good() {
    return {"K\xD8" "ABC", "5", "59", "12", "SAM", "80", "CW", "09/18/2021", "14:35", "VEV"};
  }
  TempFolder folder;
  std::vector<ChapterRecord> table;
};

TEST_F(ContactCheckTest, AcceptedValuesAreStoredAsTheEntryRowStoresThem) {
  auto checked = checkedContact(good(), table);
  ASSERT_TRUE(std::holds_alternative<QsoRecord>(checked));
  // 5 becomes 05 and is then padded to four characters, 12 becomes 012, and the five-character
  // callsign is padded to eight.
  EXPECT_EQ(std::get<QsoRecord>(checked).toLogLine(),
            "\"K\xD8" "ABC   \",\"05  \",\"59  \",\"012\",\"SAM    \",\"80 \",\"CW \",\"09/18/2021\",\"14:35 \",\"VEV\"\r\n");
}

TEST_F(ContactCheckTest, RefusedValuesGetTheEntryRowsMessages) {
  // change spoils one value of a good contact; lambdas without captures convert to this plain
  // function pointer.
  struct Case {
    void (*change)(ContactValues&);
    ContactField field;
    std::string message;
  };
  // An empty report counts as incomplete input, an empty callsign as an invalid one. 88 has no
  // clearing role here: it is padded and refused as 088.
  const Case cases[] = {
      {[](ContactValues& v) { v.callsign = "K12ABC"; }, ContactField::Callsign, "Invalid Callsign"},
      {[](ContactValues& v) { v.callsign = ""; }, ContactField::Callsign, "Invalid Callsign"},
      {[](ContactValues& v) { v.callsign = "ABC"; }, ContactField::Callsign, "Invalid Callsign"},
      {[](ContactValues& v) { v.rptSent = ""; }, ContactField::RptSent, "You Must complete all Input to Log a Contact"},
      {[](ContactValues& v) { v.rptSent = "5A"; }, ContactField::RptSent, "Invalid Entry"},
      {[](ContactValues& v) { v.rptRcv = ""; }, ContactField::RptRcv, "You Must complete all Input to Log a Contact"},
      {[](ContactValues& v) { v.chapter = ""; }, ContactField::Chapter, "You MUST enter a chapter number and PRESS TAB"},
      {[](ContactValues& v) { v.chapter = "1x"; }, ContactField::Chapter, "Invalid Entry"},
      {[](ContactValues& v) { v.chapter = "998"; }, ContactField::Chapter, "998 is an invalid Chapter Number"},
      {[](ContactValues& v) { v.chapter = "999"; }, ContactField::Chapter, "999 is an invalid Chapter Number"},
      {[](ContactValues& v) { v.chapter = "88"; }, ContactField::Chapter, "088 is an invalid Chapter Number"},
      {[](ContactValues& v) { v.band = "30"; }, ContactField::Band, "Invalid Entry"},
      {[](ContactValues& v) { v.mode = "RTTY"; }, ContactField::Mode, "Invalid Entry"},
      {[](ContactValues& v) { v.name = "A\"B"; }, ContactField::Name,
       "Double quotes and line breaks can't be stored in the Log."},
      {[](ContactValues& v) { v.comment = "two\r\nlines"; }, ContactField::Comment,
       "Double quotes and line breaks can't be stored in the Log."},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so a refusal can come only from that case's change.
    ContactValues values = good();
    c.change(values);
    auto checked = checkedContact(values, table);
    // std::get throws on the wrong alternative, so the loop must not go on when the contact was
    // accepted.
    ASSERT_TRUE(std::holds_alternative<ContactRefusal>(checked)) << c.message;
    EXPECT_EQ(std::get<ContactRefusal>(checked).message, c.message);
    EXPECT_EQ(std::get<ContactRefusal>(checked).field, c.field) << c.message;
  }
}

TEST_F(ContactCheckTest, AnEmptyChapterTableVouchesForNoChapter) {
  auto checked = checkedContact(good(), {});
  ASSERT_TRUE(std::holds_alternative<ContactRefusal>(checked));
  // The message shows the padded number, though 12 was given.
  EXPECT_EQ(std::get<ContactRefusal>(checked).message, "012 is an invalid Chapter Number");
}

TEST_F(ContactCheckTest, ALoggedRecordShowsWithoutItsPaddingAndComesBackTheSame) {
  // The band 6 is stored with two blanks behind it, and the comment has blanks of its own.
  const QsoRecord logged =
      QsoRecord::fromValues({"W1AW", "599", "579", "007", "BOB", "6", "DIG", "09/18/2021", "14:35", " spaced "});
  const ContactValues values = valuesOf(logged);
  EXPECT_EQ(values.callsign, "W1AW");
  EXPECT_EQ(values.band, "6");
  // Comments are stored without padding, so their blanks belong to the text and must survive,
  // while those behind callsign and band are dropped.
  EXPECT_EQ(values.comment, " spaced ");
  auto checked = checkedContact(values, table);
  ASSERT_TRUE(std::holds_alternative<QsoRecord>(checked));
  EXPECT_EQ(std::get<QsoRecord>(checked).toLogLine(), logged.toLogLine());
}

}  // namespace
}  // namespace vc::test
