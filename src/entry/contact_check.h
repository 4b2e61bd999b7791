#pragma once
// The rules of the entry row applied to a logged contact being corrected: the callsign's form,
// the reports as numbers, the chapter against the chapter table, band and mode from their
// lists, date and time as the clock writes them (a day of the calendar as mm/dd/yyyy, hh:mm),
// and the fixed widths of the log.

#include <string>
#include <variant>
#include <vector>

#include "records/chapter_table.h"
#include "records/qso_record.h"

namespace vc {

// The values of a contact as the operator typed them, band and mode as their boxes show them.
struct ContactValues {
  std::string callsign, rptSent, rptRcv, chapter, name, band, mode, date, time, comment;
  bool operator==(const ContactValues&) const = default;
};

enum class ContactField { Callsign, RptSent, RptRcv, Chapter, Name, Band, Mode, Date, Time, Comment };

// Why a value can't be logged, in the entry row's own words, and the field that holds it.
struct ContactRefusal {
  ContactField field;
  std::string message;
};

// The contact as it is logged (report sent with two digits, chapter with three, fixed fields at
// their widths), or the first value refused, in field order.
std::variant<QsoRecord, ContactRefusal> checkedContact(const ContactValues& values,
                                                       const std::vector<ChapterRecord>& chapterTable);

// The values of a logged record as the edit window shows them: fixed fields without their
// padding, band and mode as their boxes list them.
ContactValues valuesOf(const QsoRecord& record);

}  // namespace vc
