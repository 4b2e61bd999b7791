#include "app/date_time.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/clock.h"
#include "records/calendar.h"
#include "screen/entry_row.h"
#include "screen/focus.h"
#include "screen/tally_view.h"

namespace vc {
namespace {

std::string hourMinute(int hour, int minute) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
  return text;
}

// The UTC date and time of a local reading: uHr hours later, the date rolling over into the
// next (or previous) day, month and year as the calendar requires. For offsets 1 to 8 the date
// moves on exactly when the local hour has reached the cut-over hour 24 - uHr. Offset 0 shows
// the local date in the same mm/dd/yyyy as every other offset: the system's short date would
// put the day first under some locales, and a date that means two days has no place in a log.
void showUtc(MainForm& form, const LocalDateTime& local) {
  using namespace std::chrono;
  if (form.uHr >= 1 && form.uHr <= 8) form.cuthr = static_cast<std::int16_t>(24 - form.uHr);
  const int hours = local.hour + form.uHr;
  const int dayShift = hours >= 0 ? hours / 24 : -((23 - hours) / 24);
  const int utcHour = hours - dayShift * 24;
  const year_month_day utcDay{sys_days{year{local.year} / month{static_cast<unsigned>(local.month)} /
                                       day{static_cast<unsigned>(local.day)}} +
                              days{dayShift}};
  form.txtDate.text = logDateText({static_cast<int>(utcDay.year()), static_cast<int>(static_cast<unsigned>(utcDay.month())),
                                   static_cast<int>(static_cast<unsigned>(utcDay.day()))});
  form.txtTime.text = hourMinute(utcHour, local.minute);
}

void clockTick(Context& ctx, const Clock& clock) {
  MainForm& form = ctx.form;
  showUtc(form, clock.now());
  ShowTotals(form, ScoreFormula::AllContactsTimesAllChapters);
}

// The entry row's tab order, with date and time first (typed by hand) or last and skipped.
void setEntryTabOrder(MainForm& form, bool dateAndTimeTyped) {
  const int first = dateAndTimeTyped ? 2 : 0;
  int index = first;
  for (TextBox* field : {&form.txtCallsign, &form.txtYears, &form.txtRptRcv, &form.txtChapter, &form.txtName,
                         &form.txtComment})
    field->tabIndex = index++;
  form.txtDate.tabIndex = dateAndTimeTyped ? 0 : index++;
  form.txtTime.tabIndex = dateAndTimeTyped ? 1 : index;
  form.txtDate.tabStop = form.txtTime.tabStop = dateAndTimeTyped;
}

void switchToManual(Context& ctx) {
  MainForm& form = ctx.form;
  form.Timer1.enabled = false;
  form.Timer2.intervalMs = 1000;
  form.Timer2.enabled = true;
  setEntryTabOrder(form, true);
  setClearEnabled(form, false);
  form.txtDate.text.clear();
  form.txtTime.text.clear();
  returnFocus(form, form.txtDate);
}

void switchToAutomatic(Context& ctx) {
  MainForm& form = ctx.form;
  form.Timer2.enabled = false;
  form.Timer1.enabled = true;
  setEntryTabOrder(form, false);
  setClearEnabled(form, true);
  returnFocus(form, form.txtCallsign);
}

void selectText(TextBox& box, int start, int length) {
  const int size = static_cast<int>(box.text.size());
  const int from = std::min(start, size);
  box.select(from, std::min(length, size - from));
}

}  // namespace

void registerDateTimeHandlers(HandlerTable& table, const Clock& clock) {
  table.ticks["Timer1"] = [&clock](Context& ctx) { clockTick(ctx, clock); };
  table.ticks["Timer2"] = [](Context& ctx) { ShowTotals(ctx.form, ScoreFormula::SumOfModeProducts); };
  table.commands["mnuOFF"] = switchToManual;
  table.commands["mnuON"] = switchToAutomatic;
  // Typing replaces the whole date, and in a time hh:mm only the minutes.
  table.gotFocus["txtDate"] = [](Context& ctx) { selectText(ctx.form.txtDate, 0, 20); };
  table.gotFocus["txtTime"] = [](Context& ctx) { selectText(ctx.form.txtTime, 3, 4); };
}

}  // namespace vc
