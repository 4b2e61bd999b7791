#pragma once
// A main window after a normal start following a radio that the test speaks for: it reports
// what the test says and remembers what it was told to do.

#include <string>

#include "entry/entry_fixture.h"
#include "support/recording_radio.h"

namespace vc::test {

inline constexpr int kNetworkModel = 2;

class RadioFollowerTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    driver.session().attachRadio(radio, chooser, settings());
  }
  // The radio for this run: a rigctld on localhost.
  virtual RadioSettings settings() const { return {kNetworkModel, "localhost:4532", 0, false}; }

  void report(const RadioReport& r) { driver.session().radioReport(r); }
  const std::string& radioLine() { return form().lblRadio.caption; }
  bool digitalSetShown() { return form().lstDigChapsWrk.visible && !form().lstCWChapswrked.visible; }

  RecordingRadio radio;
  ScriptedRadioChooser chooser;
};

}  // namespace vc::test
