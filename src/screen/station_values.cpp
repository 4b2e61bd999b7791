/*
 * Overwrites three fields of the form from the record, whatever they held.
 */
#include "screen/station_values.h"

namespace vc {

void takeStationValues(MainForm& form, const LoginRecord& station) {
  form.ownChapter = station.chapterNumber;
  form.uHr = station.utcOffset;
  form.emailadr = station.email;
}

}  // namespace vc
