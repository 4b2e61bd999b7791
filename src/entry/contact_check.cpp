/*
 * Turns the typed values of a corrected contact into a log record, or into the first refusal with
 * the field it belongs to. checkedContact first looks through all the values for characters a log
 * line can't hold, then tests them field by field; checkedChapter hands it the three-digit chapter
 * that goes into the record. valuesOf goes the other way, from a record to editable values.
 * Nothing is shown or written here: the caller gets the refusal as a value.
 */
#include "entry/contact_check.h"

#include <algorithm>
#include <array>

#include "entry/callsign_form.h"
#include "records/calendar.h"
#include "records/quoted_value.h"
#include "records/line_format.h"
#include "records/number_pattern.h"
#include "records/number_text.h"
#include "screen/main_form.h"

namespace vc {
namespace {

constexpr const char* kIncomplete = "You Must complete all Input to Log a Contact";
constexpr const char* kNotANumber = "Invalid Entry";
// The chapter the entry row takes as its command to clear the row: never a contact's chapter.
constexpr const char* kClearRowChapter = "88";

// The match is exact, so a difference in case or a trailing space counts as not listed.
bool listed(const std::vector<std::string>& entries, const std::string& text) {
  return std::find(entries.begin(), entries.end(), text) != entries.end();
}

// The chapter written with three digits, or the refusal the chapter check gives.
std::variant<std::string, ContactRefusal> checkedChapter(const std::string& typed,
                                                         const std::vector<ChapterRecord>& table) {
  if (typed.empty()) return ContactRefusal{ContactField::Chapter, "You MUST enter a chapter number and PRESS TAB"};
  std::optional<std::string> value = wholeNumberDigits(typed);
  if (!value) return ContactRefusal{ContactField::Chapter, kNotANumber};
  const std::string chapter = formatThreeDigits(typed);
  const std::string invalid = chapter + " is an invalid Chapter Number";
  // Compared without leading zeros, so "88" and "088" are both refused, whatever the table holds.
  if (*value == kClearRowChapter) return ContactRefusal{ContactField::Chapter, invalid};
  std::optional<ChapterRecord> found = lookUpChapter(table, chapter);
  // No record and the table's closing record both mean that the table doesn't have this chapter,
  // so they share one message.
  if (!found || isClosingRecord(*found)) return ContactRefusal{ContactField::Chapter, invalid};
  return chapter;
}

}  // namespace

std::variant<QsoRecord, ContactRefusal> checkedContact(const ContactValues& v,
                                                       const std::vector<ChapterRecord>& chapterTable) {
  // Typing can't put them there; a value that holds one would break the line it is written on.
  const std::array<std::pair<const std::string*, ContactField>, 10> all = {{
      {&v.callsign, ContactField::Callsign}, {&v.rptSent, ContactField::RptSent}, {&v.rptRcv, ContactField::RptRcv},
      {&v.chapter, ContactField::Chapter},   {&v.name, ContactField::Name},       {&v.band, ContactField::Band},
      {&v.mode, ContactField::Mode},         {&v.date, ContactField::Date},       {&v.time, ContactField::Time},
      {&v.comment, ContactField::Comment},
  }};
  // Runs over every field before the other rules, so a quote in the comment is reported ahead of a
  // bad callsign. For name and comment it is the only test.
  for (auto [value, field] : all)
    if (value->find_first_of("\"\r\n") != std::string::npos)
      return ContactRefusal{field, "Double quotes and line breaks can't be stored in the Log."};

  // A zero is expected as Ø, as the callsign field holds it; a plain '0' would be judged like any
  // other digit.
  if (!callsignFormValid(v.callsign)) return ContactRefusal{ContactField::Callsign, "Invalid Callsign"};
  // Emptiness is tested ahead of the number so that a missing report is called incomplete instead
  // of invalid.
  if (v.rptSent.empty()) return ContactRefusal{ContactField::RptSent, kIncomplete};
  if (!isWholeNumber(v.rptSent)) return ContactRefusal{ContactField::RptSent, kNotANumber};
  if (v.rptRcv.empty()) return ContactRefusal{ContactField::RptRcv, kIncomplete};
  // The received report takes what the report field takes: digits.
  if (!isWholeNumber(v.rptRcv))
    return ContactRefusal{ContactField::RptRcv,
                          "The Rcvd report must be a number: " + quotedValue(v.rptRcv) + " can't be logged."};
  std::variant<std::string, ContactRefusal> chapter = checkedChapter(v.chapter, chapterTable);
  // Past this line the variant holds the chapter text, which the std::get below relies on.
  if (auto* refusal = std::get_if<ContactRefusal>(&chapter)) return *refusal;
  if (!listed(kBandEntries, v.band)) return ContactRefusal{ContactField::Band, kNotANumber};
  if (!listed(kModeEntries, v.mode)) return ContactRefusal{ContactField::Mode, kNotANumber};
  // Date and time as the clock writes them, so that every reader of the log reads one day.
  if (!readLogDate(v.date))
    return ContactRefusal{ContactField::Date, "The Date must be a day of the calendar written mm/dd/yyyy: " +
                                                  quotedValue(v.date) + " can't be logged."};
  if (!readLogTime(v.time))
    return ContactRefusal{ContactField::Time, "The Time must be written hh:mm, from 00:00 to 23:59: " +
                                                  quotedValue(v.time) + " can't be logged."};

  // Values go in by position and all are strings, so the compiler would not notice two swapped.
  // The report sent is padded, "5" to "05"; the one received stays as typed.
  return QsoRecord::fromValues({v.callsign, formatWithLeadingZeros(v.rptSent, 2), v.rptRcv,
                                std::get<std::string>(chapter), v.name, v.band, v.mode, v.date, v.time, v.comment});
}

ContactValues valuesOf(const QsoRecord& r) {
  auto unpadded = [](const std::string& field) { return trimmed(field); };
  // The order must follow the members of ContactValues. The comment alone is passed on untrimmed,
  // so its own spaces survive an edit.
  return {unpadded(r.Callsign), unpadded(r.RptSent), unpadded(r.RptRcv), unpadded(r.Chapter), unpadded(r.Name),
          unpadded(r.Band),     unpadded(r.Mode),    unpadded(r.QsoDate), unpadded(r.QsoTime), r.Comment};
}

}  // namespace vc
