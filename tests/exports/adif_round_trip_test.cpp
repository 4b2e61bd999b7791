// The ADIF file read back by a parser of its own, written from the ADIF rules rather than from
// the exporter, and every field compared with the log line it came from.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <vector>

#include "exports/adif_log.h"
#include "exports/export_fixture.h"

namespace vc::test {
namespace {

using AdifFields = std::map<std::string, std::string>;

// Names are kept in upper case so that look-ups do not depend on the file's spelling; values keep
// their bytes as read.
struct AdifFile {
  std::string headerText;  // before the first field
  AdifFields header;
  std::vector<AdifFields> records;
};

// Data specifiers are <NAME:LENGTH> or <NAME:LENGTH:TYPE>, the value being the LENGTH bytes that
// follow; <EOH> ends the header and <EOR> each record. Text between fields is ignored.
AdifFile readAdif(const std::string& text) {
  AdifFile file;
  AdifFields current;
  bool inHeader = true;
  std::size_t at = text.find('<');
  // Without any specifier the position is npos: the whole text becomes the header text and the
  // loop does not run.
  file.headerText = text.substr(0, at);
  while (at != std::string::npos) {
    const std::size_t close = text.find('>', at);
    if (close == std::string::npos) {
      ADD_FAILURE() << "unclosed specifier at byte " << at;
      break;
    }
    std::string specifier = text.substr(at + 1, close - at - 1);
    // The cast matters because toupper is undefined for negative values, which a plain char above
    // 127 can be.
    for (char& c : specifier) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::size_t next = close + 1;
    if (specifier == "EOH") {
      EXPECT_TRUE(inHeader) << "second <EOH>";
      file.header = std::move(current);
      // A moved-from map is valid but its content is unspecified, so it is cleared before the next
      // record's fields go in.
      current.clear();
      inHeader = false;
    } else if (specifier == "EOR") {
      EXPECT_FALSE(inHeader) << "<EOR> in the header";
      file.records.push_back(std::move(current));
      current.clear();
    } else {
      const std::size_t colon = specifier.find(':');
      if (colon == std::string::npos) {
        ADD_FAILURE() << "specifier without a length: " << specifier;
        break;
      }
      const std::string name = specifier.substr(0, colon);
      // stoul stops at the first character that is not a digit, so CALL:5:S gives 5 and the type
      // is passed over.
      const std::size_t length = std::stoul(specifier.substr(colon + 1));
      EXPECT_LE(next + length, text.size()) << name;
      EXPECT_EQ(current.count(name), 0u) << "field twice: " << name;
      // substr cuts a length that runs past the end, and the search below then finds nothing and
      // ends the loop; the check above has already recorded the failure.
      current[name] = text.substr(next, length);
      // The next search starts behind the value, so a < inside a value is not taken for a
      // specifier.
      next += length;
    }
    at = text.find('<', next);
  }
  EXPECT_TRUE(current.empty()) << "fields after the last <EOR>";
  return file;
}

// The log's values, split at the quotes the fixture's lines are written with.
std::vector<std::vector<std::string>> logValues(const std::string& log) {
  std::vector<std::vector<std::string>> lines;
  std::size_t start = 0;
  // A line counts only with its CR LF; text after the last one is not returned.
  for (std::size_t end; (end = log.find("\r\n", start)) != std::string::npos; start = end + 2) {
    // Taking off the outer quotes leaves K1","59 of a line "K1","59", which then splits at the
    // three characters between the values.
    const std::string line = log.substr(start + 1, end - start - 2);  // without the outer quotes
    std::vector<std::string> values;
    std::size_t from = 0;
    for (std::size_t to; (to = line.find("\",\"", from)) != std::string::npos; from = to + 3)
      values.push_back(line.substr(from, to - from));
    // The last value has no separator after it. It is added even when empty, so a line without a
    // comment still gives ten values.
    values.push_back(line.substr(from));
    lines.push_back(values);
  }
  return lines;
}

// Strips spaces at the end only; a value of nothing but spaces becomes empty.
std::string withoutPadding(std::string value) {
  while (!value.empty() && value.back() == ' ') value.pop_back();
  return value;
}

// The fixture's only bytes above 127: Ø in callsigns and É in a name.
std::string ascii(std::string value) {
  // Each byte is replaced by one ASCII character, so the length of the value does not change.
  for (char& c : value) {
    if (c == '\xD8') c = '0';
    if (c == '\xC9') c = 'E';
  }
  return value;
}

TEST(AdifRoundTrip, EveryFieldReadBackMatchesTheLog) {
  const std::string log = smallExportLog();
  const LoginRecord login = exportStation();
  const Result<ExportedLog> exported =
      adifLog({login, "VC-QSO-PARTY", "RTTY", "VCWinLog", "1.0", "20240921 120000"}, log);
  ASSERT_TRUE(exported.ok());
  // Without the cast a byte above 127 could be a negative char and pass the comparison.
  for (char c : exported.value.text) ASSERT_TRUE(static_cast<unsigned char>(c) < 128) << "not ASCII";

  const AdifFile file = readAdif(std::string(exported.value.text));
  EXPECT_FALSE(file.headerText.empty());
  EXPECT_EQ(file.header, (AdifFields{{"ADIF_VER", "3.1.4"},
                                     {"PROGRAMID", "VCWinLog"},
                                     {"PROGRAMVERSION", "1.0"},
                                     {"CREATED_TIMESTAMP", "20240921 120000"}}));

  // Written out here and not taken from the exporter, so a wrong name there shows up. The look-ups
  // use at(), which throws on a band or mode missing from the table, and the test fails.
  const std::map<std::string, std::string> bands = {{"160", "160m"}, {"80", "80m"}, {"40", "40m"}, {"30", "30m"},
                                                    {"20", "20m"},   {"17", "17m"}, {"15", "15m"}, {"12", "12m"},
                                                    {"10", "10m"},   {"6", "6m"},   {"2", "2m"}};
  const std::map<std::string, std::string> modes = {{"PHN", "SSB"}, {"CW", "CW"}, {"DIG", "RTTY"}};
  const std::vector<std::vector<std::string>> lines = logValues(log);
  // Has to stop the test on a mismatch, because the loop indexes both lists by the same i.
  ASSERT_EQ(file.records.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string>& v = lines[i];
    ASSERT_EQ(v.size(), 10u);
    const std::string date = v[7], time = withoutPadding(v[8]), comment = v[9];
    // The date 09/18/2021 is put together as 2021, 09, 18 to give 20210918, and 14:35 becomes
    // 1435.
    AdifFields expected = {{"CALL", ascii(withoutPadding(v[0]))},
                           {"RST_SENT", withoutPadding(v[1])},
                           {"RST_RCVD", withoutPadding(v[2])},
                           {"SRX_STRING", v[3]},
                           {"NAME", ascii(withoutPadding(v[4]))},
                           {"BAND", bands.at(withoutPadding(v[5]))},
                           {"MODE", modes.at(withoutPadding(v[6]))},
                           {"QSO_DATE", date.substr(6, 4) + date.substr(0, 2) + date.substr(3, 2)},
                           {"TIME_ON", time.substr(0, 2) + time.substr(3, 2)},
                           {"STX_STRING", "123"},
                           {"MY_NAME", "ALICE"},
                           {"CONTEST_ID", "VC-QSO-PARTY"},
                           {"STATION_CALLSIGN", "VC2ABC"}};
    if (expected["NAME"].empty()) expected.erase("NAME");  // an empty value is no field
    // DUPE, VEV and BNVC are the program's own marks and are expected to be left out of the
    // export.
    if (!comment.empty() && comment != "DUPE" && comment != "VEV" && comment != "BNVC") expected["COMMENT"] = comment;
    // Whole maps are compared, so a field too many fails as surely as a missing or wrong one.
    EXPECT_EQ(file.records[i], expected) << "record " << i + 1;
  }
}

}  // namespace
}  // namespace vc::test
