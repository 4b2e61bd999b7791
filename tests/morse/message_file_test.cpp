// The function-key messages and "CWbuffRecord.txt": loading at start-up, the login-built
// defaults, and the "CW/IN" edit commands with their save question.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "morse/message_commands.h"
#include "support/form_driver.h"

namespace vc::test {
namespace {

const std::string kFile = "CWbuffRecord.txt";
// The registered station of the form driver: VC1XYZ, report 599, name ANN.
const std::vector<std::string> kDefaults = {"DE VC1XYZ K", "599",         "NAME IS ANN", "UR CALL?", "UR NR?",
                                            "UR NAME?",    "GL CUL 73 K", "DE VC1XYZ K", ""};

// The boxes come in the order of the file's fields, F1 to F8 and then F10. F9 has no box because
// it sends the callsign field.
std::vector<std::string> messages(FormDriver& driver) {
  std::vector<std::string> texts;
  for (TextBox* box : driver.form().messageBoxes()) texts.push_back(box->text);
  return texts;
}

TEST(MessageLoading, FromTheFileOrElseTheDefaults) {
  struct Case {
    const char* name;
    std::optional<std::string> file;
    std::vector<std::string> expected;
  };
  // A file one field short gives the defaults for all nine boxes, not just for the missing one. In
  // the last case the comma inside quotes belongs to the text, blanks around the unquoted C are
  // dropped, "junk" after a closing quote is ignored, and a line end separates fields as a comma
  // does.
  const Case cases[] = {
      {"no file", std::nullopt, kDefaults},
      {"nine fields", "\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\",\"H\",\"TEN\"\r\n",
       {"A", "B", "C", "D", "E", "F", "G", "H", "TEN"}},
      {"eight fields", "\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\",\"H\"\r\n", kDefaults},
      {"empty", "", kDefaults},
      {"fields over several lines, unquoted ones trimmed",
       "\"CQ, CQ\", \"B\"\r\nC  ,\"D\"junk,E\r\n\"F\",\"G\",\"H\",\"\"\r\n",
       {"CQ, CQ", "B", "C", "D", "E", "F", "G", "H", ""}},
  };
  for (const Case& c : cases) {
    FormDriver driver;
    if (c.file) driver.folder.write(kFile, *c.file);
    driver.startNormally();
    EXPECT_EQ(messages(driver), c.expected) << c.name;
    if (!c.file) {
      EXPECT_FALSE(driver.folder.exists(kFile)) << "defaults are not written";
    }
  }
}

// With start() in place of startNormally() there is no registered station, so its values are empty
// in the defaults: "DE  K" keeps both blanks around the missing callsign, and the report is an
// empty message.
TEST(MessageLoading, FirstRunDefaultsHaveNoStationValues) {
  FormDriver driver;
  driver.folder.addShippedChapterTable();
  driver.start();
  EXPECT_EQ(messages(driver), (std::vector<std::string>{"DE  K", "", "NAME IS ", "UR CALL?", "UR NR?", "UR NAME?",
                                                        "GL CUL 73 K", "DE  K", ""}));
}

class MessageEditing : public ::testing::Test {
 protected:
  MessageEditing() { driver.startNormally(); }
  // The typed text and the answer to the save question are queued before the command, because the
  // command asks for them while it runs. An empty optional stands for Cancel.
  void edit(const std::string& command, std::optional<std::string> typed, bool save) {
    driver.op.type(std::move(typed));
    driver.op.answer(save);
    driver.command(command);
  }
  FormDriver driver;
};

TEST_F(MessageEditing, EveryCommandAsksWithItsOwnPromptAndTitle) {
  // The F10 command is named mnuF10input, outside the pattern of the others, and F9 has no message
  // to edit.
  const std::vector<std::pair<std::string, std::string>> commands = {
      {"mnuF1", "F1"}, {"mnuF2", "F2"}, {"mnuF3", "F3"}, {"mnuF4", "F4"},       {"mnuF5", "F5"},
      {"mnuF6", "F6"}, {"mnuF7", "F7"}, {"mnuF8", "F8"}, {"mnuF10input", "F10"}};
  std::vector<std::string> expected;
  for (const auto& [command, key] : commands) {
    edit(command, "MSG " + key, false);
    // The driver records the prompt and the window title as one string, joined by a bar.
    expected.push_back("Type info for " + key + " Buffer:|" + key + " CW Buffer");
  }
  EXPECT_EQ(driver.op.prompts, expected);
  EXPECT_EQ(messages(driver), (std::vector<std::string>{"MSG F1", "MSG F2", "MSG F3", "MSG F4", "MSG F5", "MSG F6",
                                                        "MSG F7", "MSG F8", "MSG F10"}));
  ASSERT_EQ(driver.op.shown.size(), 9u);
  EXPECT_EQ(driver.op.shown[0].text, "Do you wish to save this message?");
  EXPECT_EQ(driver.op.shown[0].title, "Save CW Message");
  EXPECT_TRUE(driver.op.shown[0].question);
  EXPECT_EQ(driver.op.shown[0].icon, Icon::Question);
  EXPECT_FALSE(driver.folder.exists(kFile));
}

// QRL? was declined when it was typed but stays in its box, so saving the F5 message later writes
// it to the file too.
TEST_F(MessageEditing, SavingOneMessageSavesAllNineBoxes) {
  edit("mnuF4", "QRL?", false);
  edit("mnuF5", "QRZ?", true);
  EXPECT_EQ(driver.folder.read(kFile),
            "\"DE VC1XYZ K\",\"599\",\"NAME IS ANN\",\"QRL?\",\"QRZ?\",\"UR NAME?\",\"GL CUL 73 K\","
            "\"DE VC1XYZ K\",\"\"\r\n");

  FormDriver next;  // the next start reads them back
  next.folder.write(kFile, driver.folder.read(kFile));
  next.startNormally();
  EXPECT_EQ(messages(next), messages(driver));
}

// The program has to find the file under a spelling that differs from kFile in one letter's case,
// and save under that same name. The text typed for F5 is what the file already holds, so the
// bytes must not change, and the empty fields must not be replaced by defaults.
TEST(MessageSaving, FileWithOnlyFourToSevenSetIsRewrittenByteForByteUnderItsOwnName) {
  const std::string file = "\"\",\"\",\"\",\"UR CALL?\",\"UR NR?\",\"UR NAME?\",\"GL CUL 73 K\",\"\",\"\"\r\n";
  FormDriver driver;
  driver.folder.write("CWBuffRecord.txt", file);  // the same file under the other spelling
  driver.startNormally();
  driver.op.type("UR NR?");
  driver.op.answer(true);
  driver.command("mnuF5");

  EXPECT_EQ(driver.folder.read("CWBuffRecord.txt"), file);
  int messageFiles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(driver.folder.path())) {
    std::string name = entry.path().filename().string();
    // tolower is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    messageFiles += name == "cwbuffrecord.txt" ? 1 : 0;
  }
  // On a file system that tells case apart, a save under kFile's spelling would leave two files
  // here.
  EXPECT_EQ(messageFiles, 1);
}

// An empty text and Cancel are handled alike: one notice, no save question even though an answer
// is queued, and the old 599 stays.
TEST_F(MessageEditing, NothingTypedOrCancelLeavesTheMessage) {
  for (std::optional<std::string> typed : {std::optional<std::string>(""), std::optional<std::string>()}) {
    driver.op.clear();
    edit("mnuF2", typed, true);
    EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"You did not type anything or pressed cancel."});
    EXPECT_FALSE(driver.op.shown[0].question);
    EXPECT_EQ(driver.form().txtF2.text, "599");
  }
  EXPECT_FALSE(driver.folder.exists(kFile));
}

