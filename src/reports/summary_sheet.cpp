/*
 * Prints the summary text from top to bottom through a LinePrinter: the score sheet, then after a
 * form feed the information page, then after another the heading of the log listing.
 * writeSummarySheet therefore has to run once before writeListingLine is called for the contacts,
 * whose rows continue below that heading. The score without bonus is worked out once and handed to
 * the parts that print it, while the final score is computed afresh from the same counters. These
 * functions keep no state of their own between calls, so the order of the calls is the order on
 * the page.
 */
#include "reports/summary_sheet.h"

#include <string_view>

#include "records/program_settings.h"

namespace vc {
namespace {

constexpr std::string_view kPartyTitle = "Annual Varden Corvale QSO Party";
// Seven characters from tab 74 end at column 80, so a longer comment is cut there and a shorter
// one is printed whole.
constexpr std::size_t kCommentColumns = 7;
constexpr int kChaptersPerLine = 6;

void station(LinePrinter& out, const SummaryInputs& in) {
  const LoginRecord& login = in.login;
  out.tab(6).text("Call Sign ").text(login.callsign).endLine();
  // Left open: the address below starts its own line by its tab.
  out.tab(6).text("Name  ").text(login.name);
  out.tab(6).text("Address ").text(login.address).tab(55).text("City ").text(login.city).endLine();
  out.tab(6).text("State ").text(login.state).tab(35).text("ZIP ").text(login.zip).endLine();
  out.tab(6).text("Email Address ").text(login.email).endLine();
  out.tab(6).text("Chapter  ").text(login.chapterName).tab(55).text("Chapter # ").text(login.chapterNumber).endLine();
}

// Both factors arrive as 64-bit values, so the product is formed in 64 bits whatever the width of
// the counters passed in.
void modeScore(LinePrinter& out, std::string_view qsos, std::int64_t contacts, std::string_view chaptersLabel,
               std::int64_t chapters, std::string_view scoreLabel) {
  out.tab(3).text(qsos).tab(14).number(contacts).tab(18).text("X").tab(22).text(chaptersLabel).tab(36).number(chapters);
  out.tab(40).text(scoreLabel).tab(60).number(contacts * chapters).endLine();
}

// The total is not the sum of the three mode scores, because all contacts are multiplied by all
// chapters. With 10 CW QSOs in 3 chapters and 20 phone QSOs in 5, the mode lines show 30 and 100,
// while the total line shows the factors 30 and 8, whose product is 240. totalScore is printed as
// given, so it has to come from the same counters.
void scoring(LinePrinter& out, const Counters& c, std::int64_t totalScore) {
  out.tab(3).text("Scoring in the Varden Corvale QSO Party is relatively simple:").endLine();
  out.blankLines(1);
  out.tab(3).text("FINAL TOTAL SCORE WILL EQUAL (CW QSOs + DIGITAL QSOs + PHONE QSOs) TIMES").endLine();
  out.tab(3).text("(CW CHAPTERS + DIGITAL CHAPTERS + PHONE CHAPTERS) + BONUS POINTS").endLine();
  out.blankLines(1);
  // The chapter counters are easy to mix up: ochptot belongs to CW, dchptot to digital and the
  // plain chptot to phone.
  modeScore(out, "CW QSOs: ", c.ctot, "CW Chapters ", c.ochptot, "Equals CW Score: ");
  modeScore(out, "DIG QSOs: ", c.dtot, "DIG Chapters", c.dchptot, "Equals DIG Score:");
  modeScore(out, "PH QSOs: ", c.ptot, "PH Chapters ", c.chptot, "Equals PH Score: ");
  out.blankLines(1);
  // Left open: the totals below always start a new line at their tab.
  out.tab(3).text("PH+CW+DIG QSOs: ");
  // Widening the first operand makes the whole left-to-right sum run in 64 bits; the chapter sum
  // below does the same.
  out.tab(18).number(std::int64_t{c.dtot} + c.ctot + c.ptot).tab(24).text("X").tab(27).text("PH+CW+DIG Chptrs:");
  out.tab(44).number(std::int64_t{c.ochptot} + c.chptot + c.dchptot).tab(50).text("Equals Total Score");
  out.tab(71).number(totalScore).endLine();
}

// Prints five numbered slots, where `first` counts from 1 and the vector from 0. With seven calls
// and first = 6, slots 6 and 7 take calls[5] and calls[6], while 8 to 10 show only their numbers.
// The bounds test is what lets the list be short or empty.
void claimLine(LinePrinter& out, const std::vector<std::string>& calls, int first) {
  const int columns[] = {6, 20, 34, 48, 62};
  for (int i = 0; i < 5; ++i) {
    const int claim = first + i;
    const std::size_t index = static_cast<std::size_t>(claim - 1);
    out.tab(columns[i]).text(std::to_string(claim) + ". ").text(index < calls.size() ? calls[index] : "");
  }
  out.endLine();
}

// scoreBeforeBonus must belong to in.counters: the last line gets its sum from finalScore, which
// starts again from those counters, and the three printed figures would otherwise not add up.
void bonus(LinePrinter& out, const SummaryInputs& in, std::int64_t scoreBeforeBonus) {
  const std::int64_t points = bonusPoints(in.bonusCalls.size());
  out.tab(3).text("Total DODAV Party Score").tab(53).number(scoreBeforeBonus).endLine();
  out.blankLines(1);
  out.tab(3).text("Claimed Bonus Point Calls for explaining: What is a Varden Corvale").endLine();
  out.blankLines(2);
  claimLine(out, in.bonusCalls, 1);
  out.blankLines(1);
  claimLine(out, in.bonusCalls, 6);
  out.blankLines(1);
  out.tab(16).text("Bonus Points").tab(53).number(points).endLine();
  out.blankLines(1);
  // Left open so that the final score follows its label on the same line.
  out.tab(6).text("Total Score Plus Bonus Points (Max 100) equals Final Score:  ");
  out.text(std::to_string(finalScore(in.counters, in.bonusCalls.size()))).endLine();
}

// The station block at the head of the information page and of the listing.
void pageHeading(LinePrinter& out, const LoginRecord& login) {
  out.tab(20).text(kPartyTitle).endLine();
  out.blankLines(1);
  out.tab(3).text("Chapter  ").text(login.chapterName).tab(50).text("Number  ").text(login.chapterNumber).endLine();
  out.blankLines(1);
  out.tab(3).text("Name   ").text(login.name).tab(50).text("Call  ").text(login.callsign).endLine();
  out.tab(3).text("Exchange Sent  ").text(login.report).tab(50).text("Year  ").text(login.contestYear).endLine();
}

// Six entries to a line, each in its own print zone; the section's own line ends follow.
void chapterSection(LinePrinter& out, std::string_view heading, const std::vector<std::string>& entries,
                    int lineEnds) {
  out.tab(10).text(heading).endLine();
  out.blankLines(1);
  int onLine = 0;
  for (const std::string& entry : entries) {
    out.text("  ").text(entry).nextZone();
    // A full line is ended at once and the count restarts, so the seventh entry begins a new line
    // in the first zone.
    if (++onLine == kChaptersPerLine) {
      out.endLine();
      onLine = 0;
    }
  }
  // A last line with fewer than six entries is still open here, and the first of these line ends
  // closes it. Eight entries with lineEnds 2 thus leave one empty line after the section, while
  // exactly six, whose line the loop has already ended, leave two.
  out.blankLines(lineEnds);
}

void informationPage(LinePrinter& out, const SummaryInputs& in) {
  out.blankLines(3);
  pageHeading(out, in.login);
  out.blankLines(5);
  chapterSection(out, "CW Chapters worked", in.cwChapters, 2);
  chapterSection(out, "PHONE Chapters worked", in.phoneChapters, 2);
  chapterSection(out, "DIGITAL Chapters worked", in.digitalChapters, 4);
  out.tab(3).text("Your Information:").endLine();
  out.blankLines(1);
  out.tab(3).text("Please answer the following if you can.").endLine();
  out.blankLines(1);
  out.tab(6).text("1. Do you have a Varden Corvale radio club in your chapter?").endLine();
  out.tab(9).text("Yes___ No___").endLine();
  out.tab(9).text("If yes, please give the name of your club: ").text(std::string(23, '_')).endLine();
  out.blankLines(1);
  out.tab(6).text("2. Comments: ").text(std::string(55, '_')).endLine();
  out.blankLines(1);
  out.tab(9).text(std::string(63, '_')).endLine();
  out.text("I support the Varden Corvale's goals of fellowship and community service.").endLine();
  out.blankLines(2);
  out.tab(6).text("Send this summary with your logs to:").endLine();
  out.blankLines(1);
  out.tab(16).text("Varden Corvale QSO Party").endLine();
  out.tab(16).text(settings::recipientNameAndCall).endLine();
  out.tab(16).text(settings::recipientStreet).endLine();
  out.tab(16).text(settings::recipientCityLine).endLine();
  out.blankLines(2);
  out.tab(6).text("If you send me your log and summary via email,").endLine();
  out.tab(6).text("include your callsign in the name of the file.").endLine();
  // Left open so that the callsign and the year in the next text join into one example file name.
  out.tab(6).text("For example ").text(settings::exampleCallsign);
  out.text("2021.xxx WHERE xxx is the file name extension.").endLine();
  out.blankLines(1);
  out.tab(6).text("Email: ").text(settings::recipientEmail).endLine();
}

void listingHeading(LinePrinter& out, const LoginRecord& login) {
  pageHeading(out, login);
  out.blankLines(1);
  out.tab(3).text("Nr").tab(7).text("Date").tab(20).text("UTC").tab(26).text("Station").tab(38).text("Snt");
  out.tab(43).text("Rcv").tab(49).text("Chp").tab(55).text("Name").tab(65).text("Bnd").tab(69).text("Mod");
  out.tab(74).text("Com").endLine();
}

}  // namespace

// No limit is applied here: the caller passes a count already held to kMaxBonusClaims, so that ten
// claims give the 100 points the sheet names as the maximum.
std::int64_t bonusPoints(std::size_t claims) {
  return std::int64_t{kPointsPerBonusClaim} * static_cast<std::int64_t>(claims);
}

std::int64_t finalScore(const Counters& counters, std::size_t claims) {
  return clockModeScore(counters) + bonusPoints(claims);
}

void writeSummarySheet(LinePrinter& out, const SummaryInputs& in) {
  const std::int64_t scoreBeforeBonus = clockModeScore(in.counters);
  out.blankLines(1);
  out.tab(15).text(settings::sponsoringClub).endLine();
  out.tab(15).text(kPartyTitle).endLine();
  out.blankLines(1);
  out.tab(22).text(in.login.contestYear + " Summary Sheet").endLine();
  out.blankLines(1);
  station(out, in);
  out.blankLines(1);
  out.tab(6).text("Are you participating as a Varden Corvale? _____").endLine();
  out.tab(6).text("Are you participating as a Non Corvale? _____").endLine();
  out.blankLines(2);
  scoring(out, in.counters, scoreBeforeBonus);
  out.blankLines(8 + 3);
  bonus(out, in, scoreBeforeBonus);
  out.formFeed();
  informationPage(out, in);
  out.formFeed();
  listingHeading(out, in.login);
}

void writeListingLine(LinePrinter& out, std::int64_t recordNumber, const QsoFields& record) {
  using Placed = LinePrinter::Placed;
  const NumberText number(recordNumber);
  // These columns pair with the titles in listingHeading, some standing one column further left
  // (UTC at 19 under 20, Name at 54 under 55), so a column that moves has to move in both places.
  out.row(Placed{2, number.text()}, Placed{7, record.QsoDate}, Placed{19, record.QsoTime}, Placed{26, record.Callsign},
          Placed{38, record.RptSent}, Placed{43, record.RptRcv}, Placed{49, record.Chapter}, Placed{54, record.Name},
          Placed{65, record.Band}, Placed{69, record.Mode}, Placed{74, record.Comment.substr(0, kCommentColumns)});
  out.endLine();
}

}  // namespace vc
