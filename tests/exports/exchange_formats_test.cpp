// The Cabrillo and ADIF texts built from a log: the whole files for a small log and a random
// one, the header's mode category, the date and time forms the log may hold, and the lines
// that can't be exported.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "exports/adif_log.h"
#include "exports/cabrillo_log.h"
#include "exports/export_fixture.h"

namespace vc::test {
namespace {

// Runs logs in the program's own text format through cabrilloLog and adifLog and compares the
// text, the contact count or the error description with expected values and golden files. The
// helpers cabrillo and adif fill in the station, contest and program values, while contact and
// exchange build a single log line, one varying band, mode, date and time and the other the
// callsign, reports, chapter and name. A test joins such lines into a log, exports it, checks ok()
// and then searches or slices the text. Tests share no state. Two tests at the end turn to the
// category settings parser and the conversion to ASCII.
std::string golden(const std::string& name) {
  // Binary mode keeps the CR LF line ends and the bytes above 127 as they are on disk, which the
  // byte-for-byte comparisons need. A file that can't be opened gives an empty string, so a
  // missing golden file shows up as a failed comparison.
  std::ifstream in(std::filesystem::path(VC_SOURCE_DIR) / "tests" / "exports" / "golden" / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The golden Cabrillo files are compared with the text made from these defaults, so a change to
// the score, contest or program name here means new golden files too.
Result<ExportedLog> cabrillo(const std::string& log, std::int64_t score = 1234,
                             const LoginRecord& login = exportStation()) {
  const CabrilloCategories categories;
  return cabrilloLog({login, "VC-QSO-PARTY", score, "VCWinLog 1.0", categories}, log);
}

Result<ExportedLog> adif(const std::string& log, std::string_view digitalMode = "RTTY",
                         const LoginRecord& login = exportStation()) {
  // The creation time is a fixed value, not the clock's, so that the same log gives the same bytes
  // on every run and can be compared with a golden file.
  return adifLog({login, "VC-QSO-PARTY", digitalMode, "VCWinLog", "1.0", "20240921 120000"}, log);
}

// Values are passed already padded to their field widths: three characters for band and mode, ten
// for the date, six for the time. The callsign, reports, chapter and name are ones the exports
// accept, so a failure comes from the value a test varies.
std::string contact(const std::string& band, const std::string& mode, const std::string& date = "09/18/2021",
                    const std::string& time = "14:35 ") {
  return exportLogLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", band, mode, date, time, "");
}

// A contact with the values that make up the exchange, as a log line may hold them.
std::string exchange(const std::string& call, const std::string& sent, const std::string& received,
                     const std::string& chapter, const std::string& name = "SAM    ") {
  // Band, mode, date and time are fixed to values both exports accept, so just the exchange values
  // can make such a line fail. The widths passed in are eight characters for the callsign, four
  // for each report, three for the chapter and seven for the name.
  return exportLogLine(call, sent, received, chapter, name, "20 ", "PHN", "09/18/2021", "14:35 ", "");
}

// The small log of the fixture, and a log of 250 random contacts the exports take: fields
// padded on either side or full, one-digit months and days, every date and time form, bytes of
// every kind in callsigns, names and comments, markers, lines of other padding.
TEST(ExchangeFormats, LogsGiveTheGoldenFiles) {
  const struct {
    std::string log, name;
    std::int64_t contacts;
  } cases[] = {
      {smallExportLog(), "small_log", 12},
      {golden("random_log.txt"), "random_log", 250},
  };
  // Each name stands for two expected files, the Cabrillo text in .log and the ADIF text in .adi.
  // The input of the random case is itself stored beside them, as random_log.txt.
  for (const auto& c : cases) {
    const Result<ExportedLog> cabrilloFile = cabrillo(c.log);
    // The assertion stops the test before a failed result's text is used. The streamed part is
    // evaluated just when the assertion fails, so the error is dereferenced only when the result
    // isn't ok.
    ASSERT_TRUE(cabrilloFile.ok()) << cabrilloFile.error->description;
    EXPECT_EQ(cabrilloFile.value.text, golden(c.name + ".log")) << c.name;
    EXPECT_EQ(cabrilloFile.value.contacts, c.contacts) << c.name;

    const Result<ExportedLog> adifFile = adif(c.log);
    ASSERT_TRUE(adifFile.ok()) << adifFile.error->description;
    EXPECT_EQ(adifFile.value.text, golden(c.name + ".adi")) << c.name;
    EXPECT_EQ(adifFile.value.contacts, c.contacts) << c.name;
  }
}

// A log without contacts is a valid export, not an error: both formats give their header and a
// count or text that shows no record.
TEST(ExchangeFormats, EmptyLogHasHeadersOnly) {
  const Result<ExportedLog> cabrilloFile = cabrillo("", 0);
  ASSERT_TRUE(cabrilloFile.ok());
  EXPECT_EQ(cabrilloFile.value.contacts, 0);
  EXPECT_EQ(cabrilloFile.value.text.find("QSO:"), std::string::npos);
  // A score of zero is still written out as a line. The line ends on both sides of the pattern
  // make it match the whole line and not the start of a longer number.
  EXPECT_NE(cabrilloFile.value.text.find("\r\nCLAIMED-SCORE: 0\r\n"), std::string::npos);
  EXPECT_TRUE(cabrilloFile.value.text.starts_with("START-OF-LOG: 3.0\r\n"));
  EXPECT_TRUE(cabrilloFile.value.text.ends_with("CREATED-BY: VCWinLog 1.0\r\nEND-OF-LOG:\r\n"));

  const Result<ExportedLog> adifFile = adif("");
  ASSERT_TRUE(adifFile.ok());
  // Records follow the end-of-header tag, so a text that ends with the tag holds none.
  EXPECT_TRUE(adifFile.value.text.ends_with("<EOH>\r\n"));
}

// One mode throughout gives that mode's category, however many bands it was used on; two or more
// different modes give MIXED, and so does a log with no contacts. The category words differ from
// the mode columns of the QSO lines: PHN is SSB here and PH there, DIG is DIGI here and DG there.
TEST(ExchangeFormats, CategoryModeNamesTheModesLogged) {
  const struct {
    std::string log, category;
  } cases[] = {
      {contact("20 ", "PHN"), "SSB"},
      {contact("20 ", "CW ") + contact("40 ", "CW "), "CW"},
      {contact("20 ", "DIG"), "DIGI"},
      {contact("20 ", "PHN") + contact("20 ", "CW "), "MIXED"},
      {contact("20 ", "DIG") + contact("20 ", "PHN") + contact("20 ", "CW "), "MIXED"},
      {"", "MIXED"},
  };
  for (const auto& c : cases) {
    const Result<ExportedLog> file = cabrillo(c.log);
    ASSERT_TRUE(file.ok());
    EXPECT_NE(file.value.text.find("\r\nCATEGORY-MODE: " + c.category + "\r\n"), std::string::npos) << c.category;
  }
}

// The header comes before the lines but names the modes of all of them: a second mode first
// logged deep into a long log changes it, and every line stays whole and in its place.
TEST(ExchangeFormats, AModeFirstLoggedLateChangesTheHeaderAndNoLine) {
  // Cuts out each line from its "QSO:" through its CR LF; the 2 added to the end position takes in
  // those two bytes. The contest name in the header holds "QSO-" and not "QSO:", so the header
  // gives no match. The lines are copied into strings, so they outlive the temporary export that
  // the calls below pass in.
  auto qsoLines = [](std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t at = text.find("QSO:"); at != std::string_view::npos; at = text.find("QSO:", at + 1))
      lines.emplace_back(text.substr(at, text.find("\r\n", at) + 2 - at));
    return lines;
  };
  // The expected lines come from logs of a single contact, where no other line can affect them. If
  // an export gave no line, at(0) would throw instead of reading past the end of an empty vector.
  const std::string cw = qsoLines(cabrillo(contact("20 ", "CW ")).value.text).at(0),
                    phone = qsoLines(cabrillo(contact("40 ", "PHN")).value.text).at(0);
  std::string log;
  // Contacts 0 to 2999 are CW, contact 3000 is the phone one, and 100 more CW contacts follow,
  // which makes 3101 lines. The late phone contact is thus neither near the start nor the last
  // line.
  for (int i = 0; i < 3000; ++i) log += contact("20 ", "CW ");
  log += contact("40 ", "PHN");
  for (int i = 0; i < 100; ++i) log += contact("20 ", "CW ");
  const Result<ExportedLog> file = cabrillo(log);
  ASSERT_TRUE(file.ok());
  // A log with both modes in its first two lines must give the same header as the long log, byte
  // for byte. The text is copied into a string because the export it comes from is a temporary
  // that ends with this statement.
  const std::string mixedFromTheStart(cabrillo(contact("40 ", "PHN") + contact("20 ", "CW ")).value.text);
  const std::string header = mixedFromTheStart.substr(0, mixedFromTheStart.find("QSO:"));
  EXPECT_NE(header.find("\r\nCATEGORY-MODE: MIXED\r\n"), std::string::npos);
  EXPECT_EQ(file.value.text.substr(0, file.value.text.find("QSO:")), header);
  const std::vector<std::string> lines = qsoLines(file.value.text);
  ASSERT_EQ(lines.size(), 3101u);
  // The assertion ends the test at the first wrong line, so a shift in the lines gives one message
  // and not thousands.
  for (std::size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(lines[i], i == 3000 ? phone : cw) << "line " << i;
  // The closing tag must follow the last contact's line directly, so nothing is lost or added at
  // the end of the file.
  EXPECT_TRUE(file.value.text.ends_with(cw + "END-OF-LOG:\r\n"));
}

// The configured mode replaces the helper's default RTTY for a DIG contact, and the length in the
// tag follows it: 3 for PSK where RTTY has 4.
TEST(ExchangeFormats, DigitalContactsTakeTheConfiguredAdifMode) {
  const Result<ExportedLog> file = adif(contact("20 ", "DIG"), "PSK");
  ASSERT_TRUE(file.ok());
  EXPECT_NE(file.value.text.find("<MODE:3>PSK "), std::string::npos);
}

// The separator tells the order of the date: slashes mean month first, hyphens year first, dots
// day first. So 9/8/2021 is 8 September and 18.09.2021 is 18 September. A time may lack its colon
// or the leading zero of its hour: the last two digits are then the minutes, and 935 becomes 0935.
// Both formats must read a given form alike.
TEST(ExchangeFormats, DateAndTimeFormsTheLogMayHold) {
  const struct {
    std::string date, time, cabrillo, adif;
  } cases[] = {
      {"09/18/2021", "14:35 ", "2021-09-18 1435", "<QSO_DATE:8>20210918 <TIME_ON:4>1435 "},
      {"9/8/2021  ", "9:05  ", "2021-09-08 0905", "<QSO_DATE:8>20210908 <TIME_ON:4>0905 "},
      {"02/29/2024", "23:59 ", "2024-02-29 2359", "<QSO_DATE:8>20240229 <TIME_ON:4>2359 "},
      {"2021-09-18", "0000  ", "2021-09-18 0000", "<QSO_DATE:8>20210918 <TIME_ON:4>0000 "},
      {"18.09.2021", " 14:35", "2021-09-18 1435", "<QSO_DATE:8>20210918 <TIME_ON:4>1435 "},
      {"12/16/2026", "935   ", "2026-12-16 0935", "<QSO_DATE:8>20261216 <TIME_ON:4>0935 "},
  };
  for (const auto& c : cases) {
    const std::string log = contact("20 ", "PHN", c.date, c.time);
    const Result<ExportedLog> cabrilloFile = cabrillo(log);
    const Result<ExportedLog> adifFile = adif(log);
    ASSERT_TRUE(cabrilloFile.ok() && adifFile.ok()) << c.date << " " << c.time;
    // The pattern runs on into the station's callsign, so the time must be exactly four digits
    // followed by one space.
    EXPECT_NE(cabrilloFile.value.text.find("QSO: 14000 PH " + c.cabrillo + " VC2ABC"), std::string::npos) << c.date;
    EXPECT_NE(adifFile.value.text.find(c.adif), std::string::npos) << c.date;
  }
}

// The frequency stands on the right of five columns, hence two spaces before 1800 and four before
// 50. The bands from 160 to 10 are given in kilohertz, while 6 and 2 are given as 50 and 144, in
// megahertz. In ADIF the length counts the unit as well: 160m is 4 and 6m is 2.
TEST(ExchangeFormats, EveryBandAndModeHasItsColumns) {
  const struct {
    std::string band, mode, cabrilloStart, adifFields;
  } cases[] = {
      {"160", "PHN", "QSO:  1800 PH ", "<BAND:4>160m <MODE:3>SSB "},
      {"80 ", "CW ", "QSO:  3500 CW ", "<BAND:3>80m <MODE:2>CW "},
      {"40 ", "DIG", "QSO:  7000 DG ", "<BAND:3>40m <MODE:4>RTTY "},
      {"30 ", "DIG", "QSO: 10100 DG ", "<BAND:3>30m <MODE:4>RTTY "},
      {"20 ", "CW ", "QSO: 14000 CW ", "<BAND:3>20m <MODE:2>CW "},
      {"17 ", "PHN", "QSO: 18068 PH ", "<BAND:3>17m <MODE:3>SSB "},
      {"15 ", "DIG", "QSO: 21000 DG ", "<BAND:3>15m <MODE:4>RTTY "},
      {"12 ", "CW ", "QSO: 24890 CW ", "<BAND:3>12m <MODE:2>CW "},
      {"10 ", "PHN", "QSO: 28000 PH ", "<BAND:3>10m <MODE:3>SSB "},
      {"6  ", "CW ", "QSO:    50 CW ", "<BAND:2>6m <MODE:2>CW "},
      {"2  ", "DIG", "QSO:   144 DG ", "<BAND:2>2m <MODE:4>RTTY "},
      {"2  ", "PHN", "QSO:   144 PH ", "<BAND:2>2m <MODE:3>SSB "},
      {"160", "DIG", "QSO:  1800 DG ", "<BAND:4>160m <MODE:4>RTTY "},
  };
  // All in one log, so that each line is seen to take its own contact's columns.
  std::string log;
  for (const auto& c : cases) log += contact(c.band, c.mode);
  const Result<ExportedLog> cabrilloFile = cabrillo(log), adifFile = adif(log);
  ASSERT_TRUE(cabrilloFile.ok() && adifFile.ok());
  // Two cursors walk the files in step with the cases. Each search starts where the last match was
  // left, so the nth case is compared with the nth contact.
  std::size_t cabrilloAt = 0, adifAt = 0;
  for (const auto& c : cases) {
    cabrilloAt = cabrilloFile.value.text.find("QSO:", cabrilloAt);
    adifAt = adifFile.value.text.find("<BAND:", adifAt);
    ASSERT_NE(cabrilloAt, std::string::npos);
    ASSERT_NE(adifAt, std::string::npos);
    EXPECT_EQ(cabrilloFile.value.text.substr(cabrilloAt, c.cabrilloStart.size()), c.cabrilloStart)
        << c.band << c.mode;
    EXPECT_EQ(adifFile.value.text.substr(adifAt, c.adifFields.size()), c.adifFields) << c.band << c.mode;
    // Moves both cursors past the first byte of the match; without this the next search would find
    // the same contact again.
    ++cabrilloAt, ++adifAt;
  }
}

TEST(ExchangeFormats, AQsoLineEndsAtTheWorkedStationsName) {
  // Each name as the program writes it, and in a line of other padding that is read by the
  // general rules: the line ends with the name's word either way.
  const struct {
    // The second form mixes paddings: unquoted numbers, spaces before the quotes, an empty value
    // between two commas, and a name longer than its field. ABCDEFGHIJ is cut to the seven
    // characters of the name field and gives ABCDEFG, the same as the line written at full width.
    // A blank or empty name gives a hyphen.
    std::string writtenName, otherLine, word;
  } cases[] = {
      {"SAM    ", "\"K1ABC\",\"59\",\"59\",\"012\",\"SAM\",\"20\",\"PHN\",\"09/18/2021\",\"14:35\",\"\"", "SAM"},
      {"JO ANN ", " \"K1ABC\", \"59\",59,\"012\",\"JO ANN\",\"20\",\"PHN\",\"09/18/2021\",\"14:35\",\"\"", "JO-ANN"},
      {"       ", "\"K1ABC\",\"59\",\"59\",\"012\",,\"20\",\"PHN\",\"09/18/2021\",\"14:35\",\"\"", "-"},
      {"ABCDEFG", "\"K1ABC\",\"59\",\"59\",\"012\",\"ABCDEFGHIJ\",\"20\",\"PHN\",\"09/18/2021\",\"14:35\",\"\"",
       "ABCDEFG"},
      {"  LEE  ", "\"K1ABC\",\"59\",\"59\",\"012\",\"  LEE\",\"20\",\"PHN\",\"09/18/2021\",\"14:35\",\"DUPE\"", "LEE"},
  };
  // Every case shares these columns, down to the worked station's chapter, so the text between the
  // first "QSO:" and the closing tag can differ just in the name. Comparing that whole stretch
  // also shows that no padding follows the name.
  const std::string lineStart = "QSO: 14000 PH 2021-09-18 1435 VC2ABC         59 123 ALICE      K1ABC          59 012 ";
  for (const auto& c : cases) {
    // Each case is exported three times: as the padded line, as the other line with its CR LF, and
    // as the other line with no line end, as the last line of a file may stand.
    for (const std::string& log :
         {exchange("K1ABC   ", "59  ", "59  ", "012", c.writtenName), c.otherLine + "\r\n", c.otherLine}) {
      const Result<ExportedLog> file = cabrillo(log);
      ASSERT_TRUE(file.ok()) << log;
      const std::size_t at = file.value.text.find("QSO:");
      EXPECT_EQ(file.value.text.substr(at, file.value.text.find("END-OF-LOG") - at), lineStart + c.word + "\r\n")
          << log;
    }
  }
}

TEST(ExchangeFormats, ALineThatCantBeExportedFailsBothFormatsAndIsNamed) {
  // The error quotes the value without its padding, so "16 " is named as "16", and a blank field
  // is reported as holding no value. Dates are not reordered to make them valid: 16/12/2026 has no
  // month 16 and fails. 02/29/2025 fails because 2025 is no leap year, while the test above
  // accepts 29 February 2024. For the bytes above 127, B5 without its top bit is 35, the digit 5,
  // so a check that dropped that bit would let it through.
  const struct {
    std::string secondLine, named;
  } cases[] = {
      {contact("UV ", "PHN"), "the band \"UV\""},
      {contact("5  ", "PHN"), "the band \"5\""},
      {contact("20 ", "SSB"), "the mode \"SSB\""},
      // Keys that start as a band or mode key does and go on otherwise.
      {contact("16 ", "PHN"), "the band \"16\""},
      {contact("1  ", "PHN"), "the band \"1\""},
      {contact("20 ", "PXN"), "the mode \"PXN\""},
      {contact("20 ", "C  "), "the mode \"C\""},
      {contact("20 ", "DI "), "the mode \"DI\""},
      {contact("20 ", "phn"), "the mode \"phn\""},
      {contact("20 ", "PHN", "          "), "holds no date"},
      {contact("20 ", "PHN", "13/18/2021"), "the date \"13/18/2021\""},
      {contact("20 ", "PHN", "Sept 18   "), "the date \"Sept 18\""},
      // A day first (the short date of a day-first locale), a day the month lacks, a year of
      // two digits that could be either order, a sign.
      {contact("20 ", "PHN", "16/12/2026"), "the date \"16/12/2026\""},
      {contact("20 ", "PHN", "16/12/26  "), "the date \"16/12/26\""},
      {contact("20 ", "PHN", "05/12/26  "), "the date \"05/12/26\""},
      {contact("20 ", "PHN", "02/31/2026"), "the date \"02/31/2026\""},
      {contact("20 ", "PHN", "02/29/2025"), "the date \"02/29/2025\""},
      {contact("20 ", "PHN", "12/31/-202"), "the date \"12/31/-202\""},
      {contact("20 ", "PHN", "-2026-01-1"), "the date \"-2026-01-1\""},
      {contact("20 ", "PHN", "+1/+2/2026"), "the date \"+1/+2/2026\""},
      {contact("20 ", "PHN", "09/18/2021", "25:00 "), "the time \"25:00\""},
      {contact("20 ", "PHN", "09/18/2021", "14:3  "), "the time \"14:3\""},
      {contact("20 ", "PHN", "09/18/2021", "13:-5 "), "the time \"13:-5\""},
      {contact("20 ", "PHN", "09/18/2021", "-1:05 "), "the time \"-1:05\""},
      {contact("20 ", "PHN", "09/18/2021", "      "), "holds no time"},
      {exchange("        ", "59  ", "59  ", "012"), "holds no callsign"},
      {exchange("K1 ABC  ", "59  ", "59  ", "012"), "the callsign \"K1 ABC\""},
      {exchange("K1ABC   ", "    ", "59  ", "012"), "holds no report sent"},
      {exchange("K1ABC   ", "59  ", "    ", "012"), "holds no report received"},
      {exchange("K1ABC   ", "59  ", "-5  ", "012"), "the report received \"-5\""},
      {exchange("K1ABC   ", "+59 ", "59  ", "012"), "the report sent \"+59\""},
      {exchange("K1ABC   ", "5 9 ", "59  ", "012"), "the report sent \"5 9\""},
      {exchange("K1ABC   ", "59  ", "59  ", "-12"), "the chapter \"-12\""},
      {exchange("K1ABC   ", "59  ", "59  ", "   "), "holds no chapter"},
      // Bytes next to the digits, bytes above 127 whose low bits are a digit's, a space inside
      // a value padded on both sides.
      {exchange("K1ABC   ", "5:9 ", "59  ", "012"), "the report sent \"5:9\""},
      {exchange("K1ABC   ", "59  ", " 5/ ", "012"), "the report received \"5/\""},
      {exchange("K1ABC   ", "\xB5\xB9  ", "59  ", "012"), "the report sent \"\xB5\xB9\""},
      {exchange("K1ABC   ", "59  ", "59  ", "1 2"), "the chapter \"1 2\""},
      {exchange("K1ABC   ", "59  ", "59  ", "01\xB2"), "the chapter \"01\xB2\""},
      {exchange(" K1 ABC ", "59  ", "59  ", "012"), "the callsign \"K1 ABC\""},
      {"\"K1ABC\",\"59\"\r\n", "is not a contact of ten values in double quotes; nothing was exported"},
  };
  for (const auto& c : cases) {
    // The faulty line stands between two good ones. Its number must therefore be 2, counted from
    // 1, and one faulty line must fail the whole export, even with contacts before and after it
    // that could be written.
    const std::string log = contact("20 ", "PHN") + c.secondLine + contact("40 ", "CW ");
    for (const Result<ExportedLog>& file : {cabrillo(log), adif(log)}) {
      ASSERT_FALSE(file.ok()) << c.named;
      EXPECT_NE(file.error->description.find("Line 2 of vcqsolog.txt"), std::string::npos) << file.error->description;
      EXPECT_NE(file.error->description.find(c.named), std::string::npos) << file.error->description;
    }
  }
}

// A value is taken without the spaces that pad it on either side, wherever they stand in its
// field, and a full field is taken whole.
TEST(ExchangeFormats, PaddingOnEitherSideIsNotPartOfAValue) {
  // Field lengths count the trimmed value: "  VE3A  " fills eight characters and gives CALL:4.
  // Reports and chapters are kept as text and not turned into numbers, so 0000 stays four digits
  // long and 000 three.
  const struct {
    std::string call, sent, received, chapter, adifFields;
  } cases[] = {
      {"  VE3A  ", "  59", " 5  ", " 1 ", "<CALL:4>VE3A <QSO_DATE:8>20210918 <TIME_ON:4>1435 <BAND:3>20m <MODE:3>SSB "
                                          "<RST_SENT:2>59 <RST_RCVD:1>5 <NAME:3>SAM <SRX_STRING:1>1 "},
      {"       X", "5999", "   9", "  7", "<CALL:1>X <QSO_DATE:8>20210918 <TIME_ON:4>1435 <BAND:3>20m <MODE:3>SSB "
                                          "<RST_SENT:4>5999 <RST_RCVD:1>9 <NAME:3>SAM <SRX_STRING:1>7 "},
      {"KB0QQQQQ", "0   ", "0000", "000", "<CALL:8>KB0QQQQQ <QSO_DATE:8>20210918 <TIME_ON:4>1435 <BAND:3>20m "
                                          "<MODE:3>SSB <RST_SENT:1>0 <RST_RCVD:4>0000 <NAME:3>SAM <SRX_STRING:3>000 "},
  };
  for (const auto& c : cases) {
    const Result<ExportedLog> file = adif(exchange(c.call, c.sent, c.received, c.chapter));
    ASSERT_TRUE(file.ok()) << file.error->description;
    // Anchoring the pattern to the end of the header shows that the record starts right after it,
    // with nothing before the callsign's field.
    EXPECT_NE(file.value.text.find("<EOH>\r\n" + c.adifFields), std::string::npos) << file.value.text;
  }
}

// The worked station's callsign and name as the log may hold them (padded on either side, full
// width, Ø, accented letters, a control byte, spaces inside a name), in both files: trimmed and
// in plain ASCII, the name as one word in the Cabrillo line.
TEST(ExchangeFormats, CallsignsAndNamesAreWrittenTrimmedInAscii) {
  // Each byte of the callsign gives one byte: D8 becomes 0, C9 becomes E, D4 becomes O and the
  // control byte 7F becomes a question mark. Inside a name, ADIF keeps the spaces as they are,
  // while Cabrillo puts one hyphen for each run of them, so "A  B  C" becomes A-B-C.
  const struct {
    std::string call, name, callWritten, nameInAdif, nameInCabrillo;
  } cases[] = {
      {" K1ABC  ", "SAM    ", "K1ABC", "SAM", "SAM"},
      {"   K1ABC", "   SAM ", "K1ABC", "SAM", "SAM"},
      {"VE3\xD8XY  ", "MARY AN", "VE30XY", "MARY AN", "MARY-AN"},
      {"W\xD8\xD8\xD8\xD8\xD8\xD8\xD8", " JO    ", "W0000000", "JO", "JO"},
      {"J\xC9R\xD4ME  ", "A  B  C", "JEROME", "A  B  C", "A-B-C"},
      {"a\x7f" "b     ", "JOS\xC9   ", "a?b", "JOSE", "JOSE"},
      {"ABCDEFGH", "ABCDEFG", "ABCDEFGH", "ABCDEFG", "ABCDEFG"},
  };
  for (const auto& c : cases) {
    const std::string log = exchange(c.call, "59  ", "59  ", "012", c.name);
    const Result<ExportedLog> cabrilloFile = cabrillo(log), adifFile = adif(log);
    ASSERT_TRUE(cabrilloFile.ok() && adifFile.ok()) << c.callWritten;
    // The callsign's column is 13 wide, and the two-digit report follows after two more spaces.
    // K1ABC takes 5, so 8 spaces fill the column and 10 stand before the report. The min keeps the
    // unsigned subtraction from wrapping round if a callsign longer than 13 is added to the cases.
    const std::string lineEnd = std::string(13 - std::min<std::size_t>(13, c.callWritten.size()), ' ') +
                                "  59 012 " + c.nameInCabrillo + "\r\nEND-OF-LOG:";
    // The space before the callsign shows that its column starts with the callsign itself, with no
    // stray byte left from the padding.
    EXPECT_NE(cabrilloFile.value.text.find(" " + c.callWritten + lineEnd), std::string::npos) << cabrilloFile.value.text;
    const std::string adifFields = "<CALL:" + std::to_string(c.callWritten.size()) + ">" + c.callWritten + " ";
    EXPECT_NE(adifFile.value.text.find("<EOH>\r\n" + adifFields), std::string::npos) << adifFile.value.text;
    EXPECT_NE(adifFile.value.text.find("<NAME:" + std::to_string(c.nameInAdif.size()) + ">" + c.nameInAdif + " "),
              std::string::npos)
        << adifFile.value.text;
  }
}

// Readers of the file may split a QSO line at its spaces, so each line must have as many words as
// the template. A blank name written as nothing would leave 12 words and a name of two words would
// make 14, which is why the first gets a token and the second a hyphen.
TEST(ExchangeFormats, EveryQsoLineHasTheTemplatesColumns) {
  // Names of one word, two words, none, at full width; callsigns and reports of every length.
  const std::string log = exchange("K1ABC   ", "59  ", "59  ", "012", "SAM    ") +
                          exchange("W\xD8XYZ   ", "599 ", "579 ", "123", "MARY AN") +
                          exchange("VE3A    ", "5   ", "5   ", "599", "       ") +
                          exchange("KB0QQQQQ", "5999", "5999", "7  ", "A  B  C") +
                          exchange("N2X     ", "59  ", "59  ", "001", " LEE   ");
  const std::vector<std::string> expectedNames = {"SAM", "MARY-AN", std::string(kEmptyNameToken), "A-B-C", "LEE"};
  // The operator's own name stands in the middle of the line, so a space in it would shift every
  // word after it.
  LoginRecord twoWordOperator = exportStation();
  twoWordOperator.name = "ANN MARIE";
  for (const LoginRecord& login : {exportStation(), twoWordOperator}) {
    const Result<ExportedLog> file = cabrillo(log, 0, login);
    ASSERT_TRUE(file.ok()) << file.error->description;
    std::istringstream lines{std::string(file.value.text)};
    std::vector<std::vector<std::string>> qsoLines;
    for (std::string line; std::getline(lines, line);) {
      if (!line.starts_with("QSO:")) continue;
      // Reading up to the line feed leaves the carriage return at the end of the line. Extraction
      // by words treats it as white space, so the last word comes out without it.
      std::istringstream words(line);
      qsoLines.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    ASSERT_EQ(qsoLines.size(), 5u);
    std::istringstream templateWords{std::string(kCabrilloQsoTemplate)};
    const std::vector<std::string> columns{std::istream_iterator<std::string>(templateWords),
                                           std::istream_iterator<std::string>()};
    ASSERT_EQ(columns.size(), 13u);
    for (std::size_t i = 0; i < qsoLines.size(); ++i) {
      const std::vector<std::string>& words = qsoLines[i];
      ASSERT_EQ(words.size(), columns.size()) << i;
      EXPECT_EQ(words[5], "VC2ABC");
      EXPECT_EQ(words[7], "123");  // the station's chapter
      EXPECT_EQ(words[8], login.name == "ALICE" ? "ALICE" : "ANN-MARIE");
      EXPECT_EQ(words[12], expectedNames[i]);
    }
    // Words 5 to 8 are the station's callsign, the report sent, its chapter and the operator's
    // name; words 9 to 12 are the worked station's callsign, the report received, its chapter and
    // its name. The two reports differ in this contact, 599 and 579, so swapping them would be
    // noticed.
    EXPECT_EQ(qsoLines[1][9], "W0XYZ");
    EXPECT_EQ(qsoLines[1][6], "599");
    EXPECT_EQ(qsoLines[1][10], "579");
    EXPECT_EQ(qsoLines[3][10], "5999");
    EXPECT_EQ(qsoLines[3][11], "7");
  }
  // The template's words start where the words of a line of usual widths start.
  const Result<ExportedLog> file = cabrillo(exchange("K1ABC   ", "599 ", "599 ", "012", "SAMUEL "));
  ASSERT_TRUE(file.ok());
  const std::size_t at = file.value.text.find("QSO:");
  const std::string line(file.value.text.substr(at, file.value.text.find("\r\n", at) - at));
  // Gives the position of each word: a character other than a space that is first in the text or
  // follows a space. The test for position 0 comes first, so the character before the start is not
  // read.
  auto wordStarts = [](std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] != ' ' && (i == 0 || text[i - 1] == ' ')) starts.push_back(i);
    return starts;
  };
  // The frequency and reports stand on the right of their columns.
  std::vector<std::size_t> lineStarts = wordStarts(line), templateStarts = wordStarts(kCabrilloQsoTemplate);
  ASSERT_EQ(lineStarts.size(), templateStarts.size()) << line;
  // Words 1, 6 and 10, the frequency and the two reports, are left out because their start moves
  // with their length: 1800 starts one column further right than 14000. The other words start at
  // the left of their columns, whatever their length.
  for (std::size_t i : {0u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 11u, 12u}) EXPECT_EQ(lineStarts[i], templateStarts[i]) << i;
}

// The contact passed in is one the exports accept, so the failure comes from the login record, and
// the message names LogOnFile.txt instead of a line of the log. A space in the callsign is refused
// because it would add a word to every QSO line.
TEST(ExchangeFormats, TheStationsOwnValuesMustFitTheColumns) {
  const struct {
    std::string callsign, chapter, named;
  } cases[] = {
      {"VC2 ABC", "123", "holds the station callsign \"VC2 ABC\""},
      {"", "123", "holds no station callsign"},
      {"VC2ABC", "-12", "holds the station's chapter number \"-12\""},
      {"VC2ABC", "", "holds no station's chapter number"},
  };
  for (const auto& c : cases) {
    LoginRecord login = exportStation();
    login.callsign = c.callsign;
    login.chapterNumber = c.chapter;
    for (const Result<ExportedLog>& file : {cabrillo(contact("20 ", "PHN"), 0, login), adif(contact("20 ", "PHN"), "RTTY", login)}) {
      ASSERT_FALSE(file.ok()) << c.named;
      EXPECT_NE(file.error->description.find("LogOnFile.txt " + c.named), std::string::npos) << file.error->description;
    }
  }
}

// An ADIF header opens with free text that lasts until the first "<", so one in the callsign is
// written there as an entity. In the callsign's own field the bytes stay as they are, since the
// length tells a reader how many to take: VC2<EOH> is 3 and 5, which makes 8.
TEST(ExchangeFormats, AdifHeaderTextNeverOpensAField) {
  LoginRecord login = exportStation();
  login.callsign = "VC2<EOH>";
  const Result<ExportedLog> file = adif(contact("20 ", "PHN"), "RTTY", login);
  ASSERT_TRUE(file.ok());
  const std::string_view text = file.value.text;
  EXPECT_TRUE(text.starts_with("ADIF export of the log of VC2&lt;EOH>\r\n<ADIF_VER:5>3.1.4 ")) << text;
  // The first "<" of the file is its first field, and the callsign keeps its bytes in its own field.
  EXPECT_EQ(text.find('<'), text.find("<ADIF_VER:"));
  EXPECT_NE(text.find("<STATION_CALLSIGN:8>VC2<EOH> "), std::string::npos);
}

TEST(CabrilloCategoriesFile, SetsTheCategoryLinesAndRefusesWhatRobotsRefuse) {
  const Result<CabrilloCategories> defaults = parseCabrilloCategories("");
  ASSERT_TRUE(defaults.ok());
  EXPECT_EQ(defaults.value.power, "LOW");
  EXPECT_EQ(defaults.value.transmitter, "ONE");
  EXPECT_EQ(defaults.value.assisted, "NON-ASSISTED");
  EXPECT_EQ(defaults.value.band, "ALL");

  // The text mixes what the parser must cope with: comments opened by either sign, an empty line,
  // spaces around the key and value, capitals in the key, small letters in the values and a last
  // line with no line end. The transmitter isn't set, so it keeps its default.
  const Result<CabrilloCategories> set =
      parseCabrilloCategories("# my station\r\npower=qrp\r\n\r\n Band = 40m \r\n; comment\nassisted=ASSISTED");
  ASSERT_TRUE(set.ok()) << set.error->description;
  EXPECT_EQ(set.value.power, "QRP");
  EXPECT_EQ(set.value.band, "40M");
  EXPECT_EQ(set.value.assisted, "ASSISTED");
  EXPECT_EQ(set.value.transmitter, "ONE");
  const CabrilloCategories& categories = set.value;
  const LoginRecord login = exportStation();
  const Result<ExportedLog> file = cabrilloLog({login, "VC-QSO-PARTY", 0, "VCWinLog 1.0", categories}, "");
  ASSERT_TRUE(file.ok());
  // The category lines are matched as one block, which fixes their order and shows that nothing
  // stands between them. The mode isn't a setting: it comes from the log, and an empty one gives
  // MIXED.
  EXPECT_NE(file.value.text.find("\r\nCATEGORY-OPERATOR: SINGLE-OP\r\nCATEGORY-ASSISTED: ASSISTED\r\n"
                                 "CATEGORY-BAND: 40M\r\nCATEGORY-MODE: MIXED\r\nCATEGORY-POWER: QRP\r\n"
                                 "CATEGORY-TRANSMITTER: ONE\r\n"),
            std::string::npos)
      << file.value.text;

  const struct {
    std::string text, named;
  } refused[] = {
      {"power=MEDIUM", "Line 1 of cabrillo.ini, \"power=MEDIUM\", holds none of the values HIGH, LOW, QRP"},
      {"power=LOW\r\nbands=ALL", "Line 2 of cabrillo.ini, \"bands=ALL\", is not one of"},
      {"band=30M", "Line 1 of cabrillo.ini, \"band=30M\", holds none of the values ALL, 160M"},
      {"transmitter", "Line 1 of cabrillo.ini, \"transmitter\", is not one of"},
  };
  for (const auto& c : refused) {
    const Result<CabrilloCategories> result = parseCabrilloCategories(c.text);
    ASSERT_FALSE(result.ok()) << c.text;
    EXPECT_TRUE(result.error->description.starts_with(c.named)) << result.error->description;
  }
}

// The result is as long as the input: DF becomes a single s and not two, and a byte with no
// likeness in ASCII becomes a question mark, as tabs and zero bytes do. The last case gives its
// length of 5, since a string made from the bare literal would end at the zero byte.
TEST(ExchangeFormats, EveryByteAboveAsciiBecomesOneAsciiByte) {
  const struct {
    std::string text, ascii;
  } cases[] = {
      {"W\xD8XYZ", "W0XYZ"},
      {"JOS\xC9", "JOSE"},
      {"M\xFCller \xDF", "Muller s"},
      {"\x80 5\xB0", "? 5?"},
      {std::string("A\tB\0C", 5), "A?B?C"},
  };
  for (const auto& c : cases) EXPECT_EQ(asAscii(c.text), c.ascii);
}

}  // namespace
}  // namespace vc::test
