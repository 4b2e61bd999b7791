#pragma once
// A registered station's window over a log and a history file the test writes, with helpers
// for the callsign field.

#include <gtest/gtest.h>

#include <string>

#include "records/qso_record.h"
#include "support/form_driver.h"

namespace vc::test {

// The log line of a contact; reports 599 sent, 579 received.
inline std::string logLine(const std::string& call, const std::string& chapter, const std::string& name,
                           const std::string& band = "20", const std::string& mode = "PHN",
                           const std::string& time = "14:35", const std::string& comment = "") {
  return QsoRecord::fromValues({call, "599", "579", chapter, name, band, mode, "09/18/2021", time, comment}).toLogLine();
}

class CallsignFixture : public ::testing::Test {
 protected:
  // A normal start over these files, with nothing shown yet.
  void start(const std::string& log = "", const std::string& history = "") {
    driver.folder.write("vcqsolog.txt", log);
    driver.folder.write("vchistory.txt", history);
    driver.startNormally();
    driver.op.clear();
  }

  // Types the callsign into its field and leaves it with Tab.
  void enterCallsign(const std::string& typed) {
    driver.typeInto(form().txtCallsign, typed);
    driver.tab();
  }

  MainForm& form() { return driver.form(); }

  FormDriver driver;
};

}  // namespace vc::test
