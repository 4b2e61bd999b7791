/*
 * Makes a test folder look like a registered station's; each file is checked separately, so a
 * second call changes nothing.
 */
#include "support/station_files.h"

#include "records/login_record.h"

namespace vc::test {

void writeRegisteredStation(const TempFolder& folder) {
  // A file spelt in another letter case does not count as present.
  if (!folder.exists("LogOnFile.txt")) {
    LoginRecord station;
    station.callsign = "VC1XYZ";
    station.chapterNumber = "012";
    station.address = "1 Main St";
    station.state = "VC";
    station.report = "599";
    station.name = "ANN";
    station.chapterName = "Kestrelfield Chapter";
    station.city = "Corvale";
    station.zip = "12345";
    station.contestYear = "2026";
    station.utcOffset = 5;
    station.email = "ann@example.org";
    folder.write("LogOnFile.txt", station.toLine());
  }
  if (!folder.exists("VCChapters.txt")) folder.addShippedChapterTable();
  // The quotes and CRLF are part of the content, as write adds nothing.
  if (!folder.exists("NoGreeting.txt")) folder.write("NoGreeting.txt", "\"NO\"\r\n");
}

}  // namespace vc::test
