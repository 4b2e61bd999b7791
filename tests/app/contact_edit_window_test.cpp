/*
 * Drives the contact edit window through a simulated operator and compares the log file byte for
 * byte with what a save, delete, cancel or refusal should leave. The fixture writes a log, starts
 * the program on it, and then acts through menu commands, clicks and typing on the main form and
 * the edit window, which share one driver. The log must be on disk before the start, since the
 * program reads it then. Tests that change the log also compare the tallies with those of a full
 * recount, so a correction has to end in the same state as counting the corrected log from
 * scratch.
 */
#include "app/contact_edit_window.h"

#include <gtest/gtest.h>

#include "maintenance/contact_edit.h"
#include "support/form_driver.h"

namespace vc::test {
namespace {

// Builds one log line with fixed reports, name, date and time. Only the callsign is padded here:
// chapter, band and mode go in as given, so callers pass them at log width, such as "20 " and "CW
// ". A comparison with the file fails on a single missing space.
std::string logLine(const std::string& call, const std::string& chapter, const std::string& band,
                    const std::string& mode, const std::string& comment = "") {
  std::string padded = call;
  // The resize both pads and cuts: "K1AAA" gains three spaces, and a callsign longer than eight
  // characters would lose its end.
  padded.resize(8, ' ');
  return "\"" + padded + "\",\"59  \",\"59  \",\"" + chapter + "\",\"SAM    \",\"" + band + "\",\"" + mode +
         "\",\"09/18/2021\",\"14:35 \",\"" + comment + "\"\r\n";
}

// Twelve contacts; the fifth was logged with chapter 007 where the station sent 013.
std::vector<std::string> longLog() {
  std::vector<std::string> lines;
  // 007 stands here once and 013 not at all. Correcting the fifth contact must therefore take 007
  // out of the worked list and bring 013 in, which a repeated chapter such as 012 could not show.
  const char* chapters[] = {"012", "003", "012", "045", "007", "020", "021", "012", "599", "030", "031", "032"};
  // The index fixes callsign, band and mode: i = 4 gives K1AEA, "20 " and "PHN", while i = 3 gives
  // K1ADA, "40 " and "CW ". Several tests rebuild single lines by hand from this pattern, so
  // changing it breaks their expected bytes.
  for (int i = 0; i < 12; ++i)
    lines.push_back(logLine("K1A" + std::string(1, static_cast<char>('A' + i)) + "A", chapters[i], i % 2 ? "40 " : "20 ",
                            i % 3 ? "PHN" : "CW "));
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line;
  return bytes;
}

class ContactEditTest : public ::testing::Test {
 protected:
  // The log is written before the start so that the program counts it while starting. The tick
  // lets the timer's work finish, and clearing the operator's record last means that a message
  // found later comes from the test's own steps.
  void start(const std::string& log) {
    driver.folder.write("vcqsolog.txt", log);
    driver.startNormally();
    driver.tick(form().Timer1);
    driver.op.clear();
  }
  MainForm& form() { return driver.form(); }
  ContactEditForm& edit() { return driver.contactEdit(); }
  std::string log() const { return driver.folder.read("vcqsolog.txt"); }

  // Replaces the whole text of a field of the edit window as the operator does: click, select, type.
  void retype(TextBox& box, const std::string& text) {
    driver.click(box);
    box.selectAll();
    // Typing an empty string sends no keys and would leave the selected text standing, so the
    // emptying is reported to the session directly.
    if (text.empty()) driver.session().textEdited(box, "");  // the Delete key
    driver.type(text);
  }

