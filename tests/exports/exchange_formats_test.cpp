// The Cabrillo and ADIF texts built from a log: the whole files for a small log, the header's
// mode category, the date and time forms the log may hold, and the lines that can't be
// exported.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "exports/adif_log.h"
#include "exports/cabrillo_log.h"
#include "exports/export_fixture.h"

namespace vc::test {
namespace {

std::string golden(const std::string& name) {
  std::ifstream in(std::filesystem::path(VC_SOURCE_DIR) / "tests" / "exports" / "golden" / name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

Result<ExportedLog> cabrillo(const std::string& log, std::int64_t score = 1234) {
  const LoginRecord login = exportStation();
  return cabrilloLog({login, "VC-QSO-PARTY", score, "VCWinLog 1.0"}, log);
}

Result<ExportedLog> adif(const std::string& log, std::string_view digitalMode = "RTTY") {
  const LoginRecord login = exportStation();
  return adifLog({login, "VC-QSO-PARTY", digitalMode, "VCWinLog", "1.0", "20240921 120000"}, log);
}

std::string contact(const std::string& band, const std::string& mode, const std::string& date = "09/18/2021",
                    const std::string& time = "14:35 ") {
  return exportLogLine("K1ABC   ", "59  ", "59  ", "012", "SAM    ", band, mode, date, time, "");
}

TEST(ExchangeFormats, SmallLogGivesTheGoldenFiles) {
  const Result<ExportedLog> cabrilloFile = cabrillo(smallExportLog());
  ASSERT_TRUE(cabrilloFile.ok()) << cabrilloFile.error->description;
  EXPECT_EQ(cabrilloFile.value.text, golden("small_log.log"));
  EXPECT_EQ(cabrilloFile.value.contacts, 12);

  const Result<ExportedLog> adifFile = adif(smallExportLog());
  ASSERT_TRUE(adifFile.ok()) << adifFile.error->description;
  EXPECT_EQ(adifFile.value.text, golden("small_log.adi"));
  EXPECT_EQ(adifFile.value.contacts, 12);
}

TEST(ExchangeFormats, EmptyLogHasHeadersOnly) {
  const Result<ExportedLog> cabrilloFile = cabrillo("", 0);
  ASSERT_TRUE(cabrilloFile.ok());
  EXPECT_EQ(cabrilloFile.value.contacts, 0);
  EXPECT_EQ(cabrilloFile.value.text.find("QSO:"), std::string::npos);
  EXPECT_NE(cabrilloFile.value.text.find("\r\nCLAIMED-SCORE: 0\r\n"), std::string::npos);
  EXPECT_TRUE(cabrilloFile.value.text.starts_with("START-OF-LOG: 3.0\r\n"));
  EXPECT_TRUE(cabrilloFile.value.text.ends_with("CREATED-BY: VCWinLog 1.0\r\nEND-OF-LOG:\r\n"));

  const Result<ExportedLog> adifFile = adif("");
  ASSERT_TRUE(adifFile.ok());
  EXPECT_TRUE(adifFile.value.text.ends_with("<EOH>\r\n"));
}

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

TEST(ExchangeFormats, DigitalContactsTakeTheConfiguredAdifMode) {
  const Result<ExportedLog> file = adif(contact("20 ", "DIG"), "PSK");
  ASSERT_TRUE(file.ok());
  EXPECT_NE(file.value.text.find("<MODE:3>PSK "), std::string::npos);
}

TEST(ExchangeFormats, DateAndTimeFormsTheLogMayHold) {
  const struct {
    std::string date, time, cabrillo, adif;
  } cases[] = {
      {"09/18/2021", "14:35 ", "2021-09-18 1435", "<QSO_DATE:8>20210918 <TIME_ON:4>1435 "},
      {"9/8/2021  ", "9:05  ", "2021-09-08 0905", "<QSO_DATE:8>20210908 <TIME_ON:4>0905 "},
      {"12/31/26  ", "23:59 ", "2026-12-31 2359", "<QSO_DATE:8>20261231 <TIME_ON:4>2359 "},
      {"2021-09-18", "0000  ", "2021-09-18 0000", "<QSO_DATE:8>20210918 <TIME_ON:4>0000 "},
      {"18.09.2021", " 14:35", "2021-09-18 1435", "<QSO_DATE:8>20210918 <TIME_ON:4>1435 "},
  };
  for (const auto& c : cases) {
    const std::string log = contact("20 ", "PHN", c.date, c.time);
    const Result<ExportedLog> cabrilloFile = cabrillo(log);
    const Result<ExportedLog> adifFile = adif(log);
    ASSERT_TRUE(cabrilloFile.ok() && adifFile.ok()) << c.date << " " << c.time;
    EXPECT_NE(cabrilloFile.value.text.find("QSO: 14000 PH " + c.cabrillo + " VC2ABC"), std::string::npos) << c.date;
    EXPECT_NE(adifFile.value.text.find(c.adif), std::string::npos) << c.date;
  }
}

TEST(ExchangeFormats, ALineThatCantBeExportedFailsBothFormatsAndIsNamed) {
  const struct {
    std::string secondLine, named;
  } cases[] = {
      {contact("UV ", "PHN"), "the band \"UV\""},
      {contact("5  ", "PHN"), "the band \"5\""},
      {contact("20 ", "SSB"), "the mode \"SSB\""},
      {contact("20 ", "PHN", "          "), "the date \"\""},
      {contact("20 ", "PHN", "13/18/2021"), "the date \"13/18/2021\""},
      {contact("20 ", "PHN", "Sept 18   "), "the date \"Sept 18\""},
      {contact("20 ", "PHN", "09/18/2021", "25:00 "), "the time \"25:00\""},
      {contact("20 ", "PHN", "09/18/2021", "14:3  "), "the time \"14:3\""},
      {contact("20 ", "PHN", "09/18/2021", "      "), "the time \"\""},
      {"\"K1ABC\",\"59\"\r\n", "is not a contact"},
  };
  for (const auto& c : cases) {
    const std::string log = contact("20 ", "PHN") + c.secondLine + contact("40 ", "CW ");
    for (const Result<ExportedLog>& file : {cabrillo(log), adif(log)}) {
      ASSERT_FALSE(file.ok()) << c.named;
      EXPECT_NE(file.error->description.find("Line 2 of vcqsolog.txt"), std::string::npos) << file.error->description;
      EXPECT_NE(file.error->description.find(c.named), std::string::npos) << file.error->description;
    }
  }
}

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
