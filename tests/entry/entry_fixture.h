#pragma once
// A main window after a normal start, with a station whose own chapter is 007 and a small
// chapter table. Rows are typed field by field with Tab, as the operator does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/login_record.h"
#include "support/form_driver.h"

namespace vc::test {

// Chapters 003 (a name with a comma), 007 (the station's own), 012, 599 and the closing 999.
inline const std::string kSmallChapterTable =
    "\"003\",\"Birch, North\"\r\n"
    "\"007\",\"Home Chapter\"\r\n"
    "\"012\",\"ALPHA\"\r\n"
    "\"599\",\"Non-member\"\r\n"
    "\"999\",\"End of table\"\r\n";

class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoginRecord station;
    station.callsign = "K9VC";
    station.chapterNumber = "007";
    station.contestYear = "2021";
    driver.folder.write("LogOnFile.txt", station.toLine());
    driver.folder.write("VCChapters.txt", kSmallChapterTable);
    driver.startNormally();
    ASSERT_EQ(form().ownChapter, "007");
    driver.op.clear();
    form().txtDate.text = "09/18/2021";
    form().txtTime.text = "14:35";
  }

  MainForm& form() { return driver.form(); }
  std::vector<std::string> logLines() const { return fileLines(driver.folder, "vcqsolog.txt"); }
  // How many times the dupe question was asked.
  int dupeQuestions() const {
    int asked = 0;
    for (const ShownMessage& shown : driver.op.shown)
      asked += shown.question && shown.text.find("is a Dupe this Band & Mode") != std::string::npos;
    return asked;
  }

  // Types the text into the focused field, then Tab.
  void field(const std::string& text) {
    driver.type(text);
    driver.tab();
  }

  // Callsign, then both default reports kept, then the chapter; the cursor ends in the name
  // field unless a check sent it elsewhere.
  void typeUpToName(const std::string& call, const std::string& chapter) {
    field(call);
    field("");
    field("");
    field(chapter);
  }

  // A whole contact with default reports, logged with Insert from the name field.
  void logContact(const std::string& call, const std::string& chapter, const std::string& name = "BOB") {
    typeUpToName(call, chapter);
    driver.type(name);
    driver.insert();
  }

  FormDriver driver;
};

}  // namespace vc::test