  // Everything a recount rebuilds, as the window and the files show it.
  std::vector<std::string> tallies() {
    // Flattens files, lists, grid and totals into one vector, so a single comparison covers them
    // all. List items and totals carry their control's name, which tells apart the same chapter in
    // two lists; the grid boxes are identified by their position alone.
    std::vector<std::string> all;
    for (const char* file : {"Chapsworked.txt", "CWchapsworked.txt", "DIGchapswrk.txt", "BonusCall.txt"})
      all.push_back(driver.folder.read(file));
    for (ListBox* list : {&form().lstChptrswrked, &form().lstCWChapswrked, &form().lstDigChapsWrk})
      for (const std::string& item : list->items) all.push_back(list->name + ":" + item);
    for (int band = 0; band < kBandRows; ++band)
      for (int mode = 0; mode < kModeColumns; ++mode) all.push_back(form().gridBox(band, mode).text);
    for (TextBox* box : {&form().txtTotChap, &form().txtOChptot, &form().txtDigChapTot, &form().txtTotScore,
                         &form().txtTotPhnCts, &form().txtTotCWcts})
      all.push_back(box->name + ":" + box->text);
    return all;
  }

  // The tallies a recount of the log as it stands gives.
  std::vector<std::string> recounted() {
    // The recount runs on the same form and files, so it overwrites the state it is compared with.
    // The tick brings the form to the point at which the tests read their own tallies.
    driver.command("mnuRecount");
    driver.tick(form().Timer1);
    return tallies();
  }

  FormDriver driver;
};

TEST_F(ContactEditTest, TheMenuOpensTheLastContactWithItsFieldsInTabOrder) {
  // The callsign literal is split after the escape to end it there. The second line is the one
  // expected to open, and its values differ from the first line's in callsign, chapter, band, mode
  // and comment, so opening the wrong contact would show.
  start(logLine("K1AAA", "012", "20 ", "PHN") + logLine("W1\xD8" "X", "007", "80 ", "CW ", "VEV"));
  driver.command("mnuEditContact");

  ASSERT_TRUE(edit().visible);
  EXPECT_EQ(edit().txtEditCallsign.text, "W1\xD8" "X");
  EXPECT_EQ(edit().txtEditRptSent.text, "59");
  EXPECT_EQ(edit().txtEditChapter.text, "007");
  // The window shows values without the log's padding: "80 " appears as "80", "CW " as "CW" and
  // "59  " as "59".
  EXPECT_EQ(edit().cboEditBand.text(), "80");
  EXPECT_EQ(edit().cboEditMode.text(), "CW");
  EXPECT_EQ(edit().txtEditTime.text, "14:35");
  EXPECT_EQ(edit().txtEditComment.text, "VEV");
  std::vector<std::string> order{driver.focusName()};
  // The window has thirteen stops. Thirteen Tabs after the starting field give fourteen names, the
  // last being the callsign again, which proves that the order closes on itself.
  for (int i = 0; i < 13; ++i) {
    driver.tab();
    order.push_back(driver.focusName());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"txtEditCallsign", "txtEditRptSent", "txtEditRptRcv", "txtEditChapter",
                                             "txtEditName", "cboEditBand", "cboEditMode", "txtEditDate", "txtEditTime",
                                             "txtEditComment", "cmdEditSave", "cmdEditDelete", "cmdEditCancel",
                                             "txtEditCallsign"}));
}

