#pragma once
// A test that runs the program's real windows through the scenario driver.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/scenario/window_scenario.h"
#include "support/station_files.h"
#include "support/temp_folder.h"

namespace vc::test {

class ScenarioTest : public ::testing::Test {
 protected:
  // Starts the program for the registered station of writeRegisteredStation(), over any files
  // the test wrote first.
  void startRegistered() {
    writeRegisteredStation(folder);
    startProgram();
  }
  void startProgram() {
    run = std::make_unique<WindowScenario>(folder);
    run->start();
    run->wait(1100);  // the clock has filled in the date and time
  }
  // A first run: the greeting and its follow-up are answered, the login window comes up, and
  // the station's details are typed into it, each box left with Tab.
  void startFirstRunAndTypeTheStation() {
    folder.addShippedChapterTable();
    run = std::make_unique<WindowScenario>(folder);
    run->answerOk();  // the greeting
    run->answerOk();  // what comes next
    run->start();
    ASSERT_TRUE(run->loginWindow()->isVisible());
    ASSERT_EQ(run->focused(), run->widget("txtCallsignLogin"));
    for (const char* text : {"vc1abc", "7", "ANN", "Falconridge", "1 Main St", "Corvale", "VC", "12345",
                             "ann@example.org", "59", "2026", "5"})
      run->typeAndTab(text);
  }
  void TearDown() override {
    if (!run) return;
    for (const SeenBox& box : run->unexpected()) ADD_FAILURE() << "unanswered box: " << box.title.toStdString() << ": " << box.text.toStdString();
    EXPECT_EQ(run->pendingAnswers(), 0) << "a box the test waited for never came up";
  }

  // One contact typed field by field and logged with Insert.
  void logContact(const char* call, const char* sent, const char* received, const char* chapter, const char* name) {
    run->typeAndTab(call);
    run->typeAndTab(sent);
    run->typeAndTab(received);
    run->typeAndTab(chapter);
    run->type(name);
    run->key(Qt::Key_Insert);
  }

  TempFolder folder;
  std::unique_ptr<WindowScenario> run;
};

// A log line as the program writes it, from its ten values as they stand in the file.
inline std::string logLine(const std::string& call, const std::string& sent, const std::string& received,
                           const std::string& chapter, const std::string& name, const std::string& date,
                           const std::string& time, const std::string& band = "20 ", const std::string& mode = "PHN") {
  return "\"" + call + "\",\"" + sent + "\",\"" + received + "\",\"" + chapter + "\",\"" + name + "\",\"" + band +
         "\",\"" + mode + "\",\"" + date + "\",\"" + time + "\",\"\"";
}

}  // namespace vc::test
