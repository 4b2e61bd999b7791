/*
 * Keeps an index of known calls and a list of timed contacts in step with the history file and the
 * log, and refreshes the displays that depend on them. followFiles takes in what changed and
 * raises the revision counters; show compares these and the form's state with what shown_
 * remembers, and passes over an aid whose input is the same. New contacts therefore appear only
 * when followFiles has run before show. The chapters-needed window stands apart: it works from the
 * form's worked lists and the chapter table.
 */
#include "aids/operating_aids.h"

#include <algorithm>

#include "aids/chapters_needed.h"
#include "aids/hourly_counts.h"
#include "aids/partial_check.h"
#include "aids/rate.h"
#include "records/chapter_table.h"
#include "records/line_format.h"

namespace vc {
namespace {

// The text is trimmed but the entries are not, and they must match exactly; -1 when none does.
int indexOf(const std::vector<std::string>& entries, std::string_view text) {
  const auto it = std::find(entries.begin(), entries.end(), trimmedView(text));
  return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
}

// A slot needs both band and mode; with either missing there is none.
int slotOf(int band, int mode) { return band < 0 || mode < 0 ? -1 : bandModeSlot(band, mode); }

}  // namespace

void OperatingAids::followFiles(const DataFolder& folder) {
  if (std::optional<GrowingFile::Change> history = history_.look(folder)) {
    if (history->fromTheTop) {
      // Calls only the old history knew go too, so the log is taken in again after it.
      calls_.clear();
      log_.forget();
    }
    readHistoryRecords(history->bytes, [this](const HistoryValues& values) {
      calls_.addHistoryCall(trimmedView(values[0]));
    });
    ++callsRevision_;
  }
  // The log is looked at after the history, so a forget() above takes effect in this same call:
  // the look then returns the whole log from the top.
  if (std::optional<GrowingFile::Change> log = log_.look(folder)) takeLog(*log);
}

void OperatingAids::takeLog(const GrowingFile::Change& change) {
  // Only what came from the log is dropped here; without this, a log read again from the top would
  // add its contacts to contacts_ a second time.
  if (change.fromTheTop) {
    calls_.forgetLog();
    contacts_.clear();
  }
  readQsoFields(change.bytes, [this](const QsoFields& fields, int) {
    const int band = indexOf(kBandEntries, fields.Band);
    calls_.addLogContact(trimmedView(fields.Callsign), slotOf(band, indexOf(kModeEntries, fields.Mode)));
    // A contact whose band isn't recognised is kept with band -1: it counts for the rate, while
    // hourlyCounts leaves it out.
    if (std::optional<std::int64_t> minute = minuteOf(fields.QsoDate, fields.QsoTime))
      contacts_.push_back({*minute, band});
    return true;
  });
  // Both counters go up, since the log feeds the partial check through calls_ and the rate and
  // graph through contacts_.
  ++callsRevision_;
  ++logRevision_;
}

void OperatingAids::show(Context& ctx) {
  showPartialCheck(ctx.form);
  showRate(ctx.form);
  showRateGraph(ctx.form);
  showChaptersNeeded(ctx);
}

void OperatingAids::showPartialCheck(MainForm& form) {
  const int slot = slotOf(form.cboBand.index, form.cboMode.index);
  // shown_.typed starts without a value, which differs even from an empty field, so the first call
  // after a reload always fills the list.
  if (shown_.typed == form.txtCallsign.text && shown_.slot == slot && shown_.callsRevision == callsRevision_) return;
  shown_.typed = form.txtCallsign.text;
  shown_.slot = slot;
  shown_.callsRevision = callsRevision_;
  form.lstPartialCheck.replaceAll(partialCheckLines(calls_, form.txtCallsign.text, slot));
}

// Now is the minute the clock puts into the entry row; while date and time are typed by hand,
// the minute of the last contact.
void OperatingAids::showRate(MainForm& form) {
  std::optional<std::int64_t> now;
  if (form.Timer1.enabled) now = minuteOf(form.txtDate.text, form.txtTime.text);
  // Also used when the clock's text gives no minute. With no contacts either, now stays empty and
  // the line is made from an empty Rate.
  if (!now && !contacts_.empty()) now = contacts_.back().minute;
  if (shown_.rateLogRevision == logRevision_ && shown_.rateNow == now) return;
  shown_.rateLogRevision = logRevision_;
  shown_.rateNow = now;
  form.lblRate.caption = rateLine(now ? rateAt(contacts_, *now) : Rate{});
}

void OperatingAids::showRateGraph(MainForm& form) {
  RateGraphWindow& graph = form.rateGraph;
  const bool opened = graph.visible && !shown_.graphVisible;
  // Noted before the return below, so that a closed window is remembered and its next opening is
  // recognised as one.
  shown_.graphVisible = graph.visible;
  if (!graph.visible || (!opened && shown_.graphLogRevision == logRevision_)) return;
  shown_.graphLogRevision = logRevision_;
  graph.bandNames.clear();
  for (const std::string& band : kBandEntries) graph.bandNames.push_back(band + " m");
  graph.bars.clear();
  int total = 0, highest = 0;
  for (const HourBars& hour : hourlyCounts(contacts_)) {
    graph.bars.push_back({hour.label, hour.day, std::vector<int>(hour.byBand.begin(), hour.byBand.end())});
    int inTheHour = 0;
    for (int count : hour.byBand) inTheHour += count;
    total += inTheHour;
    // The bars are stacked, so the axis must reach the sum of an hour's bands: 3 on one and 4 on
    // another need 7.
    highest = std::max(highest, inTheHour);
  }
  const CountAxis axis = countAxis(highest);
  graph.countTop = axis.top;
  graph.countStep = axis.step;
  const std::size_t hours = graph.bars.size();
  graph.caption = "Contacts per UTC hour, stacked by band: " + std::to_string(total) +
                  (total == 1 ? " contact in " : " contacts in ") + std::to_string(hours) +
                  (hours == 1 ? " hour" : " hours");
  ++graph.revision;
}

void OperatingAids::showChaptersNeeded(Context& ctx) {
  ChaptersNeededWindow& window = ctx.form.chaptersNeeded;
  if (!window.visible) return;
  std::array<std::vector<std::string>, 3> worked;
  std::vector<int> counts;
  for (std::size_t mode = 0; mode < kChapterModes.size(); ++mode) {
    worked[mode] = ctx.form.workedList(kChapterModes[mode]).items;
    counts.push_back(static_cast<int>(worked[mode].size()));
  }
  // Past this point the chapter table is read from disk, so that waits for a new opening or a
  // worked list of another length.
  if (shown_.chaptersOpenings == window.openings && shown_.workedCounts == counts) return;
  shown_.chaptersOpenings = window.openings;
  shown_.workedCounts = counts;

  Result<std::vector<ChapterRecord>> table = readChapterTable(ctx.folder);
  window.status = table.ok() ? "" : "The chapter table can't be read: " + table.error->description;
  // A table that can't be read is passed on as an empty one, so captions and lines are still
  // replaced and none stay from an earlier showing.
  const std::array<std::vector<ChapterRecord>, 3> needed =
      chaptersNeeded(table.ok() ? table.value : std::vector<ChapterRecord>{}, worked);
  for (std::size_t mode = 0; mode < needed.size(); ++mode) {
    window.modes[mode].caption = neededCaption(kChapterModes[mode], needed[mode].size());
    window.modes[mode].lines.clear();
    for (const ChapterRecord& chapter : needed[mode]) window.modes[mode].lines.push_back(neededChapterLine(chapter));
  }
}

}  // namespace vc