TEST_F(ContactEditTest, AWrongChapterInTheFifthContactIsCorrectedAndEveryTallyRebuilt) {
  std::vector<std::string> lines = longLog();
  start(joined(lines));
  const std::vector<std::string> before = tallies();

  // The operator finds the contact with a log search and opens its line.
  driver.typeInto(form().txtCallsign, "K1AEA");
  driver.command("mnuSearchLog");
  // The search text is a full callsign that occurs once in the log, so row 0 of the result view is
  // the fifth contact. The row in the view and the line in the log differ here, and the window has
  // to open by the latter.
  driver.session().lineDoubleClicked(form().txtPrevCon, 0);
  ASSERT_TRUE(edit().visible);
  ASSERT_EQ(edit().txtEditCallsign.text, "K1AEA");
  retype(edit().txtEditChapter, "13");
  // Leaving the field pads the chapter: "13" becomes "013", the three-digit form in which the log
  // and the worked lists hold it.
  driver.tab();
  EXPECT_EQ(edit().txtEditChapter.text, "013");
  driver.command("cmdEditSave");

  // The streamed message is evaluated only when the check fails, and then the list has at least
  // one entry, so front() is valid.
  EXPECT_TRUE(driver.op.texts().empty()) << driver.op.texts().front();
  EXPECT_FALSE(edit().visible);
  lines[4] = logLine("K1AEA", "013", "20 ", "PHN");
  EXPECT_EQ(log(), joined(lines));
  // The backup holds the log as it was before the save, still with 007 in the fifth line.
  EXPECT_EQ(driver.folder.read(kLogBackupFile), joined(longLog()));
  EXPECT_NE(form().lstChptrswrked.items, std::vector<std::string>());
  // The lists are checked before any further timer tick, so the save itself must have rebuilt
  // them.
  EXPECT_NE(std::find(form().lstChptrswrked.items.begin(), form().lstChptrswrked.items.end(), "013"),
            form().lstChptrswrked.items.end());
  EXPECT_EQ(std::find(form().lstChptrswrked.items.begin(), form().lstChptrswrked.items.end(), "007"),
            form().lstChptrswrked.items.end());
  driver.tick(form().Timer1);
  // Kept as a copy because recounted() rebuilds the same controls and files. It is read after a
  // tick, as recounted() does, so both sides are taken at the same stage.
  const std::vector<std::string> after = tallies();
  EXPECT_NE(after, before);
  EXPECT_EQ(after, recounted());
  EXPECT_NE(form().txtRecentLog.text.find("K1ALA"), std::string::npos);  // the view was redisplayed
}

TEST_F(ContactEditTest, ARecentLogLineOpensItsOwnContact) {
  start(joined(longLog()));
  // The view shows the last nine of twelve: its first row is the fourth contact.
  driver.session().lineDoubleClicked(form().txtRecentLog, 0);
  EXPECT_EQ(edit().txtEditCallsign.text, "K1ADA");
  EXPECT_EQ(edit().lineNumber, 4);
  driver.command("cmdEditCancel");
  driver.session().lineDoubleClicked(form().txtRecentLog, 8);
  EXPECT_EQ(edit().txtEditCallsign.text, "K1ALA");
  driver.command("cmdEditCancel");
  driver.session().lineDoubleClicked(form().txtRecentLog, 9);  // below the last line
  EXPECT_FALSE(edit().visible);
}

TEST_F(ContactEditTest, RefusedValuesChangeNothing) {
  const std::string original = joined(longLog());
  start(original);
  driver.command("mnuEditContact");
  // The chapter is accepted while it is typed and refused on saving. The window then stays open
  // with the cursor in the field at fault.
  retype(edit().txtEditChapter, "998");
  driver.command("cmdEditSave");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"998 is an invalid Chapter Number"});
  EXPECT_EQ(driver.focusName(), "txtEditChapter");
  EXPECT_TRUE(edit().visible);

  driver.op.clear();
  // A valid chapter goes in first; otherwise the next save would stop at the chapter again and not
  // reach the callsign check.
  retype(edit().txtEditChapter, "013");
  retype(edit().txtEditCallsign, "k12abc");
  EXPECT_EQ(edit().txtEditCallsign.text, "K12ABC");
  driver.command("cmdEditSave");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"Invalid Callsign"});
  EXPECT_EQ(driver.focusName(), "txtEditCallsign");

  driver.op.clear();
  // This refusal comes from typing alone, without a save: the letter brings up the message and the
  // whole field is emptied, including the valid 5 before it.
  retype(edit().txtEditRptSent, "5x");
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"Invalid Entry"});
  EXPECT_EQ(edit().txtEditRptSent.text, "");
  EXPECT_EQ(log(), original);
  // No backup exists either, so the refused saves stopped before touching the disk.
  EXPECT_FALSE(driver.folder.exists(kLogBackupFile));
}

