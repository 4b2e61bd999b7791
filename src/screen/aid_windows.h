#pragma once
// The two windows of the operating aids as models: the rate graph and the chapters still
// needed. Each opens from the View menu beside the main window and closes with Esc.

#include <array>
#include <string>
#include <vector>

namespace vc {

struct RateGraphWindow {
  std::string title = "Rate Graph";
  bool visible = false;
  // Contacts per UTC hour, one bar per hour stacked by band; `bandNames` name the stacks.
  struct Bar {
    std::string label;  // the hour
    std::string day;    // the date where a day begins (and on the first bar), else ""
    std::vector<int> byBand;
  };
  std::vector<std::string> bandNames;
  std::vector<Bar> bars;
  // The count axis: from 0 to countTop, marked every countStep contacts.
  int countTop = 1;
  int countStep = 1;
  int revision = 0;  // counts the changes to the bars, so the view redraws only then
  std::string caption;  // what the graph shows, over it
  std::string status;   // where the last picture went
  // The picture the view drew for "&Save Picture", as PNG bytes, until it is saved.
  std::string picture;
};

struct ChaptersNeededWindow {
  std::string title = "Chapters Needed";
  bool visible = false;
  int openings = 0;  // counts the times it was opened, so the lists are read afresh each time
  struct ModeList {
    std::string caption;
    std::vector<std::string> lines;
  };
  std::array<ModeList, 3> modes;  // phone, CW, digital
  std::string status;             // why the lists could not be made, when they could not
};

}  // namespace vc
