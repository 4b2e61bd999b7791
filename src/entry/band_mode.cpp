#include "entry/band_mode.h"

#include <initializer_list>
#include <utility>

namespace vc {
namespace {

constexpr int kPhoneIndex = 0;
constexpr int kCwIndex = 1;
constexpr int kDigitalIndex = 2;

// Shows the digital chapter set (list, captions, total) in place of the CW set, or the reverse.
void showChapterSet(MainForm& form, bool digital) {
  for (Control* c : std::initializer_list<Control*>{&form.lblDigChapWrk, &form.lstDigChapsWrk,
                                                   &form.labDigitalChapsWrked, &form.txtDigChapTot})
    c->visible = digital;
  for (Control* c : std::initializer_list<Control*>{&form.lblCWChapsWrk, &form.lstCWChapswrked, &form.lblCWChapTot,
                                                   &form.txtOChptot})
    c->visible = !digital;
}

// Each tick swaps both boxes between red on green and window text on pale yellow.
void reminderTick(MainForm& form) {
  const bool quiet = form.cboBand.fore == Colour::systemWindowText();
  for (ComboBox* box : {&form.cboBand, &form.cboMode}) {
    box->fore = quiet ? colours::red : Colour::systemWindowText();
    box->back = quiet ? colours::green : colours::paleYellow;
  }
}

}  // namespace

void selectBand(MainForm& form, int index) { form.cboBand.index = index; }

void selectMode(MainForm& form, int index) {
  form.cboMode.index = index;
  showChapterSet(form, index == kDigitalIndex);
}

void startBandModeReminder(MainForm& form) {
  if (form.Prompt == "ON") form.Timer3.enabled = true;
}

void registerBandModeHandlers(HandlerTable& table) {
  for (auto [command, index] : {std::pair{"mnuPhoneMode", kPhoneIndex}, std::pair{"mnuCWMode", kCwIndex},
                                std::pair{"mnuDigitalMode", kDigitalIndex}})
    table.commands[command] = [index](Context& ctx) { selectMode(ctx.form, index); };

  for (auto [command, index] : {std::pair{"mnuBandMode160", 0}, std::pair{"mnuBandMode80", 1},
                                std::pair{"mnuBandMode40", 2}, std::pair{"mnuBandMode20", 3},
                                std::pair{"mnuBandMode15", 4}, std::pair{"mnuBandMode10", 5},
                                std::pair{"mnuBandMode6", 6}, std::pair{"mnuBandMode2", 7}})
    table.commands[command] = [index](Context& ctx) { selectBand(ctx.form, index); };

  // A mode chosen in the box switches the chapter sets only when the cursor leaves the box.
  table.lostFocus["cboMode"] = [](Context& ctx) {
    showChapterSet(ctx.form, ctx.form.cboMode.index == kDigitalIndex);
  };

  table.ticks["Timer3"] = [](Context& ctx) { reminderTick(ctx.form); };

  table.commands["mnupromptON"] = [](Context& ctx) { ctx.form.Prompt = "ON"; };
  table.commands["mnupromptOFF"] = [](Context& ctx) { ctx.form.Prompt = "OFF"; };
}

}  // namespace vc