TEST_F(ContactEditTest, TypingFollowsTheEntryRowsKeyRules) {
  start(logLine("K1AAA", "012", "20 ", "PHN"));
  driver.command("mnuEditContact");
  // Three key rules act at once: letters are raised to capitals, the zero becomes the slashed-zero
  // byte D8, and the double quote, which delimits fields in the log, is dropped.
  retype(edit().txtEditCallsign, "k0abc\"");
  // The literal must be split. A hex escape takes in all the hex digits that follow, and A, B and
  // C are hex digits, so an unsplit string would not mean D8 followed by ABC.
  EXPECT_EQ(edit().txtEditCallsign.text, "K\xD8" "ABC");
  retype(edit().txtEditName, "bob");
  EXPECT_EQ(edit().txtEditName.text, "BOB");
  // A single digit is completed when the field is left, not while it is typed: 7 turns into 07 on
  // the Tab.
  retype(edit().txtEditRptSent, "7");
  driver.tab();
  EXPECT_EQ(edit().txtEditRptSent.text, "07");
  retype(edit().txtEditName, "ALEXANDRA");  // the field holds what the log holds
  EXPECT_EQ(edit().txtEditName.text, "ALEXAND");
  driver.command("cmdEditSave");
  // Saving pads the values back to their log widths: the five-character callsign to eight, the
  // report to four and the time to six. The name already fills its seven.
  EXPECT_EQ(log(), "\"K\xD8" "ABC   \",\"07  \",\"59  \",\"012\",\"ALEXAND\",\"20 \",\"PHN\",\"09/18/2021\",\"14:35 \",\"\"\r\n");
}

TEST_F(ContactEditTest, DeletingAsksNamingTheContactAndRebuildsTheTallies) {
  std::vector<std::string> lines = longLog();
  start(joined(lines));
  driver.session().lineDoubleClicked(form().txtRecentLog, 1);  // the fifth contact
  retype(edit().txtEditCallsign, "K1ZZZ");  // what is typed over it does not matter

  driver.command("cmdEditDelete");  // answered No
  ASSERT_EQ(driver.op.shown.size(), 1u);
  // The question names the contact as the log holds it, K1AEA, although the field now reads K1ZZZ.
  // The operator confirms what will really be removed.
  EXPECT_EQ(driver.op.shown[0].text, "Delete the contact with K1AEA on 20 PHN from the Log?");
  EXPECT_TRUE(driver.op.shown[0].question);
  EXPECT_EQ(log(), joined(lines));
  EXPECT_TRUE(edit().visible);

  driver.op.answer(true);
  driver.command("cmdEditDelete");
  lines.erase(lines.begin() + 4);
  EXPECT_EQ(log(), joined(lines));
  EXPECT_FALSE(edit().visible);
  driver.tick(form().Timer1);
  // The twelve contacts have different callsigns and none is marked a dupe, so removing one leaves
  // exactly eleven counted.
  EXPECT_EQ(form().counters.ttot, 11);
  const std::vector<std::string> after = tallies();
  EXPECT_EQ(after, recounted());
}

TEST_F(ContactEditTest, CancelChangesNothing) {
  const std::string original = joined(longLog());
  start(original);
  const std::vector<std::string> before = tallies();
  driver.command("mnuEditContact");
  retype(edit().txtEditChapter, "013");
  driver.command("cmdEditCancel");
  EXPECT_FALSE(edit().visible);
  EXPECT_EQ(log(), original);
  EXPECT_EQ(tallies(), before);
  // The chapter had been changed, yet Cancel closes the window without any message.
  EXPECT_TRUE(driver.op.texts().empty());
}

TEST_F(ContactEditTest, ALogChangedSinceTheWindowReadItIsNotRewritten) {
  start(joined(longLog()));
  driver.command("mnuEditContact");
  retype(edit().txtEditChapter, "013");
  // Another contact is appended on disk after the window has read the log. Writing back what the
  // window read would lose that line, so the save must refuse and leave both the new content and
  // the absence of a backup as they are.
  const std::string changed = joined(longLog()) + logLine("K1ZZZ", "012", "20 ", "PHN");
  driver.folder.write("vcqsolog.txt", changed);
  driver.command("cmdEditSave");
  ASSERT_EQ(driver.op.texts().size(), 1u);
  EXPECT_NE(driver.op.texts()[0].find("The Log has changed"), std::string::npos);
  EXPECT_EQ(log(), changed);
  EXPECT_FALSE(driver.folder.exists(kLogBackupFile));
}

