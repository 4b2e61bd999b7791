// Data files saved by other editors: lines that end in CR LF, in LF alone or in CR alone are
// read alike, and the lines the program adds end in CR LF.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/contact_lines.h"
#include "support/form_driver.h"

namespace vc::test {
namespace {

std::string withLineEnds(const std::string& text, const std::string& end) {
  std::string converted;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\r\n") == 0) {
      converted += end;
      ++i;
    } else {
      converted += text[i];
    }
  }
  return converted;
}

std::string contact(const std::string& call, const std::string& chapter, const std::string& mode,
                    const std::string& comment = "") {
  return contactLine(call, "20 ", mode, comment, chapter);
}

TEST(LineEnds, EveryFileIsReadAlikeWhateverEndsItsLines) {
  const std::string newLine = contact("K\xD8" "ABC", "045", "PHN");
  for (const std::string end : {"\r\n", "\n", "\r"}) {
    const std::string which = end == "\r" ? "CR" : end == "\n" ? "LF" : "CR LF";
    FormDriver driver;
    driver.prepareNormalStart();
    driver.folder.write("vcqsolog.txt", contact("K1AAA", "012", "PHN") + contact("K1BBB", "003", "CW ") +
                                            contact("K1CCC", "002", "PHN", "BNVC"));
    driver.folder.write("Chapsworked.txt", "\"012\"\r\n\"002\"\r\n");
    driver.folder.write("CWchapsworked.txt", "\"003\"\r\n");
    driver.folder.write("BonusCall.txt", "\"K1CCC\"\r\n");
    driver.folder.write("vchistory.txt", "\"W1AW\",\"001\",\"AL\"\r\n\"K\xD8" "ABC\",\"045\",\"SAM\"\r\n");
    // Every file as the other editor saved it: the login record, the start-message flag and the
    // chapter table too.
    for (const auto& entry : std::filesystem::directory_iterator(driver.folder.path())) {
      const std::string name = entry.path().filename().string();
      driver.folder.write(name, withLineEnds(driver.folder.read(name), end));
    }
    driver.start();

    EXPECT_EQ(driver.op.texts(), std::vector<std::string>{}) << which;
    EXPECT_FALSE(driver.login().visible) << which;
    MainForm& form = driver.form();
    EXPECT_EQ(form.lstChptrswrked.items, (std::vector<std::string>{"002", "012"})) << which;
    EXPECT_EQ(form.lstCWChapswrked.items, std::vector<std::string>{"003"}) << which;
    EXPECT_EQ(form.counters.ptot, 2) << which;
    EXPECT_EQ(form.counters.ctot, 1) << which;
    for (const char* call : {"K1AAA", "K1BBB", "K1CCC"})
      EXPECT_NE(form.txtRecentLog.text.find(call), std::string::npos) << which << " " << call;

    // The history file fills the row, the chapter table takes a chapter past its first line.
    form.txtDate.text = "09/18/2021";
    form.txtTime.text = "14:35";
    driver.type("K0ABC");
    driver.tab();
    EXPECT_EQ(form.txtChapter.text, "045") << which;
    EXPECT_EQ(form.N, 1) << which;
    driver.click(form.txtChapter);
    form.txtChapter.selectAll();
    driver.type("002");
    driver.tab();
    EXPECT_EQ(driver.op.texts(), std::vector<std::string>{}) << which;
    driver.click(form.txtChapter);
    form.txtChapter.selectAll();
    driver.type("045");
    driver.tab();
    form.txtYears.text = form.txtRptRcv.text = "59";
    driver.insert();
    EXPECT_EQ(driver.op.texts(), std::vector<std::string>{}) << which;
    EXPECT_TRUE(driver.folder.read("vcqsolog.txt").ends_with(newLine)) << which;
    EXPECT_TRUE(driver.folder.read("Chapsworked.txt").ends_with("\"045\"\r\n")) << which;

    // The lines added read with the others.
    driver.start();
    EXPECT_EQ(driver.op.texts(), std::vector<std::string>{}) << which;
    EXPECT_EQ(driver.form().counters.ptot, 3) << which;
    EXPECT_EQ(driver.form().lstChptrswrked.items, (std::vector<std::string>{"002", "012", "045"})) << which;
  }
}

}  // namespace
}  // namespace vc::test
