#include <gtest/gtest.h>

#include "support/form_driver.h"

namespace vc::test {
namespace {

class LogContactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.start();
    form().txtDate.text = "09/18/2021";
    form().txtTime.text = "14:35";
  }
  MainForm& form() { return driver.form(); }

  // Callsign, report sent, report received, chapter and name, each followed by Tab.
  void typeRow(const std::string& call, const std::string& sent, const std::string& received,
               const std::string& chapter, const std::string& name) {
    for (const std::string& text : {call, sent, received, chapter, name}) {
      driver.type(text);
      driver.tab();
    }
  }

  FormDriver driver;
};

TEST_F(LogContactTest, TypedContactLandsInTheLogByteForByte) {
  typeRow("TEST1", "59", "59", "123", "SAM");
  driver.insert();

  EXPECT_EQ(driver.folder.read("vcqsolog.txt"),
            "\"TEST1   \",\"59  \",\"59  \",\"123\",\"SAM    \",\"20 \",\"PHN\",\"09/18/2021\",\"14:35 \",\"\"\r\n");
  EXPECT_TRUE(driver.op.shown.empty());
  EXPECT_EQ(form().txtCallsign.text, "");
  EXPECT_EQ(form().txtName.text, "");
  EXPECT_EQ(form().txtDate.text, "09/18/2021");
  EXPECT_EQ(driver.focusName(), "txtCallsign");
}

}  // namespace
}  // namespace vc::test