TEST_F(ContactEditTest, AnUnreadableLineAnywhereIsReportedAndNothingOpened) {
  // The second line breaks off inside a quoted field. The last contact, the one the menu would
  // open, is itself readable, so this shows that opening depends on the whole log and not just on
  // the line wanted.
  start(logLine("K1AAA", "012", "20 ", "PHN") + "\"K1BBB\",\"59\r\n" + logLine("K1CCC", "012", "20 ", "PHN"));
  driver.command("mnuEditContact");
  EXPECT_FALSE(edit().visible);
  ASSERT_EQ(driver.op.texts().size(), 1u);
  EXPECT_NE(driver.op.texts()[0].find("This error occurred correcting the Log"), std::string::npos);
  EXPECT_NE(driver.op.texts()[0].find("Line 2 of vcqsolog.txt"), std::string::npos);
}

TEST_F(ContactEditTest, ADupeMovedToAnotherBandCountsAndMovedBackIsADupeAgain) {
  start(logLine("K1AAA", "012", "20 ", "PHN") + logLine("K1AAA", "012", "20 ", "PHN", "DUPE"));
  // Two lines but one counted contact: the line marked DUPE adds nothing to the total. It is also
  // the last line, so the menu opens it.
  ASSERT_EQ(form().counters.ttot, 1);
  driver.command("mnuEditContact");
  driver.choose(edit().cboEditBand, "40");
  driver.command("cmdEditSave");
  // On 40 the contact is no longer a repeat, so saving removes the DUPE comment and the total
  // rises from 1 to 2. Moving it back to 20 below restores the comment and the old counts.
  EXPECT_EQ(log(), logLine("K1AAA", "012", "20 ", "PHN") + logLine("K1AAA", "012", "40 ", "PHN"));
  EXPECT_EQ(form().counters.ttot, 2);
  EXPECT_EQ(form().counters.p40, 1);

  driver.command("mnuEditContact");
  driver.choose(edit().cboEditBand, "20");
  driver.command("cmdEditSave");
  EXPECT_EQ(log(), logLine("K1AAA", "012", "20 ", "PHN") + logLine("K1AAA", "012", "20 ", "PHN", "DUPE"));
  EXPECT_EQ(form().counters.ttot, 1);
  EXPECT_EQ(form().counters.p40, 0);
  driver.tick(form().Timer1);
  EXPECT_EQ(tallies(), recounted());
}

// Page Up and Page Down step through the log without saving; the window names the contact shown.
TEST_F(ContactEditTest, PageUpAndPageDownStepThroughTheLogSavingNothing) {
  std::vector<std::string> lines = longLog();
  // Keeps contacts K1AAA to K1AEA, so the window opens at 5 of 5.
  lines.resize(5);
  start(joined(lines));
  driver.command("mnuEditContact");
  EXPECT_EQ(edit().lblEditPosition.caption, "contact 5 of 5");
  driver.command("cmdEditNext");  // past the last contact: nothing moves
  EXPECT_EQ(edit().lblEditPosition.caption, "contact 5 of 5");

  driver.tab();
  driver.tab();
  driver.tab();  // the chapter
  // Three steps back from contact 5 lead to contact 2, which is index 1 in the lines: K1ABA,
  // chapter 003, on 40 PHN.
  for (int i = 0; i < 3; ++i) driver.command("cmdEditPrevious");
  EXPECT_EQ(edit().lblEditPosition.caption, "contact 2 of 5");
  EXPECT_EQ(edit().txtEditCallsign.text, "K1ABA");
  EXPECT_EQ(edit().txtEditChapter.text, "003");
  // The focus stays in its field, which selects the new contact's value.
  EXPECT_EQ(driver.focusName(), "txtEditChapter");
  EXPECT_EQ(edit().txtEditChapter.selLength, 3);

  driver.command("cmdEditPrevious");
  driver.command("cmdEditPrevious");  // before the first contact: nothing moves
  EXPECT_EQ(edit().lblEditPosition.caption, "contact 1 of 5");
  driver.command("cmdEditNext");
  EXPECT_EQ(edit().lblEditPosition.caption, "contact 2 of 5");
  EXPECT_EQ(log(), joined(lines));
  EXPECT_FALSE(driver.folder.exists(kLogBackupFile));
  EXPECT_TRUE(driver.op.texts().empty());

  // The correction is saved on the contact stepped to.
  retype(edit().txtEditChapter, "013");
  driver.command("cmdEditSave");
  lines[1] = logLine("K1ABA", "013", "40 ", "PHN");
  EXPECT_EQ(log(), joined(lines));
}