// Double quotes mark the ends of a field in the file, so one inside a message would end it early
// when read back. The text is refused before it reaches the box.
TEST_F(MessageEditing, AMessageWithADoubleQuoteIsRefused) {
  edit("mnuF3", "NAME IS \"BOB\"", true);
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{kQuoteInMessage});
  EXPECT_EQ(driver.form().txtF3.text, "NAME IS ANN");
  EXPECT_FALSE(driver.folder.exists(kFile));
}

// A folder with the file's name makes the write fail. The first message shown is the save question
// and the second the report; the new text stays in the box although it wasn't saved.
TEST_F(MessageEditing, AFileThatCantBeWrittenIsReported) {
  std::filesystem::create_directory(driver.folder.path() / kFile);
  edit("mnuF1", "CQ", true);
  ASSERT_EQ(driver.op.shown.size(), 2u);
  const std::string& report = driver.op.shown[1].text;
  // rfind with position 0 can match only at the start, so this tests how the report begins and
  // leaves the error number open.
  EXPECT_EQ(report.rfind("An unexpected error as occurred: \r\nError number: ", 0), 0u) << report;
  EXPECT_NE(report.find("\r\nThis error occurred saving the CW messages\r\n"), std::string::npos) << report;
  EXPECT_EQ(driver.form().txtF1.text, "CQ");
}

}  // namespace
}  // namespace vc::test
