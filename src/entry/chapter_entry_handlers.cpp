/*
 * Passes one handler table through the four entry-row registrations in turn, so that a single call
 * connects them all.
 */
#include "entry/chapter_entry_handlers.h"

#include "entry/band_mode.h"
#include "entry/bonus_claims.h"
#include "entry/chapter_check.h"
#include "entry/report_entry.h"

namespace vc {

void registerChapterEntryHandlers(HandlerTable& table) {
  registerReportEntryHandlers(table);
  registerChapterCheckHandlers(table);
  registerBandModeHandlers(table);
  registerBonusClaimHandlers(table);
}

}  // namespace vc