// Ctrl+Home and Ctrl+End go to the log's first and last contact in one step; a correction not
// yet saved is left only when the operator says so, and going where the window already is asks
// nothing.
TEST_F(ContactEditTest, FirstAndLastContactAreOneStepAway) {
  std::vector<std::string> lines = longLog();
  lines.resize(5);
  start(joined(lines));
  driver.command("mnuEditContact");
  driver.command("cmdEditLast");
  EXPECT_EQ(edit().lblEditPosition.caption, "contact 5 of 5");
  driver.command("cmdEditFirst");
  EXPECT_EQ(edit().lblEditPosition.caption, "contact 1 of 5");
  retype(edit().txtEditName, "BOB");
  // The window is already on the first contact, so the command must neither ask nor reload; a
  // reload would replace the unsaved BOB with SAM.
  driver.command("cmdEditFirst");
  EXPECT_EQ(edit().txtEditName.text, "BOB");
  EXPECT_TRUE(driver.op.shown.empty());

  driver.op.answer(false);
  driver.command("cmdEditLast");
  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_TRUE(driver.op.shown[0].question);
  EXPECT_EQ(edit().lblEditPosition.caption, "contact 1 of 5");
  driver.op.answer(true);
  driver.command("cmdEditLast");
  EXPECT_EQ(edit().lblEditPosition.caption, "contact 5 of 5");
  EXPECT_EQ(edit().txtEditCallsign.text, "K1AEA");
  EXPECT_EQ(log(), joined(lines));
}

// A log search's hits from the keyboard: Ctrl+Down and Ctrl+Up mark one (its line selected in
// the view), Enter in the callsign field opens it, Esc drops the mark; a new search starts with
// none marked, and a view that no longer shows the hits opens nothing.
TEST_F(ContactEditTest, TheLogSearchsMarkedHitOpensWithEnter) {
  start(joined(longLog()));
  driver.typeInto(form().txtCallsign, "K1A");
  driver.command("mnuSearchLog");
  // Each of the twelve callsigns begins with K1A, so the search hits the whole log.
  ASSERT_EQ(form().searchResultLines.size(), 12u);
  // The key call returns whether the form used the key itself. False means that Enter goes on to
  // its ordinary handling.
  EXPECT_FALSE(driver.session().keyDownIn(form().txtCallsign, Key::Enter)) << "nothing marked: Enter says press Tab";

  driver.command("cmdPreviousSearchHit");  // none marked: the first
  // From the first hit, three steps down reach the fourth and the following step up returns to the
  // third, K1ACA.
  for (int i = 0; i < 3; ++i) driver.command("cmdNextSearchHit");
  driver.command("cmdPreviousSearchHit");
  const std::string& view = form().txtPrevCon.text;
  const std::string marked = view.substr(static_cast<std::size_t>(form().txtPrevCon.selStart),
                                         static_cast<std::size_t>(form().txtPrevCon.selLength));
  // The callsign is found at offset 2 of the selection, so the selection starts at the beginning
  // of the view's line; the check after it shows that no line break is included.
  EXPECT_EQ(marked.find("K1ACA"), 2u) << marked;
  EXPECT_EQ(marked.find('\n'), std::string::npos);
  EXPECT_FALSE(driver.session().keyDownIn(form().txtCallsign, Key::Escape)) << "Esc goes on to stop the Morse";
  EXPECT_FALSE(driver.session().keyDownIn(form().txtCallsign, Key::Enter));

  // Escape cleared the mark, so these steps begin again at the first hit. Twenty are more than
  // twelve hits need, which shows that the mark stays on the last one and does not wrap round.
  for (int i = 0; i < 20; ++i) driver.command("cmdNextSearchHit");  // stops at the last
  EXPECT_TRUE(driver.session().keyDownIn(form().txtCallsign, Key::Enter));
  ASSERT_TRUE(edit().visible);
  EXPECT_EQ(edit().lblEditPosition.caption, "contact 12 of 12");
  driver.command("cmdEditCancel");

  // A new search marks nothing; once the view shows something else, no hit is there to open.
  driver.command("mnuSearchLog");
  EXPECT_FALSE(driver.session().keyDownIn(form().txtCallsign, Key::Enter));
  // Marks a hit before the view is replaced, so the refusal that follows is due to the changed
  // view and not to a missing mark.
  driver.command("cmdNextSearchHit");
  driver.command("mnuLog");
  EXPECT_FALSE(driver.session().keyDownIn(form().txtCallsign, Key::Enter));
  EXPECT_FALSE(edit().visible);
  EXPECT_TRUE(driver.op.texts().empty());
}

