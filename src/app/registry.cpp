/*
 * Builds the one table through which Session finds the handler for a key, command, timer or focus
 * move. Each part of the program adds its own entries under control, command or timer names, and
 * an entry assigned twice under one name keeps the later handler. The entries joining several
 * parts, or needing the radio, are put together here.
 */
#include "app/registry.h"

#include "aids/aid_commands.h"
#include "aids/partial_check_keys.h"
#include "app/app_handlers.h"
#include "app/contact_edit_window.h"
#include "app/date_time.h"
#include "app/login_window.h"
#include "app/start_message.h"
#include "app/tallies.h"
#include "entry/band_mode.h"
#include "entry/bonus_claims.h"
#include "entry/callsign_entry.h"
#include "entry/chapter_check.h"
#include "entry/history_commands.h"
#include "entry/report_entry.h"
#include "entry/searches.h"
#include "exports/export_commands.h"
#include "maintenance/maintenance_handlers.h"
#include "morse/keying_handlers.h"
#include "radio/radio_follower.h"
#include "reports/summary_file.h"

namespace vc {

HandlerTable buildHandlers(Clock& clock, Keying& keying, RadioFollower& radio) {
  HandlerTable table;
  registerAppHandlers(table);
  registerTallyHandlers(table);
  registerDateTimeHandlers(table, clock);
  registerLoginHandlers(table);
  registerStartMessageHandlers(table);
  registerReportEntryHandlers(table);
  registerChapterCheckHandlers(table);
  registerBandModeHandlers(table);
  registerBonusClaimHandlers(table);
  registerMaintenanceHandlers(table);
  registerReportHandlers(table);
  registerExportHandlers(table);
  registerCallsignEntryHandlers(table);
  registerHistoryHandlers(table);
  registerSearchHandlers(table);
  registerKeyingHandlers(table, keying);
  registerContactEditHandlers(table);
  registerAidHandlers(table);
  // Keys in the callsign field: the partial check's highlight first, then a marked search hit.
  table.keyDownIn["txtCallsign"] = [](Context& ctx, Key key) {
    if (partialCheckKey(ctx.form, key)) return true;
    // Escape drops the mark but is not used up here, since the line below gives false for it; only
    // Enter can open the marked hit.
    if (key == Key::Escape) dropSearchHitMark(ctx.form);
    return key == Key::Enter && openMarkedSearchHit(ctx);
  };
  // The table holds a reference to the radio follower, so the follower must outlive the table.
  table.commands["mnuRadio"] = [&radio](Context& ctx) { radio.chooseRadio(ctx); };
  return table;
}

}  // namespace vc