TEST_F(ContactEditTest, AChangedContactIsLeftByPagingOnlyWhenTheOperatorSaysSo) {
  std::vector<std::string> lines = longLog();
  lines.resize(3);
  start(joined(lines));
  driver.command("mnuEditContact");
  retype(edit().txtEditName, "BOB");

  driver.op.answer(false);
  driver.command("cmdEditPrevious");
  ASSERT_EQ(driver.op.shown.size(), 1u);
  EXPECT_TRUE(driver.op.shown[0].question);
  EXPECT_EQ(driver.op.shown[0].text, "This contact has been changed and not saved.  Leave it without saving the changes?");
  EXPECT_EQ(edit().lblEditPosition.caption, "contact 3 of 3");
  EXPECT_EQ(edit().txtEditName.text, "BOB");

  driver.op.answer(true);
  driver.command("cmdEditPrevious");
  EXPECT_EQ(edit().lblEditPosition.caption, "contact 2 of 3");
  EXPECT_EQ(edit().txtEditName.text, "SAM");
  EXPECT_EQ(log(), joined(lines));
  // Back on the contact left: it is as the log holds it, and stepping on asks nothing.
  driver.command("cmdEditNext");
  EXPECT_EQ(edit().txtEditName.text, "SAM");
  // Both questions come from the two steps back, one refused and one accepted. The step forward
  // added none, since the abandoned change is gone.
  EXPECT_EQ(driver.op.shown.size(), 2u);
}

TEST_F(ContactEditTest, EnteringAFieldSelectsItsText) {
  start(logLine("K1AAA", "012", "20 ", "PHN", "VEV"));
  driver.command("mnuEditContact");
  EXPECT_EQ(edit().txtEditCallsign.selLength, 5);
  // The expected lengths are those of the unpadded values: 2 for 59, 3 for 012 and 3 for SAM.
  // Selecting the padding as well would give 4 for a report.
  const std::pair<TextBox*, int> fields[] = {{&edit().txtEditRptSent, 2}, {&edit().txtEditRptRcv, 2},
                                             {&edit().txtEditChapter, 3}, {&edit().txtEditName, 3}};
  for (auto [field, length] : fields) {
    driver.tab();
    EXPECT_EQ(driver.focusName(), field->name);
    EXPECT_EQ(field->selStart, 0);
    EXPECT_EQ(field->selLength, length) << field->name;
  }
  // The loop ends in the name field with SAM selected, so typing replaces it and does not append
  // to it.
  driver.type("SALLY");
  EXPECT_EQ(edit().txtEditName.text, "SALLY");
}

TEST_F(ContactEditTest, AnEmptyLogHasNothingToCorrect) {
  start("");
  driver.command("mnuEditContact");
  EXPECT_FALSE(edit().visible);
  EXPECT_EQ(driver.op.texts(), std::vector<std::string>{"There is no contact in the Log to correct."});
}

}  // namespace
}  // namespace vc::test
